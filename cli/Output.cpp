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
    static const QStringList formats{"png", "jpg", "jpeg", "webp", "tif", "tiff", "bmp", "ppm"};
    return formats;
}

Outcome<EffectImage> readInputPicture(const QString& path)
{
    // A photo may be as large as the GPU that styles it can take.
    static const bool limitSet = [] {
        setLargestPictureSide(gpu::GpuContext::shared().maxTextureSize());
        return true;
    }();
    Q_UNUSED(limitSet);
    if (path == standardStream) {
        const Outcome<EffectImage> image = EffectImage::fromEncoded(readStandardInput());
        if (!image)
            return Failure(QStringLiteral("cannot read the picture on standard input: %1").arg(image.error()));
        return image->upright();
    }
    if (!QFileInfo(path).isFile())
        return Failure(QStringLiteral("cannot read %1: no such file").arg(path));
    QImage pixels;
    double scale = 1;
    {
        // In the layout the GPU upload takes, with no second full-size copy.
        const Outcome<EffectImage> image = EffectImage::loadAsRgba(path);
        if (!image)
            return Failure(QStringLiteral("cannot read %1: %2").arg(path, image.error()));
        pixels = image->upright().bitmap();
        scale = image->scale();
    }
    return EffectImage(std::move(pixels), scale);
}

namespace {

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

Outcome<void> checkWritableFolder(const QString& folder, const QString& path)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return Failure(QStringLiteral("cannot write %1: the folder %2 does not exist").arg(path, folder));
    if (!info.isWritable())
        return Failure(QStringLiteral("cannot write %1: the folder %2 is not writable").arg(path, folder));
    return {};
}

} // namespace

bool isSameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && a != standardStream && b != standardStream &&
           resolvedPath(a) == resolvedPath(b);
}

Outcome<void> checkOutputPicture(const QString& path, const QString& protectedPath)
{
    if (path == standardStream)
        return {};
    if (isSameFile(path, protectedPath))
        return Failure(QStringLiteral("refusing to write over the input %1").arg(protectedPath));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!outputFormats().contains(suffix))
        return Failure(
            QStringLiteral(
                "cannot write %1: use a .png, .jpg, .webp, .tif, .bmp or .ppm file name, or - for standard output")
                .arg(path));
    if (QFileInfo(path).isDir())
        return Failure(QStringLiteral("cannot write %1: it is a folder").arg(path));
    return checkWritableFolder(QFileInfo(resolvedPath(path)).absolutePath(), path);
}

Outcome<void> checkOutputFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return Failure(QStringLiteral("cannot create %1").arg(folder));
    return checkWritableFolder(folder, folder);
}

Outcome<void> writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath)
{
    if (Outcome<void> writable = checkOutputPicture(path, protectedPath); !writable)
        return writable;
    if (path == standardStream) {
        const QByteArray png = image.encoded("png");
        if (png.isEmpty())
            return Failure(QStringLiteral("cannot encode the picture as png"));
        if (!writeStandardOutput(png))
            return Failure(QStringLiteral("cannot write the picture to standard output"));
        return {};
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString format = suffix == "jpeg" ? QStringLiteral("jpg") : suffix == "tif" ? QStringLiteral("tiff") : suffix;
    const QByteArray bytes = image.encoded(format.toLatin1().constData(), qualityFor(format));
    if (bytes.isEmpty())
        return Failure(QStringLiteral("cannot encode the picture as %1").arg(suffix));
    if (const Outcome<void> written = writeFileAtomically(path, bytes); !written)
        return Failure(QStringLiteral("cannot write %1: %2").arg(path, written.error()));
    return {};
}

} // namespace gurnbox::cli
