/*
 * Makes a player loop: besides asking for infinite loops, it seeks to 0 and plays again whenever
 * the player reports end of media.
 */
#include "capture/MediaLoop.h"

#include <QMediaPlayer>

namespace gurnbox {

void playOverAndOver(QMediaPlayer& player)
{
    player.setLoops(QMediaPlayer::Infinite);
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player,
                     [player = &player](QMediaPlayer::MediaStatus status) {
                         // Other statuses, such as loading or buffering, are left alone.
                         if (status != QMediaPlayer::EndOfMedia)
                             return;
                         player->setPosition(0);
                         player->play();
                     });
}

} // namespace gurnbox
