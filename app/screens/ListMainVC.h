#pragma once
#include <QPointer>
#include <optional>
#include <utility>

#include "app/ParentViewController.h"
#include "app/screens/ListVC.h"
#include "app/screens/MyLibraryVC.h"
#include "widgets/CustomTabBarView.h"

namespace gurnbox {

// The main screen: the floating tab bar over one of two children, explore
// (ListVC) and the library (MyLibraryVC), which slide sideways when the tab
// changes; and, until the user has agreed once, the cloud-processing consent.
class ListMainVC : public ParentViewController, public CustomTabBarViewDelegate {
    Q_OBJECT
    Q_PROPERTY(CustomTabBarView* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(ParentViewController* currentVC READ currentVC NOTIFY childrenChanged)
    Q_PROPERTY(ParentViewController* vc1 READ explore NOTIFY childrenChanged)
    Q_PROPERTY(ParentViewController* vc2 READ library NOTIFY childrenChanged)
    Q_PROPERTY(bool isTransitioning READ isTransitioning NOTIFY childrenChanged)
    Q_PROPERTY(bool consentVisible READ consentVisible NOTIFY consentChanged)
    Q_PROPERTY(double tabBarBottom READ tabBarBottom NOTIFY layoutChanged)
    Q_PROPERTY(double slideSeconds READ slideSeconds CONSTANT)
public:
    static constexpr double consentDelaySeconds = 1.0;

    explicit ListMainVC(AppDelegate& app, QObject* parent = nullptr);

    CustomTabBarView* tabBar() const { return tabBar_; }
    ListVC* vc1() const { return vc1_; }
    MyLibraryVC* vc2() const { return vc2_; }
    ParentViewController* explore() const;
    ParentViewController* library() const;
    ParentViewController* currentVC() const { return currentVC_; }
    bool isTransitioning() const { return isTransitioning_; }
    bool hasPendingSwitch() const { return pendingVC_.has_value(); }
    bool consentVisible() const { return consentVisible_; }
    double tabBarBottom() const;
    double slideSeconds() const { return 0.3; }

    void viewWillAppear() override;

    void tabBarDidSelectExplore() override;
    void tabBarDidSelectLibrary() override;
    void switchTab(ParentViewController* target, bool reverse);

    Q_INVOKABLE void btnAgree();

signals:
    void childrenChanged();
    void consentChanged();
    // The layout slides `from` out and `to` in over slideSeconds; with
    // `reverse` the motion runs left to right.
    void slideStarted(ParentViewController* from, ParentViewController* to, bool reverse);

protected:
    void viewDidLoad() override;

private:
    ListVC* ensureExplore();
    MyLibraryVC* ensureLibrary();
    void adopt(ParentViewController* child);
    void setConsentVisible(bool visible);

    CustomTabBarView* tabBar_;
    QPointer<ListVC> vc1_;
    QPointer<MyLibraryVC> vc2_;
    QPointer<ParentViewController> currentVC_;
    bool isTransitioning_ = false;
    std::optional<std::pair<QPointer<ParentViewController>, bool>> pendingVC_;
    bool consentVisible_ = false;
};

} // namespace gurnbox
