#pragma once
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

#include "app/AppDelegate.h"
#include "app/AppWindow.h"
#include "app/WindowPlacement.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

// Everything a running app is made of: the application object, the window
// it knows, the layout engine with the app's pictures, texts and fonts, and
// the window the layouts draw. The program, the screenshot tour and the
// end-to-end tests all start the app through this.
class AppHost {
public:
    // Fonts, texts and layout types are set up once per process.
    static void prepareProcess();

    AppHost(std::unique_ptr<AppDelegate> app, const DeviceProfile& device);
    ~AppHost();

    // Runs the launch sequence and opens the window; false when the layouts
    // cannot be loaded.
    bool launch();
    // The window comes back where the user left it, and its place is kept
    // in `preferences` as it changes (the program; not the tour or tests).
    // Call before launch.
    void rememberWindowIn(PreferencesStore& preferences) { placementPreferences_ = &preferences; }

    AppDelegate& app() { return *app_; }
    AppWindow& appWindow() { return appWindow_; }
    QQuickWindow* window() const { return window_; }
    QQmlApplicationEngine& engine() { return engine_; }

    // The layouts folder (from the resources).
    static QString layoutsFolder();
    // A visible item of the window by object name (the top-most match).
    QQuickItem* findVisibleItem(const QString& objectName) const;

private:
    void finishIncubation();

    std::unique_ptr<AppDelegate> app_;
    AppWindow appWindow_;
    QQmlApplicationEngine engine_;
    QPointer<QQuickWindow> window_;
    PreferencesStore* placementPreferences_ = nullptr;
    std::unique_ptr<WindowPlacement> placement_;
};

} // namespace gurnbox
