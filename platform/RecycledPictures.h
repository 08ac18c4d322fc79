#pragma once
#include <QImage>
#include <QSize>

namespace gurnbox {

// An RGBA8888 picture whose pixel buffer is recycled. Full-size pictures are
// large and made again and again (a decoded photo, every frame read back
// from the GPU); a fresh allocation of one costs a page fault and a cleared
// page every 4 KiB, more than filling it. A picture from here hands its
// buffer back when its last copy goes, and a later picture of the same
// number of bytes takes it up again. A bounded amount is kept idle.
//
// The pixels are undefined until written. Null when memory runs out.
QImage recycledRgbaPicture(QSize size);

} // namespace gurnbox
