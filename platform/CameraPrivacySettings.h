#pragma once

namespace gurnbox {

// Stands for a phone's "open this app's page in Settings", reached from the
// camera-access alert: the desktop's camera privacy panel where it has one
// (GNOME Settings' "camera" panel). Elsewhere nothing happens. True when a
// panel was asked to open.
bool openCameraPrivacySettings();

} // namespace gurnbox
