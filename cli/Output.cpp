#include "cli/Output.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/AtomicFile.h"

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
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0;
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

bool writeOutputPicture(const EffectImage& image, const QString& path, const QString& protectedPath, QString* error)
{
    auto setError = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (path == standardStream) {
        const QByteArray png = image.encoded("png");
        if (png.isEmpty())
            return setError(QStringLiteral("cannot encode the picture as png"));
        if (!writeStandardOutput(png))
            return setError(QStringLiteral("cannot write the picture to standard output"));
        return true;
    }
    if (!protectedPath.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(protectedPath).absoluteFilePath())
        return setError(QStringLiteral("refusing to write over the input %1").arg(path));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!outputFormats().contains(suffix))
        return setError(
            QStringLiteral("cannot write %1: use a .png, .jpg, .webp, .tif or .ppm file name, or - for standard output")
                .arg(path));
    const QString format = suffix == "jpeg" ? QStringLiteral("jpg") : suffix == "tif" ? QStringLiteral("tiff") : suffix;
    const QByteArray bytes = image.encoded(format.toLatin1().constData(), qualityFor(format));
    if (bytes.isEmpty())
        return setError(QStringLiteral("cannot encode the picture as %1").arg(suffix));
    QString reason;
    if (!writeFileAtomically(path, bytes, &reason))
        return setError(QStringLiteral("cannot write %1: %2").arg(path, reason));
    return true;
}

} // namespace gurnbox::cli
