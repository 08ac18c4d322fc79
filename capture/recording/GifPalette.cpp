/*
 * Reduces one frame to at most 256 opaque colours plus a palette index per pixel, using
 * libimagequant with full dithering. The picture is converted to RGBA, passed to the quantiser as
 * row pointers, quantised, remapped into indices, and its palette copied as 0xAARRGGBB with alpha
 * forced to full. The three deleters make each libimagequant object freed on every return path.
 */
#include "capture/recording/GifPalette.h"

#include <libimagequant.h>
#include <memory>

namespace gurnbox {
namespace {

struct AttrDelete {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageDelete {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDelete {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

} // namespace

Outcome<PalettedFrame> quantiseFrame(const QImage& frame)
{
    if (frame.isNull())
        return Failure(QStringLiteral("no picture to quantise"));
    const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
    PalettedFrame paletted;
    paletted.width = rgba.width();
    paletted.height = rgba.height();

    std::unique_ptr<liq_attr, AttrDelete> attr(liq_attr_create());
    if (!attr)
        return Failure(QStringLiteral("the quantiser could not start"));
    // A clip has many frames: a faster search costs little quality at 480 wide.
    liq_set_speed(attr.get(), 8);
    // The rows point into rgba's pixels, so rgba must stay alive while image uses them; both last
    // to the end of the function.
    std::vector<const void*> rows(size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y)
        rows[size_t(y)] = rgba.constScanLine(y);
    std::unique_ptr<liq_image, ImageDelete> image(
        liq_image_create_rgba_rows(attr.get(), const_cast<void**>(rows.data()), rgba.width(), rgba.height(), 0));
    if (!image)
        return Failure(QStringLiteral("the quantiser refused the picture"));
    liq_result* quantised = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &quantised) != LIQ_OK || !quantised)
        return Failure(QStringLiteral("the quantiser found no palette"));
    std::unique_ptr<liq_result, ResultDelete> result(quantised);
    // Set on the result before remapping, which is the step it affects.
    liq_set_dithering_level(result.get(), 1.0f);
    // One byte per pixel: 480 × 360 gives 172800 indices.
    paletted.indices.resize(size_t(rgba.width()) * size_t(rgba.height()));
    if (liq_write_remapped_image(result.get(), image.get(), paletted.indices.data(), paletted.indices.size()) != LIQ_OK)
        return Failure(QStringLiteral("the quantiser could not map the picture"));
    const liq_palette* palette = liq_get_palette(result.get());
    // Entries past palette->count keep the zero from the array's initialiser.
    for (unsigned i = 0; i < palette->count && i < paletted.palette.size(); ++i) {
        const liq_color c = palette->entries[i];
        // Camera frames are opaque: no entry may turn into GIF transparency.
        paletted.palette[i] = 0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    }
    return paletted;
}

} // namespace gurnbox
