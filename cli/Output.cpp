/*
 * Prints command results and messages, and reads and writes the pictures commands work on. Input
 * comes from a file or, for "-", from standard input, and is turned upright. Output goes through
 * checkOutputPicture and checkOutputSize before any work is done. stageOutputPicture then encodes
 * by extension: it either writes PNG to standard output at once or leaves a staged file that
 * commit() puts in place, and writeOutputPicture runs both steps. resolvedPath and isSameFile keep
 * an output from leading to the command's input, also through symbolic links.
 */
#include "cli/Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "effects/gpu/GpuContext.h"
#include "platform/AtomicFile.h"
#include "platform/PictureSizeLimit.h"
#include "platform/PictureStream.h"

namespace gurnbox::cli {

void printLine(const QString& line)
{
    // Text is sent as UTF-8 and flushed after each line, so it keeps its order against what goes
    // to standard error.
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

Outcome<QByteArray> readStandardInput()
{
    QFile in;
    // Wraps the process's standard input handle; a failure to open becomes a Failure carrying Qt's
    // error text.
    if (!in.open(stdin, QIODevice::ReadOnly))
        return Failure(QStringLiteral("cannot read standard input: %1").arg(in.errorString()));
    return readPictureStream(in, QStringLiteral("standard input"));
}

bool writeStandardOutput(const QByteArray& bytes)
{
    // Text already printed is flushed first, so the picture's bytes follow it and no buffered line
    // lands among them; a short write or a failed final flush counts as failure.
    std::fflush(stdout);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// The quality each format is written with: lossless where the format can be,
// else close to what the library stores (JPEG 0.9).
double qualityFor(const QString& format)
{
    // jpg and webp get 0.92 and every other format -1; stageOutputPicture maps jpeg to jpg before
    // asking, so .jpeg files get 0.92 too.
    return format == "jpg" || format == "webp" ? 0.92 : -1;
}

} // namespace

QString escapedForTerminal(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        const bool control =
            c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (control)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

void printNote(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

namespace {

// The longest side each format's file can hold, where it is less than any
// picture the program makes: a format without an entry holds them all.
struct SideLimit {
    const char* suffix;
    const char* name;
    int largestSide;
};
// A 20000x100 result named .webp fails, since 20000 > 16383; .png, .tif, .bmp and .ppm have no
// entry and pass any size.
constexpr SideLimit sideLimits[] = {
    {"webp", "WebP", 16383},
    {"jpg", "JPEG", 65535},
    {"jpeg", "JPEG", 65535},
};

} // namespace

Outcome<void> checkOutputSize(const QString& path, QSize size)
{
    // Standard output carries PNG, which has no entry, and an invalid size (not known yet) is let
    // through.
    if (path == standardStream || !size.isValid())
        return {};
    // The suffix is compared in lower case, so OUT.JPG meets the jpg limit.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const SideLimit& limit : sideLimits)
        if (suffix == QLatin1String(limit.suffix) &&
            (size.width() > limit.largestSide || size.height() > limit.largestSide))
            return Failure(QStringLiteral("cannot write %1: a %2 picture holds at most %3 pixels a side, and the "
                                          "result is %4x%5; choose .png or .tif")
                               .arg(path, QLatin1String(limit.name))
                               .arg(limit.largestSide)
                               .arg(size.width())
                               .arg(size.height()));
    return {};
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
        // A function-local static is initialized once, so this runs on the first picture read and
        // sets the largest accepted side to the shared GPU context's texture limit.
        setLargestPictureSide(gpu::GpuContext::shared().maxTextureSize());
        return true;
    }();
    Q_UNUSED(limitSet);
    if (path == standardStream) {
        const Outcome<QByteArray> bytes = readStandardInput();
        if (!bytes)
            return bytes.failure();
        const Outcome<EffectImage> image = EffectImage::fromEncoded(*bytes);
        if (!image)
            return Failure(QStringLiteral("cannot read the picture on standard input: %1").arg(image.error()));
        return image->upright();
    }
    // Checked first, so a missing name or a folder gives "no such file" instead of a decoder
    // error.
    if (!QFileInfo(path).isFile())
        return Failure(QStringLiteral("cannot read %1: no such file").arg(path));
    QImage pixels;
    double scale = 1;
    {
        // In the layout the GPU upload takes, with no second full-size copy.
        const Outcome<EffectImage> image = EffectImage::loadAsRgba(path);
        if (!image)
            return Failure(QStringLiteral("cannot read %1: %2").arg(path, image.error()));
        // Only the bitmap and scale leave this block; the loaded image goes out of scope before
        // the result is built at the return.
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
    // A dangling link is followed by hand to its target, at most 16 levels, so a link loop ends
    // and falls through to the folder case.
    if (info.isSymLink() && linksLeft > 0)
        return resolvedPath(info.symLinkTarget(), linksLeft - 1);
    // For a name not yet created only its folder is made canonical: out.png in an existing /tmp/x
    // becomes canonical(/tmp/x)/out.png. With no such folder, canonicalFilePath is empty and the
    // plain absolute path is used.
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
    // An empty name or "-" never counts as the same file as anything, so an empty protectedPath
    // protects nothing.
    return !a.isEmpty() && !b.isEmpty() && a != standardStream && b != standardStream &&
           resolvedPath(a) == resolvedPath(b);
}

Outcome<void> checkOutputPicture(const QString& path, const QString& protectedPath)
{
    if (path == standardStream)
        return {};
    // Checked before the extension, so writing over the input is refused whatever its suffix.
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
    // The folder of the resolved path is checked, so a link into another folder is judged by where
    // it leads.
    return checkWritableFolder(QFileInfo(resolvedPath(path)).absolutePath(), path);
}

Outcome<void> checkOutputFolder(const QString& folder)
{
    // mkpath also creates missing parent folders; an existing folder is only checked for
    // writability.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return Failure(QStringLiteral("cannot create %1").arg(folder));
    return checkWritableFolder(folder, folder);
}

Outcome<void> StagedPicture::commit()
{
    // No file means the picture went to standard output when it was staged, so there is nothing to
    // commit and success is returned.
    return file ? file->commit() : Outcome<void>();
}

Outcome<StagedPicture> stageOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath)
{
    if (Outcome<void> writable = checkOutputPicture(path, protectedPath); !writable)
        return writable.failure();
    if (Outcome<void> fits = checkOutputSize(path, image.pixelSize()); !fits)
        return fits.failure();
    if (path == standardStream) {
        // Standard output always gets PNG, and its bytes are written here, at staging, not at
        // commit.
        const QByteArray png = image.encoded("png");
        if (png.isEmpty())
            return Failure(QStringLiteral("cannot encode the picture as png"));
        if (!writeStandardOutput(png))
            return Failure(QStringLiteral("cannot write the picture to standard output"));
        return StagedPicture();
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The alias suffixes become the names used for encoding: jpeg to jpg, tif to tiff.
    const QString format = suffix == "jpeg" ? QStringLiteral("jpg") : suffix == "tif" ? QStringLiteral("tiff") : suffix;
    const QByteArray bytes = image.encoded(format.toLatin1().constData(), qualityFor(format));
    if (bytes.isEmpty())
        return Failure(QStringLiteral("cannot encode the picture as %1").arg(suffix));
    Outcome<std::unique_ptr<StagedFile>> staged = StagedFile::write(path, bytes);
    if (!staged)
        return Failure(QStringLiteral("cannot write %1: %2").arg(path, staged.error()));
    return StagedPicture{std::move(*staged)};
}

Outcome<void> writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath)
{
    Outcome<StagedPicture> staged = stageOutputPicture(image, path, protectedPath);
    if (!staged)
        return staged.failure();
    // A commit failure gets the path prepended, as staging errors do.
    if (Outcome<void> committed = staged->commit(); !committed)
        return Failure(QStringLiteral("cannot write %1: %2").arg(path, committed.error()));
    return {};
}

} // namespace gurnbox::cli
