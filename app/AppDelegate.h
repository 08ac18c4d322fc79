#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/AlbumWriter.h"
#include "app/AppWindow.h"
#include "app/HapticManager.h"
#include "app/PictureFileDialog.h"
#include "app/RemoteConfig.h"
#include "app/ShareFolder.h"
#include "effects/CatalogRecords.h"
#include "styling/catalog/StyleCatalog.h"

namespace gurnbox {

class AiEditService;
class DailyReminder;
class EffectDisplayLists;
class FilterEngine;
class MainQueue;
class NotificationCenter;
class ParentViewController;
class PreferencesStore;
class SavedPhotoStore;
class StoreReview;
class ScreenSaverInhibitor;
struct DistorionFilter;
struct PhotoEffect;

// The pieces the application object hands its screens. The app uses the
// shared ones; tests bring a virtual clock and a preferences file of their
// own.
struct AppServices {
    MainQueue* queue = nullptr;
    PreferencesStore* preferences = nullptr;
    NotificationCenter* notifications = nullptr;
    SavedPhotoStore* library = nullptr;
    // The quota and the image-edit service; none means the app's own.
    AiEditService* aiEdits = nullptr;
    // The daily reminder the booth schedules (none: not scheduled).
    DailyReminder* reminder = nullptr;
    // Holds the screen saver off while the window is active (none: nothing held).
    ScreenSaverInhibitor* screenSaver = nullptr;
    static AppServices standard();
};

// The application object: launch sequence, root screen, the lists every
// screen reads, and the small platform pieces the screens share.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(AppServices services, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The launch sequence; returns true.
    bool didFinishLaunching();
    // Names of the launch steps in the order they ran.
    const QStringList& launchSteps() const { return launchSteps_; }

    // Onboarding on first run, else the main screen, in a fresh stack.
    void resetRootScreen();
    void replaceRootViewController(ParentViewController* screen, std::function<void()> completion = {});
    static constexpr double rootTransitionSeconds = 0.3;

    // Quick action installed whenever the app is about to leave the front.
    void applicationWillResignActive();
    void performQuickAction(const QString& type, const std::function<void(bool)>& completion);

    // A tapped notification: the daily reminder opens the booth as the root
    // of a fresh stack.
    void didReceiveNotificationResponse(const QString& category, const QJsonObject& userInfo);
    // The booth as the root of a new navigation stack.
    void showBoothAsRoot();
    // The one place that makes the booth screen (the root, or pushed from Explore).
    ParentViewController* makeBoothScreen();
    // What another process hands the running app (see AppInstanceChannel):
    // {"notification": {"category", "identifier", "userInfo"}}, {"action": type}
    // or {"activate": true}.
    void handleInstanceMessage(const QJsonObject& message);
    // The window came to the front or left it.
    void setAppInFront(bool inFront);

    AppWindow* window() const { return window_; }
    void setWindow(AppWindow* window) { window_ = window; }
    // The app runs in portrait on every window.
    const QString orientationLock = QStringLiteral("portrait");

    MainQueue& queue() const { return *services_.queue; }
    PreferencesStore& preferences() const { return *services_.preferences; }
    NotificationCenter& notifications() const { return *services_.notifications; }
    SavedPhotoStore& library() const { return *services_.library; }
    DailyReminder* reminder() const { return services_.reminder; }
    HapticManager& haptics() { return haptics_; }
    AlbumWriter& albumWriter() { return albumWriter_; }
    RemoteConfig& remoteConfig() { return remoteConfig_; }
    // Files handed to other programs; removed when the app object goes.
    ShareFolder& shareFolder() { return shareFolder_; }
    AiEditService& aiEdits() const;
    // The desktop's file chooser over the app's window, starting in the
    // photo library's folder: one picture, or (for the library itself) a
    // folder. `chosen` gets only a real choice, never after `context` has gone.
    void choosePicture(QObject* context, const QString& title, std::function<void(const QUrl&)> chosen);
    void choosePicturesFolder(QObject* context, const QString& title, std::function<void(const QUrl&)> chosen);
    PictureFileDialog& pictureDialog() { return pictureDialog_; }
    StoreReview& storeReview() { return *storeReview_; }

    // Launch-time lists.
    const std::vector<DistorionFilter>& arrDistortion() const;
    const std::vector<PhotoEffect>& arrEffect() const;
    // The catalogue records behind the two lists, in list order.
    std::vector<Distortion> distortionRecords() const;
    std::vector<FilterWrapper> colourFilterRecords() const;
    // The lists' two operations (make distortion entry, apply colour effect
    // by name); none before the launch step has built them.
    const EffectDisplayLists* displayLists() const { return displayLists_.get(); }
    // The same, for the one screen that changes their selection flags (the booth).
    EffectDisplayLists* displayLists() { return displayLists_.get(); }
    QStringList arrFaces() const;
    StyleCatalog& styleCatalog() { return catalog_; }
    const StyleCatalog& styleCatalog() const { return catalog_; }
    const std::vector<CategoryDataModelPtr>& arrAllAffirmations() const { return catalog_.arrAllAffirmations; }
    const QJsonObject& dictAllAffirmations() const { return catalog_.dictAllAffirmations; }
    std::vector<CategoryItemPtr> arrAllEffects() const;

protected:
    // Launch steps a test may replace (the real ones render every effect and
    // open the quota's document store).
    virtual void configureCloudServices();
    virtual void fetchRemoteConfiguration();
    virtual void loadStyleCatalog();
    virtual void buildDisplayLists();
    virtual void ensureUserRecord();
    void setDisplayLists(std::unique_ptr<EffectDisplayLists> lists);

private:
    void step(const QString& name, const std::function<void()>& body);

    AppServices services_;
    QPointer<AppWindow> window_;
    QPointer<ParentViewController> root_;
    HapticManager haptics_;
    AlbumWriter albumWriter_;
    RemoteConfig remoteConfig_;
    ShareFolder shareFolder_;
    PictureFileDialog pictureDialog_;
    std::unique_ptr<StoreReview> storeReview_;
    StyleCatalog catalog_;
    std::unique_ptr<EffectDisplayLists> displayLists_;
    QStringList launchSteps_;
    bool keepScreenAwake_ = false;
};

} // namespace gurnbox
