/*
 * Keeps a stack of screens through weak pointers and pushes and pops them, telling the screens
 * whose visibility changes that they appear or disappear. Popped screens are deleted only once
 * their transition has played. Every query goes through viewControllers(), which skips screens
 * already destroyed, so top and root are always live screens. Every pop goes through popAbove,
 * which always keeps the root. topMostScreen walks from a window root through stacks, selected
 * children and presentations to the deepest screen shown.
 */
#include "app/NavigationController.h"

#include <algorithm>

#include "app/AppDelegate.h"
#include "platform/MainQueue.h"

namespace gurnbox {

NavigationController::NavigationController(AppDelegate& app, ParentViewController* root, QObject* parent)
    : ParentViewController(app, "ParentNavigationController", parent)
{
    if (root) {
        // Made a QObject child, so the root is destroyed with the stack.
        root->setParent(this);
        root->setNavigationController(this);
        stack_.append(root);
    }
}

void NavigationController::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* top = topViewController())
        top->viewWillAppear();
}

void NavigationController::viewWillDisappear()
{
    ParentViewController::viewWillDisappear();
    if (auto* top = topViewController())
        top->viewWillDisappear();
}

QList<ParentViewController*> NavigationController::viewControllers() const
{
    QList<ParentViewController*> list;
    for (const auto& screen : stack_)
        if (screen)
            list.append(screen);
    return list;
}

ParentViewController* NavigationController::topViewController() const
{
    const auto list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

ParentViewController* NavigationController::rootViewController() const
{
    const auto list = viewControllers();
    return list.isEmpty() ? nullptr : list.first();
}

ParentViewController* NavigationController::visibleViewController() const
{
    auto* top = topViewController();
    if (top && top->presentedViewController())
        return top->presentedViewController();
    return top;
}

bool NavigationController::contains(const ParentViewController* screen) const
{
    // const_cast is needed only because the list holds non-const pointers.
    return screen && viewControllers().contains(const_cast<ParentViewController*>(screen));
}

void NavigationController::pushViewController(ParentViewController* screen, bool animated)
{
    // Null or already stacked screens are ignored, so no screen is on the stack twice.
    if (!screen || contains(screen))
        return;
    if (auto* top = topViewController())
        top->viewWillDisappear();
    screen->setParent(this);
    screen->setNavigationController(this);
    stack_.append(screen);
    lastAnimated_ = animated;
    // Loaded before viewWillAppear, so the screen's view exists when it hears it is appearing.
    screen->loadViewIfNeeded();
    screen->viewWillAppear();
    emit stackChanged();
}

void NavigationController::popViewController(bool animated)
{
    // Keeping size minus 1 removes just the top; when only the root is left, popAbove returns
    // early.
    popAbove(int(viewControllers().size()) - 1, animated);
}

void NavigationController::popToViewController(ParentViewController* screen, bool animated)
{
    const int index = int(viewControllers().indexOf(screen));
    // Keeps everything up to and including the screen. With [A, B, C, D] and B at index 1, keeping
    // 2 pops C and D.
    if (index >= 0)
        popAbove(index + 1, animated);
}

void NavigationController::popToRootViewController(bool animated)
{
    popAbove(1, animated);
}

void NavigationController::popScreen(ParentViewController* screen, bool animated)
{
    const int index = int(viewControllers().indexOf(screen));
    // The root (index 0) is excluded, and keeping `index` pops the screen itself. With [A, B, C],
    // asking for B keeps 1 and pops B and C.
    if (index >= 1)
        popAbove(index, animated);
}

void NavigationController::popAbove(int keepCount, bool animated)
{
    auto list = viewControllers();
    // A count below 1 is raised to 1, so the root always stays.
    keepCount = std::max(1, keepCount);
    if (list.size() <= keepCount)
        return;
    // Only the old top hears viewWillDisappear; screens below it were already covered.
    list.last()->viewWillDisappear();
    const auto popped = list.mid(keepCount);
    stack_.clear();
    for (auto* screen : list.mid(0, keepCount))
        stack_.append(screen);
    lastAnimated_ = animated;
    // The new top hears viewWillAppear before the signal, and popped screens are released only
    // after it.
    stack_.last()->viewWillAppear();
    emit stackChanged();
    for (auto* screen : popped)
        release(screen);
}

void NavigationController::release(ParentViewController* screen)
{
    // Detached at once, so the screen no longer reports this stack as its own.
    screen->setNavigationController(nullptr);
    QPointer<ParentViewController> gone(screen);
    // Kept until its slide-out has been drawn.
    app().queue().after(transitionSeconds + 0.05, nullptr, [gone] {
        if (gone)
            gone->deleteLater();
    });
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    if (navigationBarHidden_ == hidden)
        return;
    navigationBarHidden_ = hidden;
    emit navigationBarChanged();
}

bool NavigationController::topIsStatusBarHidden() const
{
    auto* top = topViewController();
    return top ? top->isStatusBarHidden : false;
}

QString NavigationController::topStatusBarStyle() const
{
    auto* top = topViewController();
    return top ? top->statusbarStyle : QStringLiteral("default");
}

QVariantList NavigationController::stackForLayout() const
{
    QVariantList list;
    for (auto* screen : viewControllers())
        list.append(QVariant::fromValue(static_cast<QObject*>(screen)));
    return list;
}

ParentViewController* topMostScreen(ParentViewController* root)
{
    ParentViewController* screen = root;
    while (screen) {
        // Order matters: a stack's visible screen first, then a container's selected child, then a
        // presentation. A selected child equal to the screen itself is ignored, so the walk cannot
        // spin in place.
        if (auto* navigation = qobject_cast<NavigationController*>(screen)) {
            if (auto* visible = navigation->visibleViewController()) {
                screen = visible;
                continue;
            }
        }
        if (auto* selected = screen->selectedChildScreen(); selected && selected != screen) {
            screen = selected;
            continue;
        }
        if (auto* presented = screen->presentedViewController()) {
            screen = presented;
            continue;
        }
        break;
    }
    return screen;
}

} // namespace gurnbox
