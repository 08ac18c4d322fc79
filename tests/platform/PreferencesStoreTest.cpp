/*
 * Exercises PreferencesStore against a JSON file in a temporary folder. Values must survive new
 * instances, and each unreadable file is set aside in a copy of its own with a log line. The file
 * is narrowed to owner-only access, and changes from two stores on one file merge instead of
 * overwriting. The preference key tests pin the typed keys to the file format. An old file must
 * read back through them, and writing through them must give that file byte for byte. Absent or
 * mistyped values must yield each key's fallback.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Log.h"
#include "platform/PreferencesStore.h"

using namespace gurnbox;

TEST(PreferencesStore, ValuesSurviveANewInstance)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    {
        PreferencesStore store(path);
        EXPECT_FALSE(store.boolValue("isOnBoardingScreenAppeared"));
        store.setBool("isOnBoardingScreenAppeared", true);
        store.setInt("Credits", 17);
        // The size 12 is given because the literal holds a NUL. Without it the bytes would stop
        // there and the 0xff byte would be lost.
        store.setData("userSavedVideos", QByteArray("[{\"id\":1}]\0\xff", 12));
    }
    PreferencesStore again(path);
    EXPECT_EQ(again.boolValue("isOnBoardingScreenAppeared"), true);
    EXPECT_EQ(again.intValue("Credits"), 17);
    EXPECT_EQ(again.dataValue("userSavedVideos"), QByteArray("[{\"id\":1}]\0\xff", 12));
    again.remove("Credits");
    // A store opened while again still lives no longer sees the key, so remove writes the file at
    // once.
    EXPECT_FALSE(PreferencesStore(path).contains("Credits"));
}

TEST(PreferencesStore, EveryUnreadableFileIsKeptAsideInACopyOfItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    auto corrupt = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    corrupt("{ this is not json");
    LogCapture log;
    PreferencesStore store(path);
    EXPECT_FALSE(store.contains("Credits"));
    EXPECT_TRUE(log.containsPrefix("Preferences unreadable, kept a copy at "));
    // Setting a value after a corrupt start writes a fresh file; the first copy stays beside it.
    store.setInt("Credits", 3);
    // A second corruption, met by the next change, never replaces the first copy.
    corrupt("[1, 2");
    // This write finds the file unreadable again, and it must set it aside as a second copy under
    // a new name.
    store.setInt("Credits", 4);
    EXPECT_EQ(PreferencesStore(path).intValue("Credits"), 4);

    QList<QByteArray> kept;
    for (const QString& name : QDir(dir.path()).entryList({"preferences.json-*.unreadable"}, QDir::Files)) {
        QFile copy(dir.filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        kept << copy.readAll();
    }
    // Sorted so the directory listing order does not matter: "[" sorts before "{" by byte value.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (QList<QByteArray>{"[1, 2", "{ this is not json"}));
}

TEST(PreferencesStore, OnlyItsOwnerMayReadTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    auto mode = [&] {
        // Qt's User bits describe the current user's access, which here repeats the owner bits.
        // They are masked out so only owner, group and other bits are compared.
        return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    PreferencesStore(path).setString("OpenAIAPIKey", "sk-secret");
    EXPECT_EQ(mode(), ownerOnly);
    // A file left readable by an older build is narrowed when it is read.
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Reading alone, with no write, must drop the group and other read bits.
    EXPECT_EQ(PreferencesStore(path).stringValue("OpenAIAPIKey"), "sk-secret");
    EXPECT_EQ(mode(), ownerOnly);
}

TEST(PreferencesStore, AChangeKeepsWhatAnotherWriterStoredMeanwhile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    // Two stores over one file stand for the app and the command line.
    PreferencesStore app(path);
    PreferencesStore command(path);
    command.setInt("Credits", 12);
    // The app's write must keep the Credits value that command stored after app was opened, so
    // each change starts from the file as it is now.
    app.setBool("isSoundEnable", true);
    (void)command.exclusive([&] { command.setInt("rateAppCount", command.intValue("rateAppCount").value_or(0) + 1); });
    (void)app.exclusive([&] { app.setInt("rateAppCount", app.intValue("rateAppCount").value_or(0) + 1); });

    PreferencesStore reread(path);
    EXPECT_EQ(reread.intValue("Credits"), 12);
    EXPECT_EQ(reread.boolValue("isSoundEnable"), true);
    EXPECT_EQ(reread.intValue("rateAppCount"), 2);
}

namespace {

// A preferences file as the store wrote it before its keys were typed: every
// key the product keeps, each with the JSON type it has always had.
const QByteArray fileWrittenBefore = R"({
    "Credits": 17,
    "OpenAIAPIKey": "sk-test",
    "boothCountdown": true,
    "isAgreeCloudPhotoProcessing": true,
    "isOnBoardingScreenAppeared": true,
    "isSoundEnable": false,
    "photoLibraryFolder": "/home/me/Pictures",
    "rateAppCount": 3,
    "ratingAlertShowCount": 4,
    "userSavedVideos": "data:base64,W3siaWQiOjF9XQ=="
}
)";

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PreferenceKeys, AFileWrittenBeforeReadsBackTheSameValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fileWrittenBefore);
    }
    // The typed keys map to the file's names as follows: imageEditKey reads OpenAIAPIKey,
    // ratingResultCount reads rateAppCount and ratingCaptureCount reads ratingAlertShowCount.
    const PreferencesStore store(path);
    EXPECT_EQ(store.get(preference::credits), 17);
    EXPECT_EQ(store.get(preference::imageEditKey), "sk-test");
    EXPECT_TRUE(store.get(preference::boothCountdown));
    EXPECT_TRUE(store.get(preference::cloudProcessingAgreed));
    EXPECT_TRUE(store.get(preference::onboardingSeen));
    // stored is used instead of get, since get would also give false for an absent key. stored
    // tells a stored false apart from no value.
    EXPECT_EQ(store.stored(preference::soundEnabled), false);
    EXPECT_EQ(store.get(preference::photoLibraryFolder), "/home/me/Pictures");
    EXPECT_EQ(store.get(preference::ratingResultCount), 3);
    EXPECT_EQ(store.get(preference::ratingCaptureCount), 4);
    // savedPhotos turns the data:base64 text back into the bytes it holds.
    EXPECT_EQ(store.get(preference::savedPhotos), R"([{"id":1}])");
}

TEST(PreferenceKeys, WritingThroughTheKeysWritesTheSameFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    PreferencesStore store(path);
    store.set(preference::credits, 17);
    store.set(preference::imageEditKey, "sk-test");
    store.set(preference::boothCountdown, true);
    store.set(preference::cloudProcessingAgreed, true);
    store.set(preference::onboardingSeen, true);
    store.set(preference::soundEnabled, false);
    store.set(preference::photoLibraryFolder, "/home/me/Pictures");
    store.set(preference::ratingResultCount, 3);
    store.set(preference::ratingCaptureCount, 4);
    store.set(preference::savedPhotos, R"([{"id":1}])");
    // Byte for byte: key order, four-space indent, the data:base64 form and the final newline must
    // all come out as in the old file.
    EXPECT_EQ(fileBytes(path), fileWrittenBefore);
}

TEST(PreferenceKeys, AbsentOrMistypedValuesReadAsTheKeysFallback)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    PreferencesStore store(path);
    EXPECT_FALSE(store.contains(preference::soundEnabled));
    // For an absent key, stored gives nullopt and get gives the key's fallback, false here.
    EXPECT_EQ(store.stored(preference::soundEnabled), std::nullopt);
    EXPECT_FALSE(store.get(preference::soundEnabled));

    store.setString("isSoundEnable", "yes");
    store.setString("ratingAlertShowCount", "many");
    store.setInt("photoLibraryFolder", 3);
    store.setString("userSavedVideos", "[]");
    // A value of the wrong JSON type counts as present for contains but not for stored.
    EXPECT_TRUE(store.contains(preference::soundEnabled));
    EXPECT_EQ(store.stored(preference::soundEnabled), std::nullopt);
    EXPECT_EQ(store.stored(preference::ratingCaptureCount), std::nullopt);
    // The mistyped count and folder read as the fallbacks 0 and the empty string.
    EXPECT_EQ(store.get(preference::ratingCaptureCount), 0);
    EXPECT_EQ(store.get(preference::photoLibraryFolder), "");
    EXPECT_EQ(store.stored(preference::savedPhotos), std::nullopt) << "data is kept as Base64 text";
}
