#pragma once
#include <QImage>
#include <QString>
#include <optional>

namespace gurnbox {

// Which way a camera faces. A desktop camera that does not say counts as
// facing its user (a laptop's webcam), so it serves as the front camera.
enum class CameraPosition {
    Unspecified,
    Front,
    Back
};

QString positionName(CameraPosition position);
std::optional<CameraPosition> positionFromName(const QString& name);

// One camera the machine offers, as listed before it is opened.
struct CameraDescription {
    QString id;
    QString name;
    CameraPosition position = CameraPosition::Unspecified;
    bool hasTorch = false;
    bool hasFlash = false;
};

// One live frame, upright as the user holds the device, with its time in
// seconds since the camera started.
struct CameraFrame {
    QImage image;
    double seconds = 0;
};

// How large live frames are; stills are always taken at the camera's full
// size. `Photo` is the preset of the still camera screens.
enum class SessionPreset {
    Photo,
    High,
    Hd1280x720
};

// The longest side a live frame of the preset may have.
int longestFrameSide(SessionPreset preset);
// Scales a frame down (never up) to fit the preset.
QImage frameForPreset(const QImage& image, SessionPreset preset);

// What one still capture asks of the camera.
struct PhotoSettings {
    bool flash = false;
};

} // namespace gurnbox
