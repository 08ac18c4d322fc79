/*
 * Keeps the library's record list in the preferences in step with its picture files. Each change
 * runs inside preferences_.exclusive, where it first calls reconcile to settle what a killed
 * change left. It then reads the list, checks through mayOverwrite that unreadable data has been
 * copied aside, and only then touches files and the list. read gives either the decoded records or
 * the raw bytes of data that does not decode; write encodes the whole list and replaces the stored
 * value.
 */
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
    const Outcome<void> locked = preferences_.exclusive([&] {
        reconcile();
        StoredList stored = read();
        // When unreadable data could not be copied aside, added stays false and the stored data is
        // left as it was.
        if (!mayOverwrite(stored))
            return;
        stored.photos.prepend(photo);
        added = write(stored.photos).ok();
    });
    return locked && added;
}

namespace {

Failure unreadableInTheWay(const PreferencesStore& preferences)
{
    return Failure(QStringLiteral("the library's records in %1 cannot be read and could not be kept aside")
                       .arg(preferences.filePath()));
}

} // namespace

Outcome<PhotoModel> SavedPhotoStore::savePhoto(const EffectImage& picture, PhotoModel record)
{
    // The picture is encoded before the lock is taken, so a picture that cannot be encoded fails
    // before any file or record is touched, and the lock is not held while encoding.
    const QByteArray jpeg = picture.encoded("jpg", 0.9);
    if (jpeg.isEmpty())
        return Failure(QStringLiteral("cannot encode the picture as JPEG"));
    const QString stem = files_.fileStem(record.name.value_or(QString()));
    // Every branch of the locked step sets this.
    Outcome<PhotoModel> saved = Failure(QString());
    const Outcome<void> locked = preferences_.exclusive([&] {
        reconcile();
        StoredList stored = read();
        if (!mayOverwrite(stored)) {
            saved = unreadableInTheWay(preferences_);
            return;
        }
        // Names held by records count as taken even when no file has them: with a record naming
        // "100_Comic.jpg", a save in that second with style Comic gets "100_Comic_2.jpg".
        QStringList taken;
        for (const PhotoModel& photo : stored.photos)
            if (photo.image)
                taken << *photo.image;
        const std::optional<QString> name = files_.freeFileName(stem, taken);
        if (!name) {
            saved = Failure(QStringLiteral("no free name for %1 in %2").arg(stem, files_.documentsPath()));
            return;
        }
        // The picture waits whole beside its name; the record follows; only
        // then does the picture take its name. A killed save leaves a waiting
        // picture the next lock holder settles.
        if (const Outcome<void> staged = files_.stageImageFile(jpeg, *name); !staged) {
            saved = staged.failure();
            return;
        }
        record.image = *name;
        const QList<PhotoModel> before = stored.photos;
        stored.photos.prepend(record);
        // If the list cannot be written, the waiting picture is removed and the stored list stays
        // as it was.
        if (const Outcome<void> written = write(stored.photos); !written) {
            files_.discardWaitingFile(ImageFileStore::savingPrefix, *name);
            saved = written.failure();
            return;
        }
        if (const Outcome<void> published = files_.publishStagedFile(*name); !published) {
            // The old list goes back first, and the waiting picture is removed only when that
            // succeeds. If it fails, the record and the waiting picture stay together, and the
            // next reconcile finds the record and publishes the picture.
            if (write(before))
                files_.discardWaitingFile(ImageFileStore::savingPrefix, *name);
            saved = published.failure();
            return;
        }
        saved = record;
    });
    if (!locked)
        return locked.failure();
    return saved;
}

Outcome<bool> SavedPhotoStore::deleteSavedPhoto(const PhotoModel& photo)
{
    // Stays false when no record matches, which is not a failure.
    Outcome<bool> removed = false;
    const Outcome<void> locked = preferences_.exclusive([&] {
        reconcile();
        StoredList stored = read();
        // Records made in the same second share an id; prefer the very record
        // given so that its neighbour keeps both its entry and its picture.
        auto match = std::find(stored.photos.begin(), stored.photos.end(), photo);
        // Example: records with id 100 are named "A" then "B"; a given record whose name was
        // changed matches neither exactly, so "A", the first with id 100, is removed.
        if (match == stored.photos.end())
            match = std::find_if(stored.photos.begin(), stored.photos.end(),
                                 [&photo](const PhotoModel& p) { return p.id == photo.id; });
        if (match == stored.photos.end())
            return;
        if (!mayOverwrite(stored)) {
            removed = unreadableInTheWay(preferences_);
            return;
        }
        // The picture the given record names, as the save screen knows it.
        const std::optional<QString> image = photo.image;
        // The picture leaves its name first, so that a failure to delete it
        // changes nothing; it goes for good once the record is gone.
        const Outcome<bool> setAside = image ? files_.setAsideForDeletion(*image) : Outcome<bool>(false);
        if (!setAside) {
            removed = setAside.failure();
            return;
        }
        stored.photos.erase(match);
        if (const Outcome<void> written = write(stored.photos); !written) {
            // The picture goes back under its name, so the kept record still points at it.
            if (*setAside)
                (void)files_.restoreSetAside(*image);
            removed = written.failure();
            return;
        }
        if (*setAside) {
            files_.discardWaitingFile(ImageFileStore::deletingPrefix, *image);
            logLine(lcLibrary, QStringLiteral("🗑️ Deleted image from disk: %1").arg(*image));
        }
        // A clip's video goes with its record; left behind, it would only
        // take room, never show.
        if (photo.video)
            files_.deleteImageFile(*photo.video);
        removed = true;
    });
    // Posted once exclusive returns, also after a failure or when no record matched.
    NotificationCenter::shared().post(updatedNotification, QVariant::fromValue(photo));
    if (!locked)
        return locked.failure();
    return removed;
}

void SavedPhotoStore::reconcile()
{
    const QStringList saving = files_.waitingFiles(ImageFileStore::savingPrefix);
    const QStringList deleting = files_.waitingFiles(ImageFileStore::deletingPrefix);
    if (saving.isEmpty() && deleting.isEmpty())
        return;
    StoredList stored = read();
    // With an unreadable list no record can be checked, so the waiting files are left for a later
    // call.
    if (stored.unreadable)
        return;
    for (const QString& name : saving) {
        const bool recorded = std::any_of(stored.photos.begin(), stored.photos.end(),
                                          [&name](const PhotoModel& p) { return p.image == name; });
        // A waiting picture whose name a record holds got past the record write, so it is
        // published. One without a record is removed, as if the save never happened.
        if (recorded && files_.publishStagedFile(name)) {
            logProblem(lcLibrary, QStringLiteral("Finished an interrupted save of %1").arg(name));
            continue;
        }
        logProblem(lcLibrary, QStringLiteral("Removed the picture of an interrupted save: %1").arg(name));
        files_.discardWaitingFile(ImageFileStore::savingPrefix, name);
    }
    if (deleting.isEmpty())
        return;
    const qsizetype before = stored.photos.size();
    // Records naming a picture set aside for deletion are dropped, which finishes the delete.
    stored.photos.removeIf([&deleting](const PhotoModel& p) { return p.image && deleting.contains(*p.image); });
    // When the shortened list cannot be written, the set-aside pictures stay, so a later call
    // tries again and no record loses its picture.
    if (stored.photos.size() != before && !write(stored.photos))
        return;
    for (const QString& name : deleting) {
        logProblem(lcLibrary, QStringLiteral("Finished an interrupted delete of %1").arg(name));
        files_.discardWaitingFile(ImageFileStore::deletingPrefix, name);
    }
}

SavedPhotoStore::StoredList SavedPhotoStore::read() const
{
    if (!preferences_.contains(preference::savedPhotos))
        return {};
    if (const std::optional<QByteArray> bytes = preferences_.stored(preference::savedPhotos))
        if (auto photos = decodePhotoList(*bytes))
            return {std::move(*photos), std::nullopt};
    // Anything stored that does not decode, including bytes that stored() does not return, comes
    // back raw as unreadable with no records.
    return {{}, preferences_.storedBytes(preference::savedPhotos)};
}

bool SavedPhotoStore::mayOverwrite(const StoredList& stored) const
{
    if (!stored.unreadable)
        return true;
    const QString folder = QFileInfo(preferences_.filePath()).absolutePath();
    // The bytes are copied unchanged beside the preferences file, and a write may replace them
    // only once that copy exists.
    const auto copy = keepUnreadableCopy(folder, preference::savedPhotos.name, *stored.unreadable);
    if (!copy) {
        logProblem(lcLibrary,
                   QStringLiteral("Saved photos unreadable and not copied, left untouched in %1").arg(folder));
        return false;
    }
    logProblem(lcLibrary, QStringLiteral("Saved photos unreadable, kept a copy at %1").arg(*copy));
    return true;
}

Outcome<void> SavedPhotoStore::write(const QList<PhotoModel>& photos)
{
    if (const Outcome<void> written = preferences_.writeData(preference::savedPhotos.name, encodePhotoList(photos));
        !written)
        return Failure(QStringLiteral("cannot write the library's records to %1: %2")
                           .arg(preferences_.filePath(), written.error()));
    return {};
}

} // namespace gurnbox
