#pragma once
#include <QImage>

namespace gurnbox::bench {

// A 12-megapixel photo-sized picture (4000 × 3000) with detail everywhere.
const QImage& still12MP();
// One 1280 × 720 camera frame.
const QImage& frame720p();

} // namespace gurnbox::bench
