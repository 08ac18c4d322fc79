#include "platform/EffectImage.h"
#include "platform/JpegRgbaDecoder.h"
#include "platform/PictureSizeLimit.h"
#include "platform/PictureStream.h"
#include "platform/RegularFile.h"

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

// Pictures are told by their content, never by their name, and only raster
// formats are taken: a vector picture named like a photo could draw in
// other files it refers to.
const QList<QByteArray>& rasterFormats()
{
    static const QList<QByteArray> formats{"png", "jpeg", "webp", "tiff", "ppm", "pgm", "pbm", "bmp", "gif"};
    return formats;
}

// A reader of the picture in `device`, its format fixed by the content.
Outcome<void> prepareReader(QImageReader& reader, QIODevice* device)
{
    const QByteArray format = QImageReader::imageFormat(device);
    if (!rasterFormats().contains(format))
        return Failure(format.isEmpty() ? QStringLiteral("not a picture in a format this program reads")
                                        : QStringLiteral("%1 is a format this program does not read (raster "
                                                         "pictures only)")
                                              .arg(QString::fromLatin1(format).toUpper()));
    reader.setDevice(device);
    reader.setFormat(format);
    reader.setAutoTransform(false);
    return {};
}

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
    const Outcome<QByteArray> bytes = readRegularFile(path);
    if (!bytes)
        return bytes.failure();
    return fromEncoded(*bytes);
}

// The file is read into memory first: a mapped file that shrinks while it
// is decoded (a copy still running) would end the process.
Outcome<EffectImage> EffectImage::loadAsRgba(const QString& path)
{
    const Outcome<QByteArray> bytes = readRegularFile(path);
    if (!bytes)
        return bytes.failure();
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    if (Outcome<void> prepared = prepareReader(reader, &buffer); !prepared)
        return prepared.failure();
    if (reader.format() == "jpeg") {
        // The same limits as Qt's reader: the longest side, else Qt's own
        // allocation limit (in megabytes, as Qt counts a 4-byte pixel).
        const QSize size = reader.size();
        const qint64 megabytes = QImageReader::allocationLimit();
        const bool withinLimit =
            largestSide > 0 || megabytes == 0 || qint64(size.width()) * size.height() * 4 <= megabytes << 20;
        if (withinLimit) {
            if (auto pixels = decodeColourJpegAsRgba(reinterpret_cast<const uchar*>(bytes->constData()),
                                                     size_t(bytes->size()), largestSide))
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
    const Outcome<std::unique_ptr<QFile>> file = openRegularFile(path);
    if (!file)
        return {};
    QImageReader reader;
    if (!prepareReader(reader, file->get()))
        return {};
    const QSize size = reader.size();
    return isSideways(orientationFromTransformation(reader.transformation())) ? size.transposed() : size;
}

Outcome<EffectImage> EffectImage::fromEncoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    if (Outcome<void> prepared = prepareReader(reader, &buffer); !prepared)
        return prepared.failure();
    return readFrom(reader);
}

Outcome<QByteArray> readPictureStream(QIODevice& stream, const QString& what)
{
    // Enough for a header behind the usual metadata.
    constexpr qint64 headerBytes = 1 << 16;
    // Room for metadata (colour profiles, previews) beside the pixels.
    constexpr qint64 metadataBytes = qint64(16) << 20;
    QByteArray bytes;
    qint64 limit = -1;
    for (;;) {
        const QByteArray chunk = stream.read(headerBytes);
        const bool ended = chunk.isEmpty();
        bytes += chunk;
        if (limit < 0 && (ended || bytes.size() >= headerBytes)) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader;
            if (Outcome<void> prepared = prepareReader(reader, &buffer); !prepared)
                return Failure(QStringLiteral("cannot read the picture on %1: %2").arg(what, prepared.error()));
            // No encoding takes more than the widest pixel format would
            // (8 bytes a pixel) for the pixels the header declares, or for
            // the largest picture accepted when it declares none.
            const QSize declared = reader.size();
            const int side = largestSide;
            const qint64 pixels = declared.isValid() ? qint64(declared.width()) * declared.height()
                                  : side > 0         ? qint64(side) * side
                                                     : (qint64(QImageReader::allocationLimit()) << 20) / 4;
            limit = pixels * 8 + metadataBytes;
        }
        if (limit >= 0 && bytes.size() > limit)
            return Failure(
                QStringLiteral("%1 goes on past %2 MB, more than the picture it starts with can take; stopped reading")
                    .arg(what)
                    .arg((limit + (1 << 20) - 1) >> 20));
        if (ended)
            return bytes;
    }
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
