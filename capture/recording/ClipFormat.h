#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace gurnbox {

// What a recording is written as, chosen by the file's extension: a video
// that plays everywhere (MP4: H.264 in yuv420p), a web video (WebM: VP9),
// or a looping animation to send (GIF, animated WebP).
enum class ClipFormat {
    Mp4,
    WebM,
    Gif,
    WebP
};

// By the extension, case aside: .mp4, .webm, .gif, .webp; none for others.
std::optional<ClipFormat> clipFormatForPath(const QString& path);
// "mp4", "webm", "gif", "webp".
QString clipFormatExtension(ClipFormat format);
QStringList clipFormatExtensions();

// The animations are for sending, so they are kept small: at most 15
// frames a second and 480 pixels wide. Videos keep the camera's rate and size.
bool isAnimation(ClipFormat format);
constexpr double animationFramesPerSecond = 15;
constexpr int animationMaxWidth = 480;

} // namespace gurnbox
