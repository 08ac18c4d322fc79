/*
 * Opens and reads stored files only when the name is a regular file, without blocking on a FIFO.
 * openRegularFile() checks the opened descriptor and hands it to a QFile; readRegularFile() builds
 * on it; isPlantedNonRegular() looks at the name without opening it.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gurnbox {
namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

Outcome<std::unique_ptr<QFile>> openRegularFile(const QString& path)
{
    // O_NONBLOCK makes opening a FIFO with no writer return at once instead of waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure(QStringLiteral("cannot open %1: %2").arg(path, systemError()));
    struct stat info {};
    // fstat checks the descriptor just opened, so the check applies to the very object that will
    // be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure(QStringLiteral("%1 is not a regular file").arg(path));
    }
    // Reads from a regular file never wait; the flag only mattered for the
    // open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>(path);
    // On failure QFile has not taken the descriptor, so it is closed here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure(QStringLiteral("cannot open %1: %2").arg(path, file->errorString()));
    }
    return file;
}

Outcome<QByteArray> readRegularFile(const QString& path, qint64 maxBytes)
{
    Outcome<std::unique_ptr<QFile>> opened = openRegularFile(path);
    if (!opened)
        return opened.failure();
    QFile& file = **opened;
    const qint64 size = file.size();
    if (maxBytes >= 0 && size > maxBytes)
        return Failure(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    QByteArray bytes;
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(bytes.data() + done, size - done);
        if (got < 0)
            return Failure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        if (got == 0)
            break;
        done += got;
    }
    char more = 0;
    // A short read or any byte past the size means the file changed: a 10-byte file grown to 12
    // reads 10, then one more.
    if (done != size || file.read(&more, 1) != 0)
        return Failure(QStringLiteral("the file changed while it was read"));
    return bytes;
}

bool isPlantedNonRegular(const QString& path)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link counts even when it leads to a regular
    // file; a failing lstat gives false.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace gurnbox
