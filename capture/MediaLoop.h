#pragma once

class QMediaPlayer;

namespace gurnbox {

// Plays `player`'s media over and over. Qt 6.4's ffmpeg media backend takes
// setLoops() and still stops at the end, showing the last frame for ever, so
// the end starts it again from the beginning.
void playOverAndOver(QMediaPlayer& player);

} // namespace gurnbox
