#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace gurnbox {

StagedFile::StagedFile(std::unique_ptr<QSaveFile> file) : file_(std::move(file)) {}

// Dropped uncommitted, the save file removes its temporary file.
StagedFile::~StagedFile() = default;

Outcome<std::unique_ptr<StagedFile>> StagedFile::write(const QString& path, const QByteArray& bytes, FileAccess access)
{
    auto file = std::make_unique<QSaveFile>(path);
    // Unbuffered: the bytes go out in one write, which then says why it failed.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(file->errorString());
    const auto failed = [&file](const QString& reason) {
        file->cancelWriting();
        return Failure(reason);
    };
    // The temporary file is narrowed before the first byte goes in, so the
    // secret is never readable by others, not even for a moment.
    if (access == FileAccess::OwnerOnly && ::fchmod(file->handle(), S_IRUSR | S_IWUSR) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    // A full disk shows here, before anything depends on the file. A write
    // cut short leaves the file without a reason; the system's is still in errno.
    if (file->write(bytes) != bytes.size() || !file->flush()) {
        const int code = errno;
        return failed(file->error() != QFileDevice::NoError ? file->errorString()
                                                            : QString::fromLocal8Bit(std::strerror(code)));
    }
    if (::fsync(file->handle()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    return std::unique_ptr<StagedFile>(new StagedFile(std::move(file)));
}

Outcome<void> StagedFile::commit()
{
    if (!file_->commit())
        return Failure(file_->errorString());
    return {};
}

Outcome<void> writeFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access)
{
    Outcome<std::unique_ptr<StagedFile>> staged = StagedFile::write(path, bytes, access);
    if (!staged)
        return staged.failure();
    return (*staged)->commit();
}

Outcome<void> linkUnderNewName(const QString& from, const QString& to)
{
    // A hard link never replaces an existing name, which makes the check
    // and the creation one step even against another process.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    if (errno == EEXIST)
        return Failure(QStringLiteral("%1 exists already").arg(to), FailureKind::NameTaken);
    return Failure(QString::fromLocal8Bit(std::strerror(errno)));
}

Outcome<void> writeNewFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access)
{
    const Failure nameTaken(QStringLiteral("%1 exists already").arg(path), FailureKind::NameTaken);
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        return nameTaken;
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.new-XXXXXX"));
    // A temporary file is private; a file it becomes is as readable as any
    // file the program writes, unless it is for its owner only.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (access == FileAccess::Default)
        permissions |= QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!temporary.open() || !temporary.setPermissions(permissions) || temporary.write(bytes) != bytes.size() ||
        !temporary.flush() || ::fsync(temporary.handle()) != 0)
        return Failure(temporary.errorString());
    return linkUnderNewName(temporary.fileName(), target.absoluteFilePath());
}

} // namespace gurnbox
