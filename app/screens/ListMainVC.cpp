/*
 * Hosts the tab bar's two children, creating each the first time it is needed, and slides between
 * them with switchTab. A tab chosen while a slide runs is stored and switched to after the slide
 * ends, and only the last such choice is kept. It also shows the consent overlay a second after
 * loading until the agreement is saved.
 */
#include "app/screens/ListMainVC.h"

#include "app/AppDelegate.h"
#include "app/NavigationController.h"
#include "app/screens/ListVC.h"
#include "app/screens/MyLibraryVC.h"
#include "platform/MainQueue.h"
#include "platform/PreferencesStore.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

ListMainVC::ListMainVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "ListMainVC", parent), tabBar_(new CustomTabBarView(this))
{
}

ParentViewController* ListMainVC::explore() const
{
    return vc1_;
}

ParentViewController* ListMainVC::library() const
{
    return vc2_;
}

double ListMainVC::tabBarBottom() const
{
    // 40 points above the bottom on notched devices, 20 otherwise.
    return DeviceValues::current().hasNotch() ? 40 : 20;
}

void ListMainVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    tabBar_->setDelegate(this, this);
    ensureExplore();
    // The overlay starts hidden; it comes back a second later until the user
    // has agreed once.
    app().queue().after(0, this, [this] { setConsentVisible(false); });
    // Once the agreement is stored, the overlay never reappears.
    if (!app().preferences().contains(preference::cloudProcessingAgreed))
        app().queue().after(consentDelaySeconds, this, [this] { setConsentVisible(true); });
    switchTab(ensureExplore(), false);
}

void ListMainVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void ListMainVC::adopt(ParentViewController* child)
{
    // Qt parenting makes this screen own the child, and its view is loaded before it is shown.
    child->setParent(this);
    child->setParentScreen(this);
    child->loadViewIfNeeded();
}

ListVC* ListMainVC::ensureExplore()
{
    if (!vc1_) {
        vc1_ = new ListVC(app());
        adopt(vc1_);
        emit childrenChanged();
    }
    return vc1_;
}

MyLibraryVC* ListMainVC::ensureLibrary()
{
    if (!vc2_) {
        vc2_ = new MyLibraryVC(app());
        adopt(vc2_);
        emit childrenChanged();
    }
    return vc2_;
}

void ListMainVC::tabBarDidSelectExplore()
{
    app().haptics().impactSoft();
    switchTab(ensureExplore(), false);
}

void ListMainVC::tabBarDidSelectLibrary()
{
    app().haptics().impactSoft();
    switchTab(ensureLibrary(), true);
}

void ListMainVC::switchTab(ParentViewController* target, bool reverse)
{
    // During a slide, each new request replaces any pending one. For example, tapping Library then
    // Explore mid-slide leaves only Explore to follow.
    if (isTransitioning_) {
        pendingVC_ = std::make_pair(QPointer<ParentViewController>(target), reverse);
        return;
    }
    if (!target || target == currentVC_)
        return;
    // finish replays the pending switch on a later queue turn, after isTransitioning_ has been
    // cleared.
    auto finish = [this] {
        if (!pendingVC_)
            return;
        const QPointer<ParentViewController> next = pendingVC_->first;
        const bool nextReverse = pendingVC_->second;
        pendingVC_.reset();
        app().queue().after(0, this, [this, next, nextReverse] { switchTab(next, nextReverse); });
    };
    isTransitioning_ = true;
    // The first child is shown without a slide.
    if (!currentVC_) {
        currentVC_ = target;
        target->viewWillAppear();
        isTransitioning_ = false;
        emit childrenChanged();
        finish();
        return;
    }
    QPointer<ParentViewController> old = currentVC_;
    target->viewWillAppear();
    emit childrenChanged();
    emit slideStarted(old, target, reverse);
    // target is held weakly, so a child deleted mid-slide leaves currentVC_ null.
    app().queue().after(slideSeconds(), this, [this, old, target = QPointer<ParentViewController>(target), finish] {
        if (old)
            old->viewWillDisappear();
        currentVC_ = target;
        isTransitioning_ = false;
        emit childrenChanged();
        finish();
    });
}

void ListMainVC::setConsentVisible(bool visible)
{
    if (consentVisible_ == visible)
        return;
    consentVisible_ = visible;
    emit consentChanged();
}

void ListMainVC::btnAgree()
{
    // The preference is saved before hiding, so the next viewDidLoad does not show the overlay
    // again.
    app().preferences().set(preference::cloudProcessingAgreed, true);
    setConsentVisible(false);
}

} // namespace gurnbox
