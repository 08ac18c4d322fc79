/*
 * Reads the machine's model name by trying two files under root in turn, taking the first that
 * yields a non-empty first line, and falls back to the kernel's machine name from uname, or an
 * empty string.
 */
#include "platform/MachineIdentifier.h"

#include <QDir>
#include <QFile>
#include <sys/utsname.h>

namespace gurnbox {

namespace {
QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first 256 bytes count; the text is cut at the first zero byte, then at the first
    // newline, then trimmed.
    QByteArray bytes = file.read(256);
    // Device-tree strings end with a zero byte.
    bytes = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    return QString::fromUtf8(bytes).section('\n', 0, 0).trimmed();
}
} // namespace

QString machineIdentifier(const QString& root)
{
    const QDir base(root);
    for (const char* file : {"sys/class/dmi/id/product_name", "proc/device-tree/model"}) {
        const QString name = firstLine(base.filePath(file));
        if (!name.isEmpty())
            return name;
    }
    utsname record{};
    if (uname(&record) == 0)
        return QString::fromLocal8Bit(record.machine);
    return {};
}

} // namespace gurnbox
