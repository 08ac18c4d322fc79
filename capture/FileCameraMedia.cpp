/*
 * Classifies a path for the file camera. A folder becomes its readable picture files in natural
 * name order. A file counts as a picture if an image reader accepts it, and otherwise as a video
 * by its MIME type. The checks stop at the first one that fails and return its reason.
 */
#include "capture/FileCameraMedia.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <algorithm>

namespace gurnbox {
namespace {

bool isPicture(const QString& path)
{
    // canRead checks the format without decoding the whole image.
    QImageReader reader(path);
    return reader.canRead();
}

bool isVideo(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (type.name().startsWith(QLatin1String("video/")))
        return true;
    // A type also counts when any MIME type it inherits from is under video/.
    for (const QString& parent : type.allAncestors())
        if (parent.startsWith(QLatin1String("video/")))
            return true;
    return false;
}

} // namespace

Outcome<FileCameraMedia> FileCameraMedia::probe(const QString& path)
{
    auto failed = [](const QString& why) { return Failure(why); };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return failed(QStringLiteral("no such file or folder"));
    if (!info.isReadable())
        return failed(QStringLiteral("not readable"));
    // A FIFO or a device would hold the first read forever.
    if (!info.isDir() && !info.isFile())
        return failed(QStringLiteral("not a regular file"));
    FileCameraMedia media;
    media.path = info.absoluteFilePath();
    if (info.isDir()) {
        // Only files directly in the folder are taken; subfolders are not searched.
        QStringList names = QDir(path).entryList(QDir::Files | QDir::Readable);
        QCollator collator;
        // Numeric collation puts frame2 before frame10.
        collator.setNumericMode(true);
        std::sort(names.begin(), names.end(), collator);
        for (const QString& name : names) {
            const QString file = QDir(media.path).filePath(name);
            if (isPicture(file))
                media.pictures << file;
        }
        if (media.pictures.isEmpty())
            return failed(QStringLiteral("the folder holds no pictures"));
        return media;
    }
    // The picture test comes first, so a file an image reader accepts is never treated as a video.
    if (isPicture(path)) {
        media.pictures << media.path;
        return media;
    }
    if (isVideo(path)) {
        media.kind = Kind::Video;
        return media;
    }
    return failed(QStringLiteral("neither a picture, a video nor a folder of pictures"));
}

} // namespace gurnbox
