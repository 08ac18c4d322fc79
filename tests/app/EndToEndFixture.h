/*
 * SetUp only makes the preferences file and photo library in the temporary folder; start must run
 * before any other helper, since they all go through host. start wraps a delegate (TestAppDelegate
 * on the shared queue and notification centre by default) in an AppHost, launches it and waits for
 * the window to be exposed. visibleItems walks the scene to find items, waitFor and waitForName
 * poll it, tap clicks an item's centre, and top and waitForScreen cast the top-most screen.
 */
#pragma once
// The real window, drawn offscreen, driven by synthesized taps.
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "tests/app/AppTestFixture.h"

namespace gurnbox::testing {

class EndToEndFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        preferences = std::make_unique<PreferencesStore>(dir.filePath("preferences.json"));
        library = std::make_unique<SavedPhotoStore>(*preferences, ImageFileStore(dir.filePath("Documents")));
    }
    void TearDown() override { host.reset(); }

    AppServices services(AiEditService* aiEdits = nullptr)
    {
        // aiEdits is null unless a test passes a service.
        return AppServices{&MainQueue::shared(), preferences.get(), &NotificationCenter::shared(), library.get(),
                           aiEdits};
    }
    void start(std::unique_ptr<AppDelegate> app = {}, const DeviceProfile& device = DeviceProfile::defaultPhone())
    {
        // The old host is destroyed before the new one is built, so calling start twice leaves one
        // app at a time.
        host.reset();
        if (!app)
            app = std::make_unique<TestAppDelegate>(services());
        host = std::make_unique<AppHost>(std::move(app), device);
        ASSERT_TRUE(host->launch());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->window()));
    }

    // Every visible item matching, in drawing order.
    QList<QQuickItem*> visibleItems(const std::function<bool(QQuickItem*)>& match) const
    {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // A hidden or fully transparent item is skipped together with its whole subtree.
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            // Only what a finger could reach: the centre inside the window.
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (match(item) && QRectF(0, 0, host->window()->width(), host->window()->height()).contains(centre))
                found << item;
            // Parent before children, with children in childItems order, so later entries are
            // drawn above earlier ones.
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(host->window()->contentItem());
        return found;
    }
    QQuickItem* waitFor(const std::function<bool(QQuickItem*)>& match, int timeoutMs = 5000)
    {
        QQuickItem* item = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                const auto all = visibleItems(match);
                // The last match is the one drawn on top, for example an alert over the screen
                // under it.
                item = all.isEmpty() ? nullptr : all.last();
                return item != nullptr;
            },
            timeoutMs);
        // Null when nothing matched before the timeout; tap then fails its assertion.
        return item;
    }
    QQuickItem* waitForName(const QString& name, int timeoutMs = 5000)
    {
        return waitFor([&](QQuickItem* item) { return item->objectName() == name; }, timeoutMs);
    }
    void tap(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The centre is rounded to whole pixels for the click.
        QTest::mouseClick(host->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    template <class T>
    T* top()
    {
        // Null when the top-most screen is not a T.
        return qobject_cast<T*>(topMostScreen(host->appWindow().rootViewController()));
    }
    template <class T>
    T* waitForScreen(int timeoutMs = 5000)
    {
        (void)QTest::qWaitFor([&] { return top<T>() != nullptr; }, timeoutMs);
        return top<T>();
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<SavedPhotoStore> library;
    std::unique_ptr<AppHost> host;
};

} // namespace gurnbox::testing
