#pragma once
#include <QList>
#include <QPointer>
#include <QVariantList>

#include "app/ParentViewController.h"

namespace gurnbox {

// A navigation stack (the app's ParentNavigationController). It owns its
// screens; a popped screen is released once its slide-out is over. The
// status-bar answers are those of its top screen.
class NavigationController : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QVariantList stack READ stackForLayout NOTIFY stackChanged)
    Q_PROPERTY(bool lastChangeAnimated READ lastChangeAnimated NOTIFY stackChanged)
    Q_PROPERTY(bool navigationBarHidden READ navigationBarHidden NOTIFY navigationBarChanged)
    Q_PROPERTY(ParentViewController* topViewController READ topViewController NOTIFY stackChanged)
public:
    // Push and pop slides last this long; popped screens live that long.
    static constexpr double transitionSeconds = 0.35;

    NavigationController(AppDelegate& app, ParentViewController* root, QObject* parent = nullptr);

    QList<ParentViewController*> viewControllers() const;
    ParentViewController* topViewController() const;
    ParentViewController* rootViewController() const;
    // The top screen, or what it presents.
    ParentViewController* visibleViewController() const;
    ParentViewController* selectedChildScreen() const override { return topViewController(); }
    bool contains(const ParentViewController* screen) const;

    void pushViewController(ParentViewController* screen, bool animated);
    // Pops the top screen; the root stays.
    void popViewController(bool animated);
    // Pops everything above `screen`.
    void popToViewController(ParentViewController* screen, bool animated);
    void popToRootViewController(bool animated);
    // Pops `screen` and everything above it (no-op when it is not here or is
    // the root). A screen's delayed "go back" uses this, so two such steps
    // due together never pop a screen that did not ask.
    void popScreen(ParentViewController* screen, bool animated);

    // A presented stack shows its top screen.
    void viewWillAppear() override;
    void viewWillDisappear() override;

    bool navigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden);
    bool interactivePopGestureEnabled = true;

    bool topIsStatusBarHidden() const;
    QString topStatusBarStyle() const;

    QVariantList stackForLayout() const;
    bool lastChangeAnimated() const { return lastAnimated_; }

signals:
    void stackChanged();
    void navigationBarChanged();

private:
    void popAbove(int keepCount, bool animated);
    void release(ParentViewController* screen);

    QList<QPointer<ParentViewController>> stack_;
    bool navigationBarHidden_ = false;
    bool lastAnimated_ = false;
};

// The top-most screen of a window root: repeatedly a navigation stack's
// visible screen, a tab container's selected screen, or a presented screen.
ParentViewController* topMostScreen(ParentViewController* root);

} // namespace gurnbox
