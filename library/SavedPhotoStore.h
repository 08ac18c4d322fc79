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
// lock, taken before a picture or a record is touched, so saves from several
// processes at once all keep their records, and a picture and its record
// change together or not at all.
//
// A save or a delete that was killed halfway is settled by the next one to
// take the lock: a picture whose record was written is put under its name,
// one without a record is removed; a picture set aside for deletion goes,
// and its record with it. Pictures the library never wrote (booth captures)
// are left alone.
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
    // and could not be copied aside, or the list could not be written.
    bool addSavedPhoto(const PhotoModel& photo);
    // Writes the picture as a JPEG named after the record's style (as
    // ImageFileStore::saveImageFile names it) and puts the record, pointing
    // at it, first: both or neither. The failure names what could not be
    // written.
    Outcome<PhotoModel> savePhoto(const EffectImage& picture, PhotoModel record);
    // Removes the record's picture file (and a clip's video) and the record,
    // both or neither,
    // and posts "userEditedPhotosUpdated" with the record as object, also
    // when no record matched. The record removed is the first one equal to
    // the given one, else the first with its id. False when no record
    // matched; a failure names what could not be changed.
    Outcome<bool> deleteSavedPhoto(const PhotoModel& photo);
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
    Outcome<void> write(const QList<PhotoModel>& photos);
    // Settles what a killed save or delete left; under the lock.
    void reconcile();

    PreferencesStore& preferences_;
    ImageFileStore files_;
};

} // namespace gurnbox
