#pragma once

namespace gurnbox {

// The longest side a decoded picture (EffectImage::load, fromEncoded) may
// have: what the effects' GPU takes, its texture limit. Pictures within it
// decode whatever memory they need; larger ones are refused with a message
// naming both sizes. 0 (the default) keeps Qt's own decode limit.
void setLargestPictureSide(int pixels);

} // namespace gurnbox
