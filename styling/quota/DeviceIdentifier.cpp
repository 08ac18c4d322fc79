#include "styling/quota/DeviceIdentifier.h"

#include <QCryptographicHash>
#include <QFile>

namespace gurnbox {

QString DeviceIdentifier::fromMachineId(const QByteArray& machineId)
{
    const QByteArray trimmed = machineId.trimmed();
    if (trimmed.isEmpty())
        return {};
    return QString::fromLatin1(QCryptographicHash::hash("gurnbox:" + trimmed, QCryptographicHash::Sha256).toHex());
}

QString DeviceIdentifier::current()
{
    static const QString identifier = [] {
        for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            QFile file(QString::fromLatin1(path));
            if (file.open(QIODevice::ReadOnly)) {
                const QString id = fromMachineId(file.readAll());
                if (!id.isEmpty())
                    return id;
            }
        }
        return QString();
    }();
    return identifier;
}

} // namespace gurnbox
