#include <gtest/gtest.h>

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

TEST(PreferencesStore, UnreadableFileIsKeptAsideNotOverwrittenSilently)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{ this is not json");
    file.close();
    LogCapture log;
    PreferencesStore store(path);
    EXPECT_FALSE(store.contains("Credits"));
    EXPECT_TRUE(log.containsPrefix("Preferences unreadable, kept a copy at "));
    QFile backup(path + ".unreadable");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("{ this is not json"));
}
