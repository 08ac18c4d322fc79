#pragma once
#include <QString>

namespace gurnbox {

// Stands for the phone's "open this app's page in Settings" link: the
// desktop's own settings page for an application, where the desktop has one
// (GNOME's Applications panel). Elsewhere nothing happens.
class SystemSettingsPage {
public:
    // True when a settings page was asked to open.
    static bool openForApplication(const QString& applicationId);
};

} // namespace gurnbox
