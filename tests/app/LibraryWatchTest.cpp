// The app open on a data folder while the command line saves to its library
// and changes other preferences: the library screens hear of the save, and
// of nothing else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "app/LibraryWatch.h"
#include "library/SavedPhotoStore.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

TEST(LibraryWatch, ASaveFromTheCommandLineReachesTheOpenLibrary)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    PreferencesStore preferences(data + "/preferences.json");
    preferences.setBool("isOnBoardingScreenAppeared", true);
    NotificationCenter notifications;
    int heard = 0;
    notifications.addObserver(SavedPhotoStore::updatedNotification, [&](const QVariant&) { ++heard; });
    LibraryWatch watch(preferences, notifications);

    const QString face = dir.filePath("face.png");
    ASSERT_TRUE(test::gradientImage(60, 80).save(face));
    const auto saved =
        test::runCli({"--data", data, "apply", "--effect", "Swirl", "--save", face, "-o", dir.filePath("out.png")});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard > 0; }, 5000));
    // Read again: the app's own store holds the new record.
    EXPECT_EQ(preferences.stored(preference::savedPhotos).has_value(), true);
    EXPECT_EQ(SavedPhotoStore(preferences, ImageFileStore(dir.filePath("data/Documents"))).loadSavedPhotos().size(), 1);

    // Another preference changed elsewhere is read, but the library is not
    // told of it.
    const int before = heard;
    PreferencesStore(data + "/preferences.json").setBool("soundOn", true);
    QTest::qWait(800);
    EXPECT_EQ(heard, before);
    EXPECT_EQ(preferences.boolValue("soundOn"), true);
}
