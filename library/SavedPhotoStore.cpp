#include "library/SavedPhotoStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"

namespace gurnbox {

SavedPhotoStore::SavedPhotoStore(PreferencesStore& preferences, ImageFileStore files)
    : preferences_(preferences), files_(std::move(files))
{
}

SavedPhotoStore SavedPhotoStore::standard()
{
    return SavedPhotoStore(PreferencesStore::shared(), ImageFileStore::standard());
}

QList<PhotoModel> SavedPhotoStore::loadSavedPhotos() const
{
    return read().photos;
}

QList<CategorySection> SavedPhotoStore::savedPhotoSections() const
{
    return groupIntoSections(loadSavedPhotos());
}

bool SavedPhotoStore::addSavedPhoto(const PhotoModel& photo)
{
    StoredList stored = read();
    if (!stored.mayOverwrite)
        return false;
    stored.photos.prepend(photo);
    write(stored.photos);
    return true;
}

bool SavedPhotoStore::deleteSavedPhoto(const PhotoModel& photo)
{
    if (photo.image)
        files_.deleteImageFile(*photo.image);
    StoredList stored = read();
    const qsizetype match = indexOfSavedPhoto(stored.photos, photo);
    bool removed = false;
    if (match >= 0 && stored.mayOverwrite) {
        stored.photos.removeAt(match);
        write(stored.photos);
        removed = true;
    }
    NotificationCenter::shared().post(updatedNotification, QVariant::fromValue(photo));
    return removed;
}

SavedPhotoStore::StoredList SavedPhotoStore::read() const
{
    if (!preferences_.contains(preferencesKey))
        return {};
    const std::optional<QByteArray> bytes = preferences_.dataValue(preferencesKey);
    if (bytes) {
        if (auto photos = decodePhotoList(*bytes))
            return {std::move(*photos), true};
        return {{}, keepUnreadable(*bytes)};
    }
    // Not a data value at all: the preferences file itself is the only full
    // copy of what is there.
    QFile file(preferences_.filePath());
    return {{}, file.open(QIODevice::ReadOnly) && keepUnreadable(file.readAll())};
}

bool SavedPhotoStore::keepUnreadable(const QByteArray& bytes) const
{
    // Named by content: the same unreadable data is kept once, and different
    // unreadable data never replaces an earlier copy.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
    const QDir folder = QFileInfo(preferences_.filePath()).absoluteDir();
    const QString backup = folder.filePath(preferencesKey + u'-' + hash + QStringLiteral(".unreadable"));
    if (QFileInfo(backup).isFile())
        return true;
    if (!folder.mkpath(QStringLiteral(".")) || !writeFileAtomically(backup, bytes)) {
        logProblem(lcLibrary, QStringLiteral("Saved photos unreadable and not copied, left untouched: %1").arg(backup));
        return false;
    }
    logProblem(lcLibrary, QStringLiteral("Saved photos unreadable, kept a copy at %1").arg(backup));
    return true;
}

void SavedPhotoStore::write(const QList<PhotoModel>& photos)
{
    // The preferences store logs its own write failures.
    preferences_.setData(preferencesKey, encodePhotoList(photos));
}

} // namespace gurnbox
