#include "app/AppWindow.h"

#include "app/NavigationController.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

AppWindow::AppWindow(QObject* parent) : QObject(parent) {}

void AppWindow::setRootViewController(ParentViewController* root, double transitionSeconds)
{
    root_ = root;
    transitionSeconds_ = transitionSeconds;
    emit rootChanged();
    emit presentationChanged();
}

QVariantList AppWindow::presentedScreens() const
{
    QVariantList list;
    // Walk the same path as the top-most lookup, collecting presentations.
    ParentViewController* screen = root_;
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

} // namespace gurnbox
