/*
 * Converts camera positions to and from lowercase names, and bounds the size of live frames by
 * session preset.
 */
#include "capture/CameraTypes.h"

namespace gurnbox {

QString positionName(CameraPosition position)
{
    switch (position) {
    case CameraPosition::Front:
        return QStringLiteral("front");
    case CameraPosition::Back:
        return QStringLiteral("back");
    case CameraPosition::Unspecified:
        break;
    }
    // Both `Unspecified` and any value outside the enum are named "unspecified".
    return QStringLiteral("unspecified");
}

std::optional<CameraPosition> positionFromName(const QString& name)
{
    // Matching goes through `positionName` and is case-sensitive, so "Front" gives none.
    for (auto position : {CameraPosition::Front, CameraPosition::Back, CameraPosition::Unspecified})
        if (name == positionName(position))
            return position;
    return std::nullopt;
}

int longestFrameSide(SessionPreset preset)
{
    switch (preset) {
    case SessionPreset::Photo:
        return 1440;
    case SessionPreset::High:
        return 1920;
    case SessionPreset::Hd1280x720:
        return 1280;
    }
    return 1440;
}

QImage frameForPreset(const QImage& image, SessionPreset preset)
{
    const int limit = longestFrameSide(preset);
    // Null frames and frames already within the limit are returned as they are, never enlarged.
    if (image.isNull() || std::max(image.width(), image.height()) <= limit)
        return image;
    // Fits the frame inside a limit × limit square: 1920 × 1080 under `Hd1280x720` becomes 1280 ×
    // 720.
    return image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace gurnbox
