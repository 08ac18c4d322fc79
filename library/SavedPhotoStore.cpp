#include "library/SavedPhotoStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "platform/UnreadableCopy.h"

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
    bool added = false;
    preferences_.exclusive([&] {
        StoredList stored = read();
        if (!mayOverwrite(stored))
            return;
        stored.photos.prepend(photo);
        write(stored.photos);
        added = true;
    });
    return added;
}

bool SavedPhotoStore::deleteSavedPhoto(const PhotoModel& photo)
{
    if (photo.image)
        files_.deleteImageFile(*photo.image);
    if (photo.video)
        files_.deleteImageFile(*photo.video);
    bool removed = false;
    preferences_.exclusive([&] {
        StoredList stored = read();
        // Records made in the same second share an id; prefer the very record
        // given so that its neighbour keeps both its entry and its picture.
        auto match = std::find(stored.photos.begin(), stored.photos.end(), photo);
        if (match == stored.photos.end())
            match = std::find_if(stored.photos.begin(), stored.photos.end(),
                                 [&photo](const PhotoModel& p) { return p.id == photo.id; });
        if (match != stored.photos.end() && mayOverwrite(stored)) {
            stored.photos.erase(match);
            write(stored.photos);
            removed = true;
        }
    });
    NotificationCenter::shared().post(updatedNotification, QVariant::fromValue(photo));
    return removed;
}

SavedPhotoStore::StoredList SavedPhotoStore::read() const
{
    if (!preferences_.contains(preference::savedPhotos))
        return {};
    if (const std::optional<QByteArray> bytes = preferences_.stored(preference::savedPhotos))
        if (auto photos = decodePhotoList(*bytes))
            return {std::move(*photos), std::nullopt};
    return {{}, preferences_.storedBytes(preference::savedPhotos)};
}

bool SavedPhotoStore::mayOverwrite(const StoredList& stored) const
{
    if (!stored.unreadable)
        return true;
    const QString folder = QFileInfo(preferences_.filePath()).absolutePath();
    const auto copy = keepUnreadableCopy(folder, preference::savedPhotos.name, *stored.unreadable);
    if (!copy) {
        logProblem(lcLibrary,
                   QStringLiteral("Saved photos unreadable and not copied, left untouched in %1").arg(folder));
        return false;
    }
    logProblem(lcLibrary, QStringLiteral("Saved photos unreadable, kept a copy at %1").arg(*copy));
    return true;
}

void SavedPhotoStore::write(const QList<PhotoModel>& photos)
{
    // The preferences store logs its own write failures.
    preferences_.set(preference::savedPhotos, encodePhotoList(photos));
}

} // namespace gurnbox
