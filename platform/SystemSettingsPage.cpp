/*
 * Opens GNOME's settings page for an application by starting gnome-control-center detached, and
 * only under GNOME.
 */
#include "platform/SystemSettingsPage.h"

#include <QProcess>
#include <QStandardPaths>

namespace gurnbox {

bool SystemSettingsPage::openForApplication(const QString& applicationId)
{
    if (applicationId.isEmpty())
        return false;
    // The variable may list several names, e.g. "ubuntu:GNOME", which matches here.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts);
    if (!desktops.contains("GNOME", Qt::CaseInsensitive))
        return false;
    const QString controlCenter = QStandardPaths::findExecutable("gnome-control-center");
    return !controlCenter.isEmpty() && QProcess::startDetached(controlCenter, {"applications", applicationId});
}

} // namespace gurnbox
