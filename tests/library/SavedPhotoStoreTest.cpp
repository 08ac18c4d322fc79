/*
 * Tests the saved-photo store, which keeps the library as text under the `userSavedVideos`
 * preferences key and pictures as files in Documents. Adds put the newest record first and reach
 * disk. Deletes remove the picture, then the record, and always post the record given. A stored
 * value that cannot be read loads as an empty list, and a byte-exact copy of it is set aside only
 * when the next add overwrites it. Picture names that resolve outside Documents are refused for
 * any file access, but the record is still removed.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "tests/library/LibraryFixture.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using gurnbox::test::photo;

namespace {

class SavedPhotoStoreTest : public test::LibraryFixture {
protected:
    // Every "userEditedPhotosUpdated" object posted while the test runs.
    QList<QVariant> posted;
    // Anchors the observer registered in SetUp.
    QObject observerOwner;

    void SetUp() override
    {
        LibraryFixture::SetUp();
        NotificationCenter::shared().addObserver(SavedPhotoStore::updatedNotification, &observerOwner,
                                                 [this](const QVariant& object) { posted.append(object); });
    }

    // A record with a real picture file, as the save screen makes it.
    PhotoModel savedPhoto(const QString& category, const QString& name)
    {
        // The file name comes from the clock and the name, and two saves in the same second still
        // get different files.
        const auto file = files.saveImageFile(EffectImage(test::solidImage(8, 8, Qt::red)), name);
        EXPECT_TRUE(file);
        // The id is the current clock second, so records saved without `++seconds` share it.
        PhotoModel p = photo(seconds, category, file);
        p.name = name;
        EXPECT_TRUE(store.addSavedPhoto(p));
        return p;
    }

    QStringList unreadableCopies() const
    {
        // Copies are written beside the preferences file, not inside Documents.
        return QDir(dir.path()).entryList({"userSavedVideos-*.unreadable"}, QDir::Files);
    }
};

} // namespace

TEST_F(SavedPhotoStoreTest, AddsNewestFirstAndKeepsItOnDisk)
{
    EXPECT_TRUE(store.loadSavedPhotos().isEmpty());
    const PhotoModel first = savedPhoto("Cartoon", "Pixar");
    ++seconds;
    const PhotoModel second = savedPhoto("Retro", "Disco");

    EXPECT_EQ(store.loadSavedPhotos(), (QList<PhotoModel>{second, first}));
    // A fresh PreferencesStore on the same path proves the list was written to disk, not only held
    // in memory.
    PreferencesStore reopened(preferencesPath());
    EXPECT_EQ(SavedPhotoStore(reopened, files).loadSavedPhotos(), (QList<PhotoModel>{second, first}));
    EXPECT_TRUE(posted.isEmpty()) << "adding announces nothing";
}

TEST_F(SavedPhotoStoreTest, DeleteRemovesFileThenRecordAndAnnouncesIt)
{
    const PhotoModel kept = savedPhoto("Cartoon", "Pixar");
    ++seconds;
    const PhotoModel gone = savedPhoto("Cartoon", "Anime");

    LogCapture log;
    EXPECT_EQ(deletion(store.deleteSavedPhoto(gone)), "deleted");
    EXPECT_FALSE(QFileInfo::exists(document(*gone.image)));
    EXPECT_TRUE(QFileInfo::exists(document(*kept.image)));
    EXPECT_TRUE(log.contains("🗑️ Deleted image from disk: " + *gone.image));
    EXPECT_EQ(store.loadSavedPhotos(), QList<PhotoModel>{kept});
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.front().value<PhotoModel>(), gone);
}

TEST_F(SavedPhotoStoreTest, SameSecondRecords)
{
    // Two results stored within one second share an id.
    const PhotoModel older = savedPhoto("Cartoon", "Pixar");
    const PhotoModel newer = savedPhoto("Cartoon", "Pixar");
    ASSERT_EQ(older.id, newer.id);
    ASSERT_NE(older.image, newer.image) << "the second picture must not replace the first";

    // Deleting the older one removes that record, and the newer keeps its picture.
    EXPECT_EQ(deletion(store.deleteSavedPhoto(older)), "deleted");
    EXPECT_EQ(store.loadSavedPhotos(), QList<PhotoModel>{newer});
    EXPECT_TRUE(QFileInfo::exists(document(*newer.image)));

    // A record known by its id only removes the first with that id.
    const PhotoModel third = savedPhoto("Retro", "Disco");
    // Trace: the list is `[third, newer]` with equal ids; an id-only record removes the first
    // match, `third`. Since it names no image, `third`'s file is left in place.
    EXPECT_EQ(deletion(store.deleteSavedPhoto(photo(seconds, std::nullopt))), "deleted");
    EXPECT_EQ(store.loadSavedPhotos(), QList<PhotoModel>{newer});
    EXPECT_TRUE(QFileInfo::exists(document(*third.image))) << "no image named, no file touched";
}

TEST_F(SavedPhotoStoreTest, AnnouncesEvenWithoutAMatch)
{
    const PhotoModel kept = savedPhoto("Cartoon", "Pixar");
    struct Case {
        const char* what;
        PhotoModel record;
    };
    // Deleting an unknown record returns "no match" yet still posts it, and a named file that does
    // not exist causes no failure.
    const Case cases[] = {
        {"unknown id", photo(1, QString("Cartoon"))},
        {"unknown id, missing file", photo(2, QString("Cartoon"), QString("2_gone.jpg"))},
    };
    for (const auto& c : cases) {
        posted.clear();
        EXPECT_EQ(deletion(store.deleteSavedPhoto(c.record)), "no match") << c.what;
        ASSERT_EQ(posted.size(), 1) << c.what;
        EXPECT_EQ(posted.front().value<PhotoModel>(), c.record) << c.what;
        EXPECT_EQ(store.loadSavedPhotos(), QList<PhotoModel>{kept}) << c.what;
    }
}

TEST_F(SavedPhotoStoreTest, RecordWithMissingFileListsAndDeletes)
{
    const PhotoModel p = savedPhoto("Cartoon", "Pixar");
    // With the picture gone, the record still lists under its category.
    ASSERT_TRUE(QFile::remove(document(*p.image)));
    EXPECT_EQ(store.savedPhotoSections(), (QList<CategorySection>{{"Cartoon", {p}}}));

    LogCapture log;
    // A failed file removal is logged, but the record is still removed and announced.
    EXPECT_EQ(deletion(store.deleteSavedPhoto(p)), "deleted");
    EXPECT_TRUE(log.containsPrefix("❌ Failed to delete image: "));
    EXPECT_TRUE(store.loadSavedPhotos().isEmpty());
    EXPECT_EQ(posted.size(), 1);
}

TEST_F(SavedPhotoStoreTest, UnreadableDataIsKeptAsideExactlyBeforeItIsOverwritten)
{
    const QString validList = "data:base64," + QString::fromLatin1(QByteArray(R"([{"id":1}])").toBase64());
    struct Case {
        const char* what;
        QString stored; // the text kept under the key
    };
    const Case cases[] = {
        {"not JSON", "data:base64," + QString::fromLatin1(QByteArray("\x89garbage").toBase64())},
        {"one bad record", "data:base64," + QString::fromLatin1(QByteArray(R"([{"id":1},{"name":"x"}])").toBase64())},
        {"an object", "data:base64," + QString::fromLatin1(QByteArray(R"({"id":1})").toBase64())},
        {"not a data value", R"([{"id":1}])"},
        // A lenient decoder skips the stray character and reads on.
        {"a stray character in the Base64", validList.left(16) + "!" + validList.mid(16)},
        {"a line break in the Base64", validList.left(16) + "\n" + validList.mid(16)},
    };
    for (const auto& c : cases) {
        // Clears copies from earlier cases so each case counts only its own.
        for (const QString& old : unreadableCopies())
            QFile::remove(dir.filePath(old));
        preferences->setString("userSavedVideos", c.stored);

        LogCapture log;
        // Loading unreadable data gives an empty list and writes nothing; the copy is made only
        // when an add is about to overwrite the key.
        EXPECT_TRUE(store.loadSavedPhotos().isEmpty()) << c.what;
        EXPECT_TRUE(unreadableCopies().isEmpty()) << c.what << ": reading alone writes nothing";

        EXPECT_TRUE(store.addSavedPhoto(photo(5, QString("Retro"))));
        // The add succeeds and sets exactly one copy aside, holding the old text unchanged and
        // logged with its path.
        ASSERT_EQ(unreadableCopies().size(), 1) << c.what;
        const QString copy = dir.filePath(unreadableCopies().front());
        EXPECT_EQ(readFile(copy), c.stored.toUtf8()) << c.what << ": kept byte for byte";
        EXPECT_EQ(log.lines(), QStringList{"Saved photos unreadable, kept a copy at " + copy}) << c.what;
        EXPECT_EQ(store.loadSavedPhotos(), QList<PhotoModel>{photo(5, QString("Retro"))}) << c.what;

        // The fresh list is readable: the next add keeps no further copy.
        EXPECT_TRUE(store.addSavedPhoto(photo(6, QString("Retro"))));
        EXPECT_EQ(unreadableCopies().size(), 1) << c.what;
    }
}

TEST_F(SavedPhotoStoreTest, EveryCorruptionKeepsACopyOfItsOwn)
{
    // Two different corruptions, each overwritten by an add, must leave two separate copies rather
    // than one replacing the other.
    const QStringList corruptions{"data:base64,!!!!", "data:base64,????"};
    for (const QString& corrupt : corruptions) {
        preferences->setString("userSavedVideos", corrupt);
        EXPECT_TRUE(store.addSavedPhoto(photo(5, QString("Retro"))));
    }
    QList<QByteArray> kept;
    for (const QString& copy : unreadableCopies())
        kept << readFile(dir.filePath(copy));
    // Sorted by content, because the copy names do not fix which text comes first.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (QList<QByteArray>{"data:base64,!!!!", "data:base64,????"}));
}

TEST_F(SavedPhotoStoreTest, StoredImageNamesNeverLeaveTheDocumentsFolder)
{
    // Something valuable beside and above the documents folder.
    writeFile(dir.filePath("victim.jpg"), "keep me");
    // Covers parent-relative names, `.` and `..`, an empty name, absolute paths, a climb through a
    // subfolder and a backslash separator.
    const QString outside[] = {
        "../victim.jpg",        "../../victim.jpg", "..", ".", "", "/etc/passwd", dir.filePath("victim.jpg"),
        "sub/../../victim.jpg", "..\\victim.jpg",
    };
    for (const QString& image : outside) {
        const PhotoModel p = photo(77, QString("Cartoon"), image);
        ASSERT_TRUE(store.addSavedPhoto(p));
        LogCapture log;
        // No path is returned for any of these names, so the delete cannot touch a file outside
        // Documents.
        EXPECT_FALSE(files.imageFilePath(image)) << image.toStdString();
        EXPECT_EQ(deletion(store.deleteSavedPhoto(p)), "deleted")
            << "the record itself still goes: " << image.toStdString();
        EXPECT_TRUE(log.contains("Refused picture outside the documents folder: " + image)) << image.toStdString();
        EXPECT_EQ(readFile(dir.filePath("victim.jpg")), "keep me") << image.toStdString();
        EXPECT_TRUE(store.loadSavedPhotos().isEmpty());
    }
    // The absolute path outside the data folder must still exist afterwards.
    EXPECT_TRUE(QFileInfo::exists("/etc/passwd"));
}
