#pragma once
#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Outcome.h"

namespace gurnbox {

// One frame in at most 256 colours, as a GIF holds it: a palette index per
// pixel (rows of `width` bytes) and the palette as opaque 0xAARRGGBB.
struct PalettedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::array<std::uint32_t, 256> palette{};
};

// libimagequant's palette for this frame, with dithering; fails only when the
// library does (no picture, no memory).
Outcome<PalettedFrame> quantiseFrame(const QImage& frame);

} // namespace gurnbox
