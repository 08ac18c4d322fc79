/*
 * Writes bytes to a new owner-only file in a folder, creating the folder first, under a name built
 * from a stem and the current UTC time with milliseconds.
 */
#include "platform/UnreadableCopy.h"

#include <QDateTime>
#include <QDir>

#include "platform/AtomicFile.h"

namespace gurnbox {

Outcome<QString> keepUnreadableCopy(const QString& folder, const QString& stem, const QByteArray& bytes)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return Failure(QStringLiteral("cannot create %1").arg(folder));
    const QString base =
        stem + u'-' + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'"));
    // A taken name moves on to "-2", "-3" and so on up to "-999"; any other failure is returned at
    // once.
    for (int n = 1; n < 1000; ++n) {
        const QString path =
            dir.filePath(base + (n == 1 ? QString() : u'-' + QString::number(n)) + QStringLiteral(".unreadable"));
        const Outcome<void> written = writeNewFileAtomically(path, bytes, FileAccess::OwnerOnly);
        if (written)
            return path;
        if (written.kind() != FailureKind::NameTaken)
            return written.failure();
    }
    return Failure(QStringLiteral("no free name for %1 in %2").arg(base, folder));
}

} // namespace gurnbox
