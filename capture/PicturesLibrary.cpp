/*
 * Presents a desktop folder as a photo library. folder() looks the location up afresh on each
 * call, and access is judged by whether the folder can be listed. chooseFolder writes the
 * preference, so the next folder() returns it. The static helpers list files by suffix, sort them
 * by date, and load them whole or as square thumbnails.
 */
#include "capture/PicturesLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "capture/PhotoCreationDate.h"
#include "platform/PreferencesStore.h"

namespace gurnbox {
namespace {

bool isReadableFolder(const QString& path)
{
    const QFileInfo info(path);
    // Listing a folder needs both read and execute permission; an empty path counts as unreadable.
    return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

const QSet<QString>& PicturesLibrary::pictureSuffixes()
{
    // Built once on first use from the formats of the loaded image plugins; later calls return the
    // same set.
    static const QSet<QString> suffixes = [] {
        QSet<QString> set;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            set.insert(QString::fromLatin1(format).toLower());
        // Vector drawings and icons are not photos.
        for (const char* skip : {"svg", "svgz", "ico", "cur", "icns", "xbm", "xpm", "pdf"})
            set.remove(QString::fromLatin1(skip));
        return set;
    }();
    return suffixes;
}

PicturesLibrary::PicturesLibrary(PreferencesStore& preferences) : preferences_(preferences) {}

QString PicturesLibrary::folder() const
{
    // A stored choice beats the environment variable, which beats the platform's Pictures
    // location.
    if (const QString chosen = preferences_.get(folderKey); !chosen.isEmpty())
        return chosen;
    if (const QString set = qEnvironmentVariable("GURNBOX_PICTURES"); !set.isEmpty())
        return set;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // ~/Pictures is used when the platform reports no Pictures location.
    return pictures.isEmpty() ? QDir::home().filePath("Pictures") : pictures;
}

bool PicturesLibrary::isAuthorized() const
{
    return isReadableFolder(folder());
}

bool PicturesLibrary::chooseFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The path is stored even when unreadable, so isAuthorized() stays false until the folder can
    // be read.
    preferences_.set(folderKey, QDir::cleanPath(path));
    return isAuthorized();
}

std::vector<PhotoAsset> PicturesLibrary::fetchAssets(const QString& folder)
{
    std::vector<PhotoAsset> assets;
    if (!isReadableFolder(folder))
        return assets;
    // Walks the whole tree below the folder, skipping files that cannot be read.
    QDirIterator it(folder, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Matching is case-insensitive, so IMG.JPG and img.jpg both count.
        if (pictureSuffixes().contains(it.fileInfo().suffix().toLower()))
            assets.push_back(PhotoAsset{path, photoCreationDate(path)});
    }
    // Equal dates fall back to path order, so the result does not depend on the order of the
    // directory walk.
    std::sort(assets.begin(), assets.end(), [](const PhotoAsset& a, const PhotoAsset& b) {
        if (a.creationDate != b.creationDate)
            return a.creationDate > b.creationDate;
        return a.path < b.path;
    });
    return assets;
}

Outcome<EffectImage> PicturesLibrary::fullImage(const QString& path)
{
    return EffectImage::load(path);
}

QImage PicturesLibrary::thumbnail(const QString& path, int side)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // A reader that cannot report its size without decoding gets no scaled size and decodes in
    // full.
    if (stored.isValid() && !stored.isEmpty()) {
        // Decode just big enough to cover the square (a JPEG decodes at a
        // fraction of its size, far faster than in full).
        const double cover = std::max(double(side) / stored.width(), double(side) / stored.height());
        // For a 4000x3000 photo and side 200, cover = max(0.05, 0.0667) = 0.0667, so the decode is
        // 267x200. A picture already no bigger than the square (cover ≥ 1) decodes as is and is
        // enlarged below.
        if (cover < 1)
            reader.setScaledSize(
                QSize(std::max(1, qRound(stored.width() * cover)), std::max(1, qRound(stored.height() * cover))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // The decoded size may still differ from the cover size, through rounding or a small source.
    // Scaling makes the shorter side equal `side`: 150x100 with side 200 becomes 300x200.
    const QSize filled = image.size().scaled(side, side, Qt::KeepAspectRatioByExpanding);
    if (filled != image.size())
        image = image.scaled(filled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Centres the crop: for 300x200 and side 200, the square starts at (50, 0).
    const QRect square((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    return image.copy(square);
}

} // namespace gurnbox
