/*
 * Implements the base screen: its link to a navigation stack, parent screen and presented or
 * presenting screen, and a life cycle in which the view loads once, lays itself out for the device
 * and registers with keyboard avoidance. Presenting links two screens both ways and dismissing
 * unlinks them, tells the window, and delays the completion and the deletion of the dismissed
 * screen until the fade is over.
 */
#include "app/ParentViewController.h"

#include "app/AppDelegate.h"
#include "app/AppWindow.h"
#include "app/KeyboardAvoidance.h"
#include "app/NavigationController.h"
#include "platform/MainQueue.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

namespace {
// Presenting and dismissing fade for this long.
constexpr double presentationSeconds = 0.3;
} // namespace

ParentViewController::ParentViewController(AppDelegate& app, const QString& screenName, QObject* parent)
    : QObject(parent), app_(app), screenName_(screenName)
{
    connect(&DeviceValues::changes(), &DeviceLayoutChanges::changed, this, [this] {
        // Before the first load there is nothing to lay out; viewDidLoad does the first layout
        // itself.
        if (!viewLoaded_)
            return;
        layoutForDevice();
        emit layoutChanged();
    });
}

ParentViewController::~ParentViewController()
{
    KeyboardAvoidance::shared().forget(this);
}

NavigationController* ParentViewController::navigationController() const
{
    if (navigation_)
        return navigation_;
    // Children embedded in a screen use their parent's stack.
    return parentScreen_ ? parentScreen_->navigationController() : nullptr;
}

NavigationController* ParentViewController::topMostNavigationController() const
{
    // Starts from the window's root and finds its top-most screen. With no window, or when that
    // screen has no stack, it falls back to this screen's own stack or its parent's.
    ParentViewController* top = app_.window() ? topMostScreen(app_.window()->rootViewController()) : nullptr;
    if (NavigationController* navigation = top ? top->navigationController() : nullptr)
        return navigation;
    return navigationController();
}

void ParentViewController::setNavigationController(NavigationController* navigation)
{
    navigation_ = navigation;
}

void ParentViewController::loadViewIfNeeded()
{
    if (viewLoaded_)
        return;
    viewLoaded_ = true;
    viewDidLoad();
}

void ParentViewController::viewDidLoad()
{
    layoutForDevice();
    KeyboardAvoidance::shared().setReceiver(this);
    emit layoutChanged();
}

void ParentViewController::layoutForDevice()
{
    // The bar starts 54 points down on a notched device and 20 otherwise.
    cnTopOfNavBar_ = DeviceValues::current().hasNotch() ? 54 : 20;
}

void ParentViewController::viewWillAppear()
{
    loadViewIfNeeded();
    KeyboardAvoidance::shared().startForwarding(this);
}

void ParentViewController::viewWillDisappear()
{
    KeyboardAvoidance::shared().stopForwarding(this);
    KeyboardAvoidance::shared().endEditing();
}

void ParentViewController::present(ParentViewController* screen, bool animated, std::function<void()> completion)
{
    // Only one screen can be presented at a time. A second present while one is shown is ignored,
    // and so is a null screen.
    if (!screen || presented_)
        return;
    screen->setParent(this);
    screen->presenting_ = this;
    presented_ = screen;
    screen->loadViewIfNeeded();
    screen->viewWillAppear();
    emit presentationChanged();
    if (auto* window = app_.window())
        window->presentationDidChange(animated);
    if (completion)
        app_.queue().after(animated ? presentationSeconds : 0, this, std::move(completion));
}

void ParentViewController::dismiss(bool animated)
{
    dismiss(animated, {});
}

void ParentViewController::dismiss(bool animated, std::function<void()> completion)
{
    // Called on the presenter, this dismisses what it shows; called on the presented screen, it
    // finds the presenter through presenting_. For example, when A presents B, both A->dismiss and
    // B->dismiss remove B.
    ParentViewController* presenter = presented_ ? this : presenting_.data();
    if (!presenter || !presenter->presented_)
        return;
    // The guarded pointer makes the delayed delete below do nothing if B is destroyed before then.
    QPointer<ParentViewController> gone = presenter->presented_;
    gone->viewWillDisappear();
    presenter->presented_ = nullptr;
    gone->presenting_ = nullptr;
    emit presenter->presentationChanged();
    if (auto* window = app_.window())
        window->presentationDidChange(animated);
    const double wait = animated ? presentationSeconds : 0;
    auto& queue = app_.queue();
    // The completion belongs to the presenter, which outlives the fade.
    if (completion)
        queue.after(wait, presenter, std::move(completion));
    // The delete runs 0.05 s after the completion, so the completion still finds the dismissed
    // screen alive.
    queue.after(wait + 0.05, gone.data(), [gone] {
        if (gone)
            gone->deleteLater();
    });
}

void ParentViewController::leftBarButtonClicked()
{
    leftButtonAction();
}

void ParentViewController::btnNavBack()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void ParentViewController::styleNavigationBar(const QString& title, bool largeTitles)
{
    auto* navigation = navigationController();
    if (!navigation)
        return;
    largeTitles_ = largeTitles;
    navigation->setNavigationBarHidden(false);
    title_ = title;
    emit titleChanged();
}

void ParentViewController::setCloseButton(const QString& title)
{
    leftBarButtonTitle_ = title;
    emit titleChanged();
}

void ParentViewController::setRightButton(const QString& title)
{
    rightBarButtonTitle_ = title;
    emit titleChanged();
}

} // namespace gurnbox
