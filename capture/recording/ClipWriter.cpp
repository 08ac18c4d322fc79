/*
 * Opens the right clip writer for a path after checking its extension and folder, fixes the frame
 * size each format needs, and numbers frames on a fixed-rate timeline. openClipWriter sends WebP
 * paths to WebPClipWriter and every other known format to FfmpegClipWriter::open. ClipTimeline
 * keeps the last number it gave, so each writer owns one and feeds it times in order.
 */
#include "capture/recording/ClipWriter.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "capture/recording/FfmpegClipWriter.h"
#include "capture/recording/WebPClipWriter.h"

namespace gurnbox {

Outcome<std::unique_ptr<ClipWriter>> openClipWriter(const QString& path, ClipSettings settings)
{
    const std::optional<ClipFormat> format = clipFormatForPath(path);
    if (!format)
        return Failure(QStringLiteral("%1: a clip is written as .%2").arg(path, clipFormatExtensions().join(", .")));
    // The extension overrides whatever format the caller set, so a writer always matches its
    // file's name.
    settings.format = *format;
    const QFileInfo file(path);
    if (file.isDir())
        return Failure(QStringLiteral("%1 is a folder").arg(path));
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return Failure(QStringLiteral("%1: no folder %2").arg(path, folder.filePath()));
    if (!folder.isWritable())
        return Failure(QStringLiteral("%1: the folder %2 cannot be written").arg(path, folder.filePath()));
    if (*format == ClipFormat::WebP)
        return std::unique_ptr<ClipWriter>(std::make_unique<WebPClipWriter>(path, settings));
    return FfmpegClipWriter::open(path, settings);
}

QSize clipFrameSize(QSize frameSize, ClipFormat format)
{
    if (frameSize.isEmpty())
        return {};
    QSize size = frameSize;
    // An animation wider than animationMaxWidth keeps its aspect: with a limit of 480, a 640×480
    // frame becomes 480×lround(480×480/640) = 480×360, and the height never drops below 1.
    if (isAnimation(format) && size.width() > animationMaxWidth)
        size = QSize(animationMaxWidth,
                     std::max(1, int(std::lround(double(size.height()) * animationMaxWidth / size.width()))));
    // Odd sides are rounded down to even, never below 2: 1281×721 becomes 1280×720 and 1×1 becomes
    // 2×2.
    if (!isAnimation(format))
        size = QSize(std::max(2, size.width() & ~1), std::max(2, size.height() & ~1));
    return size;
}

// A rate of zero or less falls back to 30 a second.
ClipTimeline::ClipTimeline(double framesPerSecond, bool keepsEveryFrame)
    : rate_(framesPerSecond > 0 ? framesPerSecond : 30), keepsEveryFrame_(keepsEveryFrame)
{
}

std::optional<qint64> ClipTimeline::frameNumber(double seconds)
{
    const double position = std::max(0.0, seconds) * rate_;
    // A little slack: 2/30 s at 15 frames a second is slot 1, not 0.999.
    qint64 number = keepsEveryFrame_ ? qint64(std::llround(position)) : qint64(std::floor(position + 1e-6));
    // Example at 15 a second without keeping every frame: times 0, 0.05 and 0.07 s give positions
    // 0, 0.75 and 1.05, so slot 0, nothing, then slot 1; negative times count as 0.
    if (number <= last_) {
        if (!keepsEveryFrame_)
            return std::nullopt;
        // A video never repeats or goes back a number: two frames both at 0.1 s at 30 a second get
        // 3 and 4.
        number = last_ + 1;
    }
    last_ = number;
    return number;
}

} // namespace gurnbox
