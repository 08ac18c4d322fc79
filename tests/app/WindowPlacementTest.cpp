// The remembered window: its place is written as it changes and comes back
// on the screens that exist.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"
#include "platform/PreferencesStore.h"

using namespace gurnbox;

TEST(WindowPlacementTest, ARememberedPlaceLandsOnAScreenThatExists)
{
    const QRect laptop(0, 0, 1280, 800);
    const QRect monitor(1280, 0, 1920, 1080);
    const QSize minimum(320, 480);
    struct Case {
        const char* name;
        QRect saved;
        QList<QRect> screens;
        QRect placed;
    };
    // The cases show how placing works. A window partly on a screen is pushed inside it: x = 1280
    // − 400 = 880. One whose screen is gone is centred on the laptop, (1280 − 800) / 2 = 240, and
    // keeps its y. Sizes are cut to the screen, so 844 becomes 800 and y becomes 0, and are raised
    // to the minimum.
    const Case cases[] = {
        {"where it was", {100, 50, 390, 844}, {laptop}, {100, 0, 390, 800}},
        {"on the second screen", {1500, 100, 800, 600}, {laptop, monitor}, {1500, 100, 800, 600}},
        {"the second screen is gone", {1500, 100, 800, 600}, {laptop}, {240, 100, 800, 600}},
        {"half off the right edge", {1100, 100, 400, 500}, {laptop}, {880, 100, 400, 500}},
        {"above the top", {10, -300, 400, 500}, {laptop}, {10, 0, 400, 500}},
        {"bigger than the screen", {0, 0, 3000, 2000}, {laptop}, {0, 0, 1280, 800}},
        {"smaller than the window may be", {0, 0, 100, 100}, {laptop}, {0, 0, 320, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::placedOnScreens(c.saved, c.screens, minimum), c.placed);
    }
    // With no screens at all there is nowhere to place the window, so nothing is returned.
    EXPECT_EQ(WindowPlacement::placedOnScreens({0, 0, 400, 400}, {}, minimum), std::nullopt);
}

TEST(WindowPlacementTest, OnlyFourWholeNumbersAreAGeometry)
{
    EXPECT_EQ(WindowPlacement::parseGeometry("10,-20,390,844"), QRect(10, -20, 390, 844));
    // Rejected here are empty text, three or five fields, a non-number, a zero width and a
    // negative height. Negative x and y are allowed, as the first line shows.
    for (const char* text : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4"})
        EXPECT_EQ(WindowPlacement::parseGeometry(text), std::nullopt) << text;
    EXPECT_EQ(WindowPlacement::formatGeometry({10, -20, 390, 844}), "10,-20,390,844");
}

TEST(WindowPlacementTest, ASizeWrittenAsItChangesComesBackOnTheNextStart)
{
    QTemporaryDir data;
    PreferencesStore preferences(data.filePath("preferences.json"));
    {
        QWindow window;
        window.resize(390, 844);
        WindowPlacement placement(preferences, window);
        placement.restoreAndShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(40, 30, 700, 500);
        // Written without the window closing: a killed app keeps it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return PreferencesStore(preferences.filePath()).stringValue("windowGeometry") == "40,30,700,500"; },
            3000));
    }
    {
        QWindow window;
        window.resize(390, 844);
        WindowPlacement placement(preferences, window);
        placement.restoreAndShow();
        // The second start puts back the exact rect written by the first.
        EXPECT_EQ(window.geometry(), QRect(40, 30, 700, 500));
        // Maximised, the window keeps the size to come back to.
        window.showMaximized();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return PreferencesStore(preferences.filePath()).boolValue("windowMaximized") == true; }, 3000));
        // The stored geometry stays the normal one while the window is maximised.
        EXPECT_EQ(preferences.stringValue("windowGeometry"), "40,30,700,500");
    }
    QWindow window;
    WindowPlacement placement(preferences, window);
    // This window is never resized, and it comes back maximised from the stored flag.
    placement.restoreAndShow();
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
}
