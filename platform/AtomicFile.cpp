#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace gurnbox {

Outcome<void> writeFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access)
{
    QSaveFile file(path);
    auto failed = [&](const QString& reason) {
        file.cancelWriting();
        return Failure(reason);
    };
    // Unbuffered: the bytes go out in one write, which then says why it failed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    // The temporary file is narrowed before the first byte goes in, so the
    // secret is never readable by others, not even for a moment.
    if (access == FileAccess::OwnerOnly && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    if (file.write(bytes) != bytes.size()) {
        // A write cut short (a full disk) leaves the file without a reason;
        // the system's is still in errno.
        const int code = errno;
        return failed(file.error() != QFileDevice::NoError ? file.errorString()
                                                           : QString::fromLocal8Bit(std::strerror(code)));
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}

Outcome<void> writeNewFileAtomically(const QString& path, const QByteArray& bytes)
{
    const Failure nameTaken(QStringLiteral("%1 exists already").arg(path), FailureKind::NameTaken);
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        return nameTaken;
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.new-XXXXXX"));
    // A temporary file is private; the picture it becomes is as readable as
    // any file the program writes.
    if (!temporary.open() ||
        !temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                  QFileDevice::ReadOther) ||
        temporary.write(bytes) != bytes.size() || !temporary.flush() || ::fsync(temporary.handle()) != 0)
        return Failure(temporary.errorString());
    // A hard link never replaces an existing name, which makes the check
    // and the creation one step even against another process.
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (::link(from.constData(), to.constData()) == 0)
        return {};
    if (errno == EEXIST)
        return nameTaken;
    return Failure(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace gurnbox
