/*
 * The application object. It runs the launch steps in a fixed order and records their names,
 * builds and swaps the root screen, and answers quick actions, tapped notifications and messages
 * from other instances. It also serves the launch-time effect lists and catalogue to the screens.
 * Queue, preferences, notifications and library come from AppServices. For the real app those are
 * process-wide objects; tests may pass their own.
 */
#include "app/AppDelegate.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/AppImageProvider.h"
#include "app/AppWindow.h"
#include "app/CloudServices.h"
#include "app/KeyboardAvoidance.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/QuickActions.h"
#include "app/StoreReview.h"
#include "app/screens/HoldUpVC.h"
#include "app/screens/HomeVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/OnboardingVC.h"
#include "capture/PicturesLibrary.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/engine/PreviewCache.h"
#include "effects/gpu/GpuContext.h"
#include "library/SavedPhotoStore.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PictureSizeLimit.h"
#include "platform/PreferencesStore.h"
#include "platform/ScreenSaverInhibitor.h"
#include "reminders/DailyReminder.h"
#include "reminders/StandardReminder.h"
#include "styling/AiEditService.h"
#include "styling/quota/CreditManager.h"

namespace gurnbox {

namespace {
// These empty lists let the accessors return a reference before the display lists have been built.
const std::vector<DistorionFilter> noDistortions;
const std::vector<PhotoEffect> noEffects;
} // namespace

AppServices AppServices::standard()
{
    // The photo store is built once per process and shared by every call to standard().
    static SavedPhotoStore library = SavedPhotoStore::standard();
    // Bus users live as long as the process: the bus itself goes away with
    // the application object, before any static would. The screen saver
    // service lets go of a hold when its owner leaves the bus.
    static auto* reminder = new StandardReminder;
    static auto* screenSaver = new ScreenSaverInhibitor;
    // The fields are filled in declaration order. aiEdits stays null, so aiEdits() falls back to
    // AiEditService::standard().
    AppServices services{&MainQueue::shared(), &PreferencesStore::shared(), &NotificationCenter::shared(), &library};
    services.reminder = &reminder->reminder;
    services.screenSaver = screenSaver;
    return services;
}

AppDelegate::AppDelegate(AppServices services, QObject* parent)
    : QObject(parent), services_(services), storeReview_(std::make_unique<StoreReview>(*this))
{
}

AiEditService& AppDelegate::aiEdits() const
{
    // A null service in AppServices means the app-wide standard one is used.
    return services_.aiEdits ? *services_.aiEdits : AiEditService::standard();
}

AppDelegate::~AppDelegate()
{
    // root_ is a QPointer, so a root screen that is already gone leaves a null here and nothing is
    // deleted.
    delete root_.data();
}

void AppDelegate::step(const QString& name, const std::function<void()>& body)
{
    // The name is appended before the body runs, so launchSteps() lists a step even if its body
    // never finishes.
    launchSteps_.append(name);
    body();
}

bool AppDelegate::didFinishLaunching()
{
    // The screen saver is held off from now on whenever the window is active.
    step("idleTimer", [this] { keepScreenAwake_ = true; });
    step("cloudServices", [this] { configureCloudServices(); });
    // Bar buttons ask for "SFProRounded-Semibold" 18; the font rule gives the
    // system font where it is not installed.
    step("barButtonAppearance", [] {});
    step("keyboardAvoidance", [] { KeyboardAvoidance::shared().enable(false); });
    step("notificationDelegate", [] {});
    // The root is set before the catalogue and lists exist. replaceRootViewController puts off
    // loading the views to a later queue turn, after those steps have run.
    step("resetRootScreen", [this] { resetRootScreen(); });
    step("remoteConfig", [this] { fetchRemoteConfiguration(); });
    step("styleCatalog", [this] { loadStyleCatalog(); });
    step("displayLists", [this] { buildDisplayLists(); });
    step("userRecord", [this] { ensureUserRecord(); });
    return true;
}

void AppDelegate::configureCloudServices()
{
    CloudServices::configure();
}

void AppDelegate::fetchRemoteConfiguration()
{
    // Defaults are set before the fetch, so reads made before activation get false.
    remoteConfig_.setDefaults({{"show_support_popup", false}, {"show_filter_popup", false}});
    remoteConfig_.fetch(0, [this](bool ok) {
        // A failed fetch or a failed activation leaves the defaults in force.
        if (!ok || !remoteConfig_.activate())
            return;
        // Read as the service would hand them out; nothing depends on them.
        remoteConfig_.stringValue("show_support_popup");
        remoteConfig_.stringValue("show_filter_popup");
    });
}

void AppDelegate::loadStyleCatalog()
{
    catalog_.loadStyleCatalog();
}

void AppDelegate::buildDisplayLists()
{
    // The window never waits for previews: the lists show their entries at
    // once and each preview as it arrives (from the cache of an earlier
    // launch, or freshly rendered).
    displayLists_ = std::make_unique<EffectDisplayLists>(FilterEngine::instance());
    // A shared pointer keeps the cache alive while the background build still uses it after this
    // method returns.
    auto cache = std::make_shared<const PreviewCache>(PreviewCache::standard());
    // This runs for each batch of previews. It bumps the image provider's revision so preview URLs
    // change, and it posts UpdateHome so screens reload their lists.
    displayLists_->buildInBackground(cache, [this] {
        AppImageProvider::previewsArrived();
        notifications().post(QStringLiteral("UpdateHome"));
        if (displayLists_->previewsComplete())
            logLine(lcApp, QStringLiteral("Launch previews ready"));
    });
    // Photos may be as large as the GPU that styles them can take.
    setLargestPictureSide(gpu::GpuContext::shared().maxTextureSize());
}

void AppDelegate::setDisplayLists(std::unique_ptr<EffectDisplayLists> lists)
{
    displayLists_ = std::move(lists);
}

void AppDelegate::ensureUserRecord()
{
    CreditManager::shared().ensureUserRecord();
}

void AppDelegate::resetRootScreen()
{
    ParentViewController* screen = nullptr;
    // Only whether the key is present is checked, not its value.
    if (preferences().contains(preference::onboardingSeen))
        screen = new ListMainVC(*this);
    else
        screen = new OnboardingVC(*this);
    auto* navigation = new NavigationController(*this, screen);
    replaceRootViewController(navigation);
}

void AppDelegate::replaceRootViewController(ParentViewController* screen, std::function<void()> completion)
{
    // Without a window, the new screen is deleted and the completion is never called.
    if (!window_) {
        delete screen;
        return;
    }
    // The old root is kept in a QPointer so that its delayed deletion is skipped if something else
    // has already destroyed it.
    QPointer<ParentViewController> old = root_;
    root_ = screen;
    // Parenting the screen to the delegate ties its lifetime to the delegate if nothing replaces
    // it.
    screen->setParent(this);
    // Views are built on the next turn of the main queue, as a window lays
    // out after launch returns: by then the catalogue and the lists exist.
    queue().after(0, screen, [screen] {
        screen->loadViewIfNeeded();
        if (auto* navigation = qobject_cast<NavigationController*>(screen))
            if (auto* top = navigation->topViewController())
                top->viewWillAppear();
    });
    window_->setRootViewController(screen, rootTransitionSeconds);
    if (completion)
        queue().after(rootTransitionSeconds, this, std::move(completion));
    // The old stack goes once the dissolve no longer draws it.
    queue().after(rootTransitionSeconds + 0.05, nullptr, [old] {
        if (old)
            old->deleteLater();
    });
}

void AppDelegate::applicationWillResignActive()
{
    QuickActions::shared().setItems({QuickActionItem{"delete_app", Localization::shared().text("kDeletingApp"),
                                                     Localization::shared().text("kDeletingAppNotice"), 11}});
}

void AppDelegate::performQuickAction(const QString& type, const std::function<void(bool)>& completion)
{
    // Any other type does nothing, but the completion is still told true.
    if (type == "delete_app") {
        // If there is no root screen, nothing is presented.
        if (auto* top = topMostScreen(root_)) {
            top->present(new HoldUpVC(*this), true);
        }
    }
    if (completion)
        completion(true);
}

void AppDelegate::didReceiveNotificationResponse(const QString& category, const QJsonObject& userInfo)
{
    // userInfo is logged as compact, single-line JSON.
    logLine(lcApp,
            "Notification user info: " + QString::fromUtf8(QJsonDocument(userInfo).toJson(QJsonDocument::Compact)));
    if (category == DailyReminder::category)
        showBoothAsRoot();
}

void AppDelegate::choosePicture(QObject* context, const QString& title, std::function<void(const QUrl&)> chosen)
{
    // Both choosers start in the photo library's folder. Without a window, the dialog has no
    // parent window.
    pictureDialog_.open(PictureFileDialog::Choose::Picture, title, PicturesLibrary(preferences()).folder(),
                        window_ ? window_->hostWindow() : nullptr, context,
                        [chosen = std::move(chosen)](const QUrl& file) {
                            // A cancelled dialog gives an empty URL, which is dropped here, so the
                            // callback only sees real choices.
                            if (!file.isEmpty())
                                chosen(file);
                        });
}

void AppDelegate::choosePicturesFolder(QObject* context, const QString& title, std::function<void(const QUrl&)> chosen)
{
    pictureDialog_.open(PictureFileDialog::Choose::Folder, title, PicturesLibrary(preferences()).folder(),
                        window_ ? window_->hostWindow() : nullptr, context,
                        [chosen = std::move(chosen)](const QUrl& folder) {
                            if (!folder.isEmpty())
                                chosen(folder);
                        });
}

void AppDelegate::showBoothAsRoot()
{
    replaceRootViewController(new NavigationController(*this, makeBoothScreen()));
}

ParentViewController* AppDelegate::makeBoothScreen()
{
    return new HomeVC(*this);
}

void AppDelegate::handleInstanceMessage(const QJsonObject& message)
{
    // A notification is checked before an action. {"activate": true} matches neither branch and
    // only raises the window.
    if (message.value("notification").isObject()) {
        const QJsonObject notification = message.value("notification").toObject();
        didReceiveNotificationResponse(notification.value("category").toString(),
                                       notification.value("userInfo").toObject());
    } else if (message.value("action").isString()) {
        // No completion is passed, so performQuickAction skips its callback.
        performQuickAction(message.value("action").toString(), {});
    }
    if (window_)
        emit window_->raiseRequested();
}

void AppDelegate::setAppInFront(bool inFront)
{
    // Both the idleTimer launch step and a screen saver service are needed. Before that step,
    // changes of front state are ignored.
    if (keepScreenAwake_ && services_.screenSaver)
        services_.screenSaver->setAppActive(inFront);
}

const std::vector<DistorionFilter>& AppDelegate::arrDistortion() const
{
    // Before buildDisplayLists runs, the shared empty list is returned.
    return displayLists_ ? displayLists_->arrDistortion : noDistortions;
}

const std::vector<PhotoEffect>& AppDelegate::arrEffect() const
{
    return displayLists_ ? displayLists_->arrEffect : noEffects;
}

std::vector<Distortion> AppDelegate::distortionRecords() const
{
    std::vector<Distortion> records;
    // Entries without a record are skipped, so an index here may not match the same index in
    // arrDistortion().
    for (const auto& entry : arrDistortion())
        if (entry.distortion)
            records.push_back(*entry.distortion);
    return records;
}

std::vector<FilterWrapper> AppDelegate::colourFilterRecords() const
{
    std::vector<FilterWrapper> records;
    for (const auto& entry : arrEffect())
        if (entry.effect)
            records.push_back(*entry.effect);
    return records;
}

QStringList AppDelegate::arrFaces() const
{
    return QStringList{"Face1", "Face2", "Face3", "Face4", "Face5"};
}

std::vector<CategoryItemPtr> AppDelegate::arrAllEffects() const
{
    std::vector<CategoryItemPtr> all;
    // The effects of all categories are flattened in catalogue order.
    for (const auto& category : catalog_.arrAllAffirmations)
        all.insert(all.end(), category->arrAffirmations.begin(), category->arrAffirmations.end());
    return all;
}

} // namespace gurnbox
