#include "platform/UnreadableCopy.h"

#include <QDateTime>
#include <QDir>

#include "platform/AtomicFile.h"

namespace gurnbox {

std::optional<QString> keepUnreadableCopy(const QString& folder, const QString& stem, const QByteArray& bytes)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return std::nullopt;
    const QString base =
        stem + u'-' + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'"));
    for (int n = 1; n < 1000; ++n) {
        const QString path =
            dir.filePath(base + (n == 1 ? QString() : u'-' + QString::number(n)) + QStringLiteral(".unreadable"));
        switch (writeNewFileAtomically(path, bytes)) {
        case NewFileOutcome::Written:
            return path;
        case NewFileOutcome::NameTaken:
            continue;
        case NewFileOutcome::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace gurnbox
