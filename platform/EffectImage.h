#pragma once
#include <QImage>
#include <QSizeF>
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// Orientation tag of a picture, numbered as phone photo libraries number it.
enum class ImageOrientation : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,
    RightMirrored = 7,
};

// The decoded picture handed between screens, effects and services: a pixel
// bitmap, its size in points, its scale and an orientation tag. A value type;
// copies share pixels until one is written.
class EffectImage {
public:
    EffectImage() = default;
    explicit EffectImage(QImage bitmap, double scale = 1.0, ImageOrientation orientation = ImageOrientation::Up);

    bool isNull() const { return bitmap_.isNull(); }
    const QImage& bitmap() const { return bitmap_; }
    double scale() const { return scale_; }
    ImageOrientation orientation() const { return orientation_; }
    // Size in points as it is shown: pixels / scale, with width and height
    // exchanged for the sideways orientations.
    QSizeF pointSize() const;
    QSize pixelSize() const { return bitmap_.size(); }

    EffectImage withOrientation(ImageOrientation orientation) const;
    // Redraws the pixels so that the tag becomes Up (what a viewer would show).
    EffectImage upright() const;

    // Decodes PNG, JPEG, PPM and the other formats Qt reads. A JPEG keeps its
    // EXIF orientation as the tag; the pixels are left as stored.
    static Outcome<EffectImage> load(const QString& path);
    static Outcome<EffectImage> fromEncoded(const QByteArray& bytes);
    // As load, with the pixels in RGBA8888, the layout the GPU upload takes.
    // A colour JPEG is decoded straight into it in one pass; other pictures
    // are converted after decoding.
    static Outcome<EffectImage> loadAsRgba(const QString& path);
    // The pixel size load's picture has once upright, from the file's header
    // alone; invalid when the header does not say.
    static QSize uprightSizeOnFile(const QString& path);
    // Writes the picture upright; the format follows the file extension.
    // quality is 0..1 (JPEG only); negative picks the codec's default.
    Outcome<void> save(const QString& path, double quality = -1) const;
    QByteArray encoded(const char* format, double quality = -1) const;

private:
    QImage bitmap_;
    double scale_ = 1.0;
    ImageOrientation orientation_ = ImageOrientation::Up;
};

// True for the four orientations that show the picture on its side.
bool isSideways(ImageOrientation orientation);

} // namespace gurnbox
