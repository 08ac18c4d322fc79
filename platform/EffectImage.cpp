#include "platform/EffectImage.h"
#include "platform/JpegRgbaDecoder.h"
#include "platform/PictureSizeLimit.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <limits>

namespace gurnbox {
namespace {

// Orientation tag <-> the transformation Qt's readers report for EXIF data.
ImageOrientation orientationFromTransformation(QImageIOHandler::Transformations t)
{
    switch (int(t)) {
    case QImageIOHandler::TransformationMirror:
        return ImageOrientation::UpMirrored;
    case QImageIOHandler::TransformationFlip:
        return ImageOrientation::DownMirrored;
    case QImageIOHandler::TransformationRotate180:
        return ImageOrientation::Down;
    case QImageIOHandler::TransformationRotate90:
        return ImageOrientation::Right;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return ImageOrientation::LeftMirrored;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return ImageOrientation::RightMirrored;
    case QImageIOHandler::TransformationRotate270:
        return ImageOrientation::Left;
    default:
        return ImageOrientation::Up;
    }
}

int transformationFor(ImageOrientation o)
{
    switch (o) {
    case ImageOrientation::Up:
        return QImageIOHandler::TransformationNone;
    case ImageOrientation::UpMirrored:
        return QImageIOHandler::TransformationMirror;
    case ImageOrientation::DownMirrored:
        return QImageIOHandler::TransformationFlip;
    case ImageOrientation::Down:
        return QImageIOHandler::TransformationRotate180;
    case ImageOrientation::Right:
        return QImageIOHandler::TransformationRotate90;
    case ImageOrientation::LeftMirrored:
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case ImageOrientation::RightMirrored:
        return QImageIOHandler::TransformationFlipAndRotate90;
    case ImageOrientation::Left:
        return QImageIOHandler::TransformationRotate270;
    }
    return QImageIOHandler::TransformationNone;
}

std::atomic<int> largestSide{0};

Outcome<EffectImage> readFrom(QImageReader& reader)
{
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    const int limit = largestSide;
    if (limit > 0 && size.isValid() && (size.width() > limit || size.height() > limit))
        return Failure(QStringLiteral("the picture is %1x%2 pixels, more than the limit of %3 pixels a side")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(limit));
    QImage image;
    if (!reader.read(&image))
        return Failure(reader.errorString());
    return EffectImage(std::move(image), 1.0, orientationFromTransformation(reader.transformation()));
}

} // namespace

EffectImage::EffectImage(QImage bitmap, double scale, ImageOrientation orientation)
    : bitmap_(std::move(bitmap)), scale_(scale > 0 ? scale : 1.0), orientation_(orientation)
{
}

bool isSideways(ImageOrientation o)
{
    return o == ImageOrientation::Left || o == ImageOrientation::Right || o == ImageOrientation::LeftMirrored ||
           o == ImageOrientation::RightMirrored;
}

QSizeF EffectImage::pointSize() const
{
    QSizeF size(bitmap_.width() / scale_, bitmap_.height() / scale_);
    return isSideways(orientation_) ? size.transposed() : size;
}

EffectImage EffectImage::withOrientation(ImageOrientation orientation) const
{
    return EffectImage(bitmap_, scale_, orientation);
}

EffectImage EffectImage::upright() const
{
    const int t = transformationFor(orientation_);
    if (t == QImageIOHandler::TransformationNone || bitmap_.isNull())
        return *this;
    QImage out;
    if (t == QImageIOHandler::TransformationRotate270) {
        out = bitmap_.transformed(QTransform().rotate(270));
    } else {
        out = bitmap_.mirrored(t & QImageIOHandler::TransformationMirror, t & QImageIOHandler::TransformationFlip);
        if (t & QImageIOHandler::TransformationRotate90)
            out = out.transformed(QTransform().rotate(90));
    }
    return EffectImage(std::move(out), scale_, ImageOrientation::Up);
}

void setLargestPictureSide(int pixels)
{
    largestSide = std::max(pixels, 0);
    if (pixels <= 0)
        return;
    // Room for the widest pixel format a reader may decode into (16 bits a
    // channel), in the megabytes Qt counts.
    const qint64 bytes = qint64(pixels) * pixels * 8;
    const qint64 megabytes = (bytes + (1 << 20) - 1) >> 20;
    if (megabytes > QImageReader::allocationLimit())
        QImageReader::setAllocationLimit(int(std::min<qint64>(megabytes, std::numeric_limits<int>::max())));
}

Outcome<EffectImage> EffectImage::load(const QString& path)
{
    QImageReader reader(path);
    return readFrom(reader);
}

Outcome<EffectImage> EffectImage::loadAsRgba(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    if (reader.format() == "jpeg") {
        QFile file(path);
        const uchar* bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
        // The same limits as Qt's reader: the longest side, else Qt's own
        // allocation limit (in megabytes, as Qt counts a 4-byte pixel).
        const QSize size = reader.size();
        const qint64 megabytes = QImageReader::allocationLimit();
        const bool withinLimit =
            largestSide > 0 || megabytes == 0 || qint64(size.width()) * size.height() * 4 <= megabytes << 20;
        if (bytes && withinLimit) {
            if (auto pixels = decodeColourJpegAsRgba(bytes, size_t(file.size()), largestSide))
                return EffectImage(std::move(*pixels), 1.0, orientationFromTransformation(reader.transformation()));
        }
    }
    QImage pixels;
    ImageOrientation orientation = ImageOrientation::Up;
    {
        const Outcome<EffectImage> image = readFrom(reader);
        if (!image)
            return image;
        pixels = image->bitmap();
        orientation = image->orientation();
    }
    // Most decoders give RGB32 or ARGB32, which differ from RGBA8888 only in
    // byte order: those convert in place, without a second full-size copy.
    pixels.convertTo(QImage::Format_RGBA8888);
    return EffectImage(std::move(pixels), 1.0, orientation);
}

QSize EffectImage::uprightSizeOnFile(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    return isSideways(orientationFromTransformation(reader.transformation())) ? size.transposed() : size;
}

Outcome<EffectImage> EffectImage::fromEncoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readFrom(reader);
}

namespace {
QImage forFormat(const QImage& image, const QByteArray& format)
{
    // Qt's JPEG writer takes these layouts line by line, to the same file as
    // the conversion below, without its full-size copy (36 MB for a
    // 12-megapixel photo).
    const bool jpeg = format == "jpg" || format == "jpeg";
    if (jpeg && (image.format() == QImage::Format_RGBA8888 || image.format() == QImage::Format_RGBX8888))
        return image;
    // JPEG, BMP and PPM are written without alpha: each pixel's colour, opaque.
    if (jpeg || format == "bmp" || format == "ppm")
        return image.convertToFormat(QImage::Format_RGB888);
    return image;
}
} // namespace

Outcome<void> EffectImage::save(const QString& path, double quality) const
{
    if (isNull())
        return Failure(QStringLiteral("no image to write"));
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(int(quality * 100 + 0.5));
    if (!writer.write(forFormat(upright().bitmap(), format)))
        return Failure(writer.errorString());
    return {};
}

QByteArray EffectImage::encoded(const char* format, double quality) const
{
    QByteArray bytes;
    if (isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(int(quality * 100 + 0.5));
    if (!writer.write(forFormat(upright().bitmap(), QByteArray(format).toLower())))
        bytes.clear();
    return bytes;
}

} // namespace gurnbox
