/*
 * Starts the desktop settings program detached on its camera panel; where that program is not
 * installed, nothing starts and false comes back.
 */
#include "platform/CameraPrivacySettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace gurnbox {

bool openCameraPrivacySettings()
{
    const QString gnomeSettings = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
    if (gnomeSettings.isEmpty())
        return false;
    return QProcess::startDetached(gnomeSettings, {QStringLiteral("camera")});
}

} // namespace gurnbox
