#include "cli/Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "effects/gpu/GpuContext.h"
#include "platform/AtomicFile.h"
#include "platform/PictureSizeLimit.h"

namespace gurnbox::cli {

void printLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printJson(const QJsonDocument& document)
{
    std::fputs(document.toJson(QJsonDocument::Indented).constData(), stdout);
    std::fflush(stdout);
}

int fail(int code, const QString& message)
{
    std::fprintf(stderr, "gurnbox: %s\n", message.toUtf8().constData());
    std::fflush(stderr);
    return code;
}

namespace {

QByteArray readStandardInput()
{
    QFile in;
    return in.open(stdin, QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool writeStandardOutput(const QByteArray& bytes)
{
    std::fflush(stdout);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// The quality each format is written with: lossless where the format can be,
// else close to what the library stores (JPEG 0.9).
double qualityFor(const QString& format)
{
    return format == "jpg" || format == "webp" ? 0.92 : -1;
}

} // namespace

void printNote(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

const QStringList& outputFormats()
{
    static const QStringList formats{"png", "jpg", "jpeg", "webp", "tif", "tiff", "ppm"};
    return formats;
}

std::optional<EffectImage> readInputPicture(const QString& path, QString* error)
{
    // A photo may be as large as the GPU that styles it can take.
    static const bool limitSet = [] {
        setLargestPictureSide(gpu::GpuContext::shared().maxTextureSize());
        return true;
    }();
    Q_UNUSED(limitSet);
    if (path == standardStream) {
        QString reason;
        auto image = EffectImage::fromEncoded(readStandardInput(), &reason);
        if (!image && error)
            *error = QStringLiteral("cannot read the picture on standard input: %1").arg(reason);
        return image ? std::optional<EffectImage>(image->upright()) : std::nullopt;
    }
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("cannot read %1: no such file").arg(path);
        return std::nullopt;
    }
    QString reason;
    auto image = EffectImage::load(path, &reason);
    if (!image) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, reason);
        return std::nullopt;
    }
    // In the layout the GPU upload takes, converted in place (the decoder's
    // own layout differs only in byte order): no second full-size copy.
    QImage pixels = image->upright().bitmap();
    const double scale = image->scale();
    image.reset();
    if (pixels.format() == QImage::Format_RGB32 || pixels.format() == QImage::Format_ARGB32)
        pixels.convertTo(QImage::Format_RGBA8888);
    return EffectImage(std::move(pixels), scale);
}

namespace {

bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Where a name leads once every symbolic link is followed: an existing
// file's canonical path, else the canonical folder plus the name (a dangling
// link leads where it points).
QString resolvedPath(const QString& path, int linksLeft = 16)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink() && linksLeft > 0)
        return resolvedPath(info.symLinkTarget(), linksLeft - 1);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

bool checkWritableFolder(const QString& folder, const QString& path, QString* error)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return setError(error, QStringLiteral("cannot write %1: the folder %2 does not exist").arg(path, folder));
    if (!info.isWritable())
        return setError(error, QStringLiteral("cannot write %1: the folder %2 is not writable").arg(path, folder));
    return true;
}

} // namespace

bool isSameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && a != standardStream && b != standardStream &&
           resolvedPath(a) == resolvedPath(b);
}

bool checkOutputPicture(const QString& path, const QString& protectedPath, QString* error)
{
    if (path == standardStream)
        return true;
    if (isSameFile(path, protectedPath))
        return setError(error, QStringLiteral("refusing to write over the input %1").arg(protectedPath));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!outputFormats().contains(suffix))
        return setError(
            error,
            QStringLiteral("cannot write %1: use a .png, .jpg, .webp, .tif or .ppm file name, or - for standard output")
                .arg(path));
    if (QFileInfo(path).isDir())
        return setError(error, QStringLiteral("cannot write %1: it is a folder").arg(path));
    return checkWritableFolder(QFileInfo(resolvedPath(path)).absolutePath(), path, error);
}

bool checkOutputFolder(const QString& folder, QString* error)
{
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return setError(error, QStringLiteral("cannot create %1").arg(folder));
    return checkWritableFolder(folder, folder, error);
}

bool writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath, QString* error)
{
    if (!checkOutputPicture(path, protectedPath, error))
        return false;
    if (path == standardStream) {
        const QByteArray png = image.encoded("png");
        if (png.isEmpty())
            return setError(error, QStringLiteral("cannot encode the picture as png"));
        if (!writeStandardOutput(png))
            return setError(error, QStringLiteral("cannot write the picture to standard output"));
        return true;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString format = suffix == "jpeg" ? QStringLiteral("jpg") : suffix == "tif" ? QStringLiteral("tiff") : suffix;
    const QByteArray bytes = image.encoded(format.toLatin1().constData(), qualityFor(format));
    if (bytes.isEmpty())
        return setError(error, QStringLiteral("cannot encode the picture as %1").arg(suffix));
    QString reason;
    if (!writeFileAtomically(path, bytes, &reason))
        return setError(error, QStringLiteral("cannot write %1: %2").arg(path, reason));
    return true;
}

} // namespace gurnbox::cli
