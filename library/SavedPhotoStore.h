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
// Stored data that cannot be read is never thrown away: the first time it is
// met a copy goes beside the preferences file (one log line says where), and
// only then may an add or a delete write a fresh list over it.
class SavedPhotoStore {
public:
    SavedPhotoStore(PreferencesStore& preferences, ImageFileStore files);
    // The app's store: PreferencesStore::shared() and the data folder's
    // documents folder.
    static SavedPhotoStore standard();

    static inline const QString preferencesKey = QStringLiteral("userSavedVideos");
    static inline const QString updatedNotification = QStringLiteral("userEditedPhotosUpdated");

    // Empty when nothing is stored or the stored data cannot be decoded.
    QList<PhotoModel> loadSavedPhotos() const;
    // Puts the record first. False when unreadable stored data is in the way
    // and could not be copied aside.
    bool addSavedPhoto(const PhotoModel& photo);
    // Removes the record's picture file, then the record, and posts
    // "userEditedPhotosUpdated" with the record as object, also when no
    // record matched. The record removed is the first one equal to the given
    // one, else the first with its id. False when nothing was removed.
    bool deleteSavedPhoto(const PhotoModel& photo);
    QList<CategorySection> savedPhotoSections() const;

    const ImageFileStore& files() const { return files_; }

private:
    struct StoredList {
        QList<PhotoModel> photos;
        // False when unreadable data is there and no copy of it could be kept.
        bool mayOverwrite = true;
    };
    StoredList read() const;
    bool keepUnreadable(const QByteArray& bytes) const;
    void write(const QList<PhotoModel>& photos);

    PreferencesStore& preferences_;
    ImageFileStore files_;
};

} // namespace gurnbox
