#include "platform/JpegRgbaDecoder.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/RecycledPictures.h"

namespace gurnbox {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back to the step that was running. Every step that can
// fail is therefore a function of its own whose locals need no clean-up.
struct Errors {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Warnings (a damaged stream libjpeg can still fill in) are counted, not
// printed: a file with any is left to Qt's reader.
void countWarnings(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

struct Decoder {
    jpeg_decompress_struct info{};
    Errors errors;

    Decoder()
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = jumpBack;
        errors.base.emit_message = countWarnings;
        jpeg_create_decompress(&info);
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

bool readHeader(Decoder& d, const uchar* bytes, size_t size)
{
    if (setjmp(d.errors.jump))
        return false;
    jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(size));
    return jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
}

bool decodeRows(Decoder& d, uchar* pixels, size_t bytesPerLine)
{
    if (setjmp(d.errors.jump))
        return false;
    d.info.out_color_space = JCS_EXT_RGBA;
    if (!jpeg_start_decompress(&d.info))
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = pixels + size_t(d.info.output_scanline) * bytesPerLine;
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&d.info);
    return d.errors.base.num_warnings == 0;
}

} // namespace

std::optional<QImage> decodeColourJpegAsRgba(const uchar* bytes, size_t size, int largestSide)
{
    if (!bytes || size == 0)
        return std::nullopt;
    Decoder d;
    if (!readHeader(d, bytes, size) || d.errors.base.num_warnings != 0)
        return std::nullopt;
    if (d.info.num_components != 3 || (d.info.jpeg_color_space != JCS_YCbCr && d.info.jpeg_color_space != JCS_RGB))
        return std::nullopt;
    const int width = int(d.info.image_width);
    const int height = int(d.info.image_height);
    if (largestSide > 0 && (width > largestSide || height > largestSide))
        return std::nullopt;
    QImage image = recycledPicture(QSize(width, height));
    if (image.isNull() || !decodeRows(d, image.bits(), size_t(image.bytesPerLine())))
        return std::nullopt;
    return image;
}

} // namespace gurnbox
