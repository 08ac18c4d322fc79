/*
 * Maps clip formats to their lowercase extensions and back. One list of formats drives both the
 * list of extensions and the lookup by path.
 */
#include "capture/recording/ClipFormat.h"

#include <QFileInfo>

namespace gurnbox {
namespace {

constexpr ClipFormat allFormats[] = {ClipFormat::Mp4, ClipFormat::WebM, ClipFormat::Gif, ClipFormat::WebP};

} // namespace

QString clipFormatExtension(ClipFormat format)
{
    switch (format) {
    case ClipFormat::Mp4:
        return QStringLiteral("mp4");
    case ClipFormat::WebM:
        return QStringLiteral("webm");
    case ClipFormat::Gif:
        return QStringLiteral("gif");
    case ClipFormat::WebP:
        return QStringLiteral("webp");
    }
    // A value outside the four enumerators falls through to an empty string.
    return {};
}

QStringList clipFormatExtensions()
{
    QStringList extensions;
    for (const ClipFormat format : allFormats)
        extensions << clipFormatExtension(format);
    return extensions;
}

std::optional<ClipFormat> clipFormatForPath(const QString& path)
{
    // The suffix is the part after the last dot, lowercased, so "clip.tar.MP4" gives Mp4. A name
    // with no dot matches no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ClipFormat format : allFormats)
        if (suffix == clipFormatExtension(format))
            return format;
    return std::nullopt;
}

bool isAnimation(ClipFormat format)
{
    return format == ClipFormat::Gif || format == ClipFormat::WebP;
}

} // namespace gurnbox
