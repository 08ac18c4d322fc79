#pragma once
#include <QString>
#include <QTemporaryDir>

namespace gurnbox::test {

// What the camera tests play, made on the spot in a folder of their own: the
// quadrant picture (64 × 48), the same as a JPEG stored turned with an EXIF
// tag that turns it back, a folder of pictures, a short video and a file
// that is none of these.
class CameraMedia {
public:
    static constexpr int width = 64;
    static constexpr int height = 48;

    CameraMedia();
    QString picture() const { return picture_; }
    QString exifPicture() const { return exifPicture_; }
    // Three pictures, "1.png" … "3.png", each of one flat colour.
    QString folder() const { return folder_; }
    // The quadrant picture for 2 seconds at 30 frames a second, at `size`
    // (made with ffmpeg; empty when that fails).
    QString video(int videoWidth = width, int videoHeight = height);
    // The quadrant picture as a webcam opens: one second black, then
    // fading in over half a second, 3 seconds in all (empty when ffmpeg
    // fails).
    QString fadingVideo();
    QString textFile() const { return textFile_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString picture_, exifPicture_, folder_, textFile_;
};

} // namespace gurnbox::test
