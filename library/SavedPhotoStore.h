#pragma once
#include <QList>
#include <QString>

#include "library/CategorySection.h"
#include "library/ImageFileStore.h"
#include "library/PhotoModel.h"

namespace gurnbox {

class PreferencesStore;

// The library's record list: one JSON array, newest first, kept as a data
// value under "userSavedVideos" of the app's preferences, beside the picture
// files of an ImageFileStore.
//
// Stored data that cannot be read is never thrown away: before an add or a
// delete writes a fresh list over it, the stored bytes go, exactly as they
// were, into a copy of their own beside the preferences file (one log line
// says where). Every add and delete is one step under the data folder's
// lock, so saves from several processes at once all keep their records.
class SavedPhotoStore {
public:
    SavedPhotoStore(PreferencesStore& preferences, ImageFileStore files);
    // The app's store: PreferencesStore::shared() and the data folder's
    // documents folder.
    static SavedPhotoStore standard();

    static inline const QString updatedNotification = QStringLiteral("userEditedPhotosUpdated");

    // Empty when nothing is stored or the stored data cannot be decoded.
    QList<PhotoModel> loadSavedPhotos() const;
    // Puts the record first. False when unreadable stored data is in the way
    // and could not be copied aside.
    bool addSavedPhoto(const PhotoModel& photo);
    // Removes the record's picture file (and a clip's video), then the record, and posts
    // "userEditedPhotosUpdated" with the record as object, also when no
    // record matched. The record removed is the first one equal to the given
    // one, else the first with its id. False when nothing was removed.
    bool deleteSavedPhoto(const PhotoModel& photo);
    QList<CategorySection> savedPhotoSections() const;

    const ImageFileStore& files() const { return files_; }

private:
    struct StoredList {
        QList<PhotoModel> photos;
        // What is stored when it cannot be read as a list.
        std::optional<QByteArray> unreadable;
    };
    StoredList read() const;
    // Before a write: true when nothing unreadable is in the way or a copy
    // of it has been kept.
    bool mayOverwrite(const StoredList& stored) const;
    void write(const QList<PhotoModel>& photos);

    PreferencesStore& preferences_;
    ImageFileStore files_;
};

} // namespace gurnbox
