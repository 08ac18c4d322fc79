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
        store.setData("userSavedVideos", QByteArray("[{\"id\":1}]\0\xff", 12));
    }
    PreferencesStore again(path);
    EXPECT_EQ(again.boolValue("isOnBoardingScreenAppeared"), true);
    EXPECT_EQ(again.intValue("Credits"), 17);
    EXPECT_EQ(again.dataValue("userSavedVideos"), QByteArray("[{\"id\":1}]\0\xff", 12));
    again.remove("Credits");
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
    store.setInt("Credits", 3);
    // A second corruption, met by the next change, never replaces the first copy.
    corrupt("[1, 2");
    store.setInt("Credits", 4);
    EXPECT_EQ(PreferencesStore(path).intValue("Credits"), 4);

    QList<QByteArray> kept;
    for (const QString& name : QDir(dir.path()).entryList({"preferences.json-*.unreadable"}, QDir::Files)) {
        QFile copy(dir.filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        kept << copy.readAll();
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (QList<QByteArray>{"[1, 2", "{ this is not json"}));
}

TEST(PreferencesStore, OnlyItsOwnerMayReadTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    auto mode = [&] {
        return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    PreferencesStore(path).setString("OpenAIAPIKey", "sk-secret");
    EXPECT_EQ(mode(), ownerOnly);
    // A file left readable by an older build is narrowed when it is read.
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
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
    app.setBool("isSoundEnable", true);
    command.exclusive([&] { command.setInt("rateAppCount", command.intValue("rateAppCount").value_or(0) + 1); });
    app.exclusive([&] { app.setInt("rateAppCount", app.intValue("rateAppCount").value_or(0) + 1); });

    PreferencesStore reread(path);
    EXPECT_EQ(reread.intValue("Credits"), 12);
    EXPECT_EQ(reread.boolValue("isSoundEnable"), true);
    EXPECT_EQ(reread.intValue("rateAppCount"), 2);
}
