#include "app/AppHost.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

#include "app/AppImageProvider.h"
#include "app/Localization.h"
#include "app/PictureDrop.h"
#include "app/screens/CameraVC.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "widgets/FontManager.h"
#include "widgets/WidgetTypes.h"

namespace gurnbox {

void AppHost::prepareProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    FontManager::loadBundledFonts(QDir(Resources::root()).filePath("fonts"));
    Localization::shared().loadDefault();
    registerWidgetTypes();
    CameraVC::installInCameraScreenFactory();
}

AppHost::AppHost(std::unique_ptr<AppDelegate> app, const DeviceProfile& device) : app_(std::move(app))
{
    DeviceValues::setProfile(device);
    prepareProcess();
    app_->setWindow(&appWindow_);
    QObject::connect(&appWindow_, &AppWindow::pictureDropped, app_.get(),
                     [app = app_.get()](const QUrl& file) { PictureDrop::open(*app, file); });
    engine_.addImageProvider("gurnbox", new AppImageProvider(*app_));
    engine_.rootContext()->setContextProperty("appWindow", &appWindow_);
    engine_.rootContext()->setContextProperty("Texts", &Localization::shared());
}

void AppHost::finishIncubation()
{
    QQmlIncubationController* controller = engine_.incubationController();
    while (controller && controller->incubatingObjectCount() > 0)
        controller->incubateFor(20);
}

AppHost::~AppHost()
{
    // Objects still being built in the background are finished rather than
    // torn down half made, which Qt reports as a layout warning.
    finishIncubation();
    placement_.reset();
    appWindow_.setHostWindow(nullptr);
    // Screens go before the window that draws them.
    if (window_) {
        QObject::disconnect(window_, &QWindow::activeChanged, nullptr, nullptr);
        delete window_.data();
    }
    app_->setWindow(nullptr);
}

QString AppHost::layoutsFolder()
{
    return QDir(Resources::root()).filePath("layouts");
}

bool AppHost::launch()
{
    app_->didFinishLaunching();
    const QString file = QDir(layoutsFolder()).filePath("AppWindow.qml");
    engine_.load(QUrl::fromLocalFile(file));
    const auto roots = engine_.rootObjects();
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window_) {
        logProblem(lcApp, "App: the window layout could not be loaded from " + file);
        return false;
    }
    appWindow_.setHostWindow(window_);
    if (placementPreferences_) {
        placement_ = std::make_unique<WindowPlacement>(*placementPreferences_, *window_);
        placement_->restoreAndShow();
    } else {
        window_->show();
    }
    // The layout follows the window as its user resizes it: phone, pad or
    // desktop.
    const auto followWindow = [window = window_.data()] {
        if (DeviceValues::followWindow(QSizeF(window->width(), window->height())))
            logLine(lcApp, "Window: the " + DeviceValues::current().profile().name + " layout");
    };
    QObject::connect(window_, &QWindow::widthChanged, &appWindow_, followWindow);
    QObject::connect(window_, &QWindow::heightChanged, &appWindow_, followWindow);
    followWindow();
    appWindow_.setActive(window_->isActive());
    app_->setAppInFront(window_->isActive());
    QObject::connect(window_, &QWindow::activeChanged, &appWindow_, [this] {
        const bool active = window_ && window_->isActive();
        appWindow_.setActive(active);
        app_->setAppInFront(active);
    });
    // The launch benchmark times start-up to this line. A threaded render
    // loop swaps frames on its own thread, so several calls may already be
    // queued here when the first one disconnects: only the first speaks.
    auto shown = std::make_shared<QMetaObject::Connection>();
    auto said = std::make_shared<bool>(false);
    *shown = QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [shown, said] {
        QObject::disconnect(*shown);
        if (std::exchange(*said, true))
            return;
        logLine(lcApp, "Launch first frame");
    });
    return true;
}

QQuickItem* AppHost::findVisibleItem(const QString& objectName) const
{
    if (!window_)
        return nullptr;
    QQuickItem* found = nullptr;
    // Later siblings draw on top, so the last visible match wins.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (item->objectName() == objectName)
            found = item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(window_->contentItem());
    return found;
}

} // namespace gurnbox
