#pragma once
#include <QImage>
#include <QSize>

namespace gurnbox {

// A picture of four bytes a pixel whose pixel buffer is recycled. Full-size
// pictures are large and made again and again (a decoded photo, its turned
// copy, every frame read back from the GPU); a fresh allocation of one costs
// a page fault and a cleared page every 4 KiB, more than filling it. A
// picture from here hands its buffer back when its last copy goes, and a
// later picture of the same number of bytes takes it up again. One idle
// buffer of each size is kept, and a bounded amount in all.
//
// The pixels are undefined until written. Null when memory runs out, or for
// a format of another pixel size.
QImage recycledPicture(QSize size, QImage::Format format = QImage::Format_RGBA8888);

} // namespace gurnbox
