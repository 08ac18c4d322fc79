#pragma once
#include <QImage>
#include <cstddef>
#include <optional>

namespace gurnbox {

// Decodes a colour JPEG (three channels, as cameras write them) straight into
// RGBA8888, the layout the effects' GPU upload takes: one pass, no second
// full-size copy, into a recycled picture buffer. The pixels are the ones
// Qt's reader gives for the same file, in that reader's default decoding.
//
// Nothing for whatever it does not take on: grey and CMYK pictures, a file
// with any defect (even one libjpeg only warns about), a side longer than
// largestSide (when positive). Qt's reader handles those and says why.
std::optional<QImage> decodeColourJpegAsRgba(const uchar* bytes, size_t size, int largestSide);

} // namespace gurnbox
