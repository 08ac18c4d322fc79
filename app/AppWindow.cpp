/*
 * Holds the window's root screen and its fade length, and walks the chain of presented screens for
 * the layout. It also follows the host desktop window for full-screen switching and narrows
 * dropped files to one picture. setRootViewController and presentationDidChange only store values
 * and emit the signals the layout rebinds on, while presentedScreens rebuilds its list on every
 * read. Full-screen state is read live from the host window, whose windowStateChanged is relayed
 * as fullScreenChanged.
 */
#include "app/AppWindow.h"

#include "app/NavigationController.h"
#include "app/PictureDrop.h"
#include "platform/Log.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

AppWindow::AppWindow(QObject* parent) : QObject(parent) {}

void AppWindow::setRootViewController(ParentViewController* root, double transitionSeconds)
{
    root_ = root;
    transitionSeconds_ = transitionSeconds;
    // A new root also changes the presented chain, so both signals fire.
    emit rootChanged();
    emit presentationChanged();
}

QVariantList AppWindow::presentedScreens() const
{
    QVariantList list;
    // Walk the same path as the top-most lookup, collecting presentations.
    ParentViewController* screen = root_;
    // At each screen a presentation wins; otherwise the walk descends into a navigation stack's
    // top screen or a container's selected child. It stops when there is nowhere new to go, and a
    // screen that names itself ends it. Example: root tabs, then selected stack, then its top
    // presents a sheet, which gives the list [sheet].
    while (screen) {
        if (auto* presented = screen->presentedViewController()) {
            list.append(QVariant::fromValue(static_cast<QObject*>(presented)));
            screen = presented;
            continue;
        }
        auto* next = screen->selectedChildScreen();
        if (auto* navigation = qobject_cast<NavigationController*>(screen))
            next = navigation->topViewController();
        if (!next || next == screen)
            break;
        screen = next;
    }
    return list;
}

void AppWindow::presentationDidChange(bool animated)
{
    lastAnimated_ = animated;
    emit presentationChanged();
}

double AppWindow::screenWidth() const
{
    return DeviceValues::current().screenWidth();
}

double AppWindow::screenHeight() const
{
    return DeviceValues::current().screenHeight();
}

void AppWindow::setHostWindow(QWindow* window)
{
    // Removes every connection from the old host, so its state changes stop reaching this object.
    if (hostWindow_)
        disconnect(hostWindow_, nullptr, this, nullptr);
    hostWindow_ = window;
    if (window)
        connect(window, &QWindow::windowStateChanged, this, &AppWindow::fullScreenChanged);
    // Emitted even when the window is null, so bindings read fullScreen again, which is then
    // false.
    emit fullScreenChanged();
}

bool AppWindow::fullScreen() const
{
    return hostWindow_ && hostWindow_->windowStates().testFlag(Qt::WindowFullScreen);
}

void AppWindow::toggleFullScreen()
{
    if (!hostWindow_)
        return;
    // Already full screen, so this call leaves it instead.
    if (leaveFullScreen())
        return;
    // Only the maximised bit is kept, so leaving restores either maximised or normal and nothing
    // else.
    stateBeforeFullScreen_ = hostWindow_->windowStates() & Qt::WindowMaximized;
    hostWindow_->showFullScreen();
    logLine(lcApp, "Window: full screen");
}

bool AppWindow::leaveFullScreen()
{
    if (!fullScreen())
        return false;
    if (stateBeforeFullScreen_.testFlag(Qt::WindowMaximized))
        hostWindow_->showMaximized();
    else
        hostWindow_->showNormal();
    logLine(lcApp, "Window: full screen ended");
    return true;
}

bool AppWindow::acceptsDrop(const QList<QUrl>& urls) const
{
    // Accepted when PictureDrop finds a picture among the URLs; dropFiles uses the same lookup, so
    // what is accepted is what is dropped.
    return !PictureDrop::firstPicture(urls).isEmpty();
}

void AppWindow::dropFiles(const QList<QUrl>& urls)
{
    const QUrl picture = PictureDrop::firstPicture(urls);
    if (!picture.isEmpty())
        emit pictureDropped(picture);
}

} // namespace gurnbox
