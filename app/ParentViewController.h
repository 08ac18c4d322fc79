#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace gurnbox {

class AppDelegate;
class NavigationController;

// The base of every screen: its place among the containers (navigation
// stack, presenting screen, parent screen), its life-cycle calls, and the
// small shared operations. A screen's layout is the file named like its
// class in the layouts resources; the layout only draws and forwards taps.
class ParentViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName CONSTANT)
    Q_PROPERTY(QString layoutName READ layoutName CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(double cnTopOfNavBar READ cnTopOfNavBar NOTIFY layoutChanged)
    Q_PROPERTY(bool isStatusBarHidden MEMBER isStatusBarHidden NOTIFY layoutChanged)
    Q_PROPERTY(QString leftBarButtonTitle READ leftBarButtonTitle NOTIFY titleChanged)
    Q_PROPERTY(QString rightBarButtonTitle READ rightBarButtonTitle NOTIFY titleChanged)
    Q_PROPERTY(bool largeTitles READ largeTitles NOTIFY titleChanged)
    Q_PROPERTY(ParentViewController* presentedViewController READ presentedViewController NOTIFY presentationChanged)
public:
    ParentViewController(AppDelegate& app, const QString& screenName, QObject* parent = nullptr);
    ~ParentViewController() override;

    AppDelegate& app() const { return app_; }
    QString screenName() const { return screenName_; }
    // The layout file (without ".qml") that draws this screen.
    virtual QString layoutName() const { return screenName_; }

    // Containers.
    NavigationController* navigationController() const;
    void setNavigationController(NavigationController* navigation);
    // The navigation stack of the window's top-most screen, or this screen's
    // own when that one has none: where the main flow pushes its screens.
    NavigationController* topMostNavigationController() const;
    // The screen that embeds this one as a child view (tab children).
    ParentViewController* parentScreen() const { return parentScreen_; }
    void setParentScreen(ParentViewController* parent) { parentScreen_ = parent; }
    ParentViewController* presentedViewController() const { return presented_; }
    ParentViewController* presentingViewController() const { return presenting_; }
    // A tab container's selected screen; plain screens have none.
    virtual ParentViewController* selectedChildScreen() const { return nullptr; }

    // Life cycle: the view is built once, before the screen first shows.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return viewLoaded_; }
    virtual void viewWillAppear();
    virtual void viewWillDisappear();

    // Presents a screen over this one (full screen, cross-dissolve).
    void present(ParentViewController* screen, bool animated, std::function<void()> completion = {});
    // Dismisses what this screen presents, or this screen when it presents
    // nothing and was presented. The completion runs once the fade is over.
    Q_INVOKABLE void dismiss(bool animated = true);
    void dismiss(bool animated, std::function<void()> completion);

    // Bar buttons and back.
    Q_INVOKABLE void leftBarButtonClicked();
    Q_INVOKABLE virtual void rightBarButtonClicked() {}
    Q_INVOKABLE virtual void btnNavBack();

    // Keyboard callbacks (sizes in points); empty here.
    virtual void keyboardWillShow(double height) {}
    virtual void keyboardWillHide() {}
    virtual void keyboardWillChangeFrame(double height) {}

    // Header bar look shared by the screens that show the navigation bar.
    void styleNavigationBar(const QString& title, bool largeTitles);
    void setCloseButton(const QString& title);
    // A titled right bar button; a tap calls rightBarButtonClicked.
    void setRightButton(const QString& title);

    QString title() const { return title_; }
    QString leftBarButtonTitle() const { return leftBarButtonTitle_; }
    QString rightBarButtonTitle() const { return rightBarButtonTitle_; }
    bool largeTitles() const { return largeTitles_; }
    double cnTopOfNavBar() const { return cnTopOfNavBar_; }

    QStringList selectedArrAffirmations;
    QList<int> RandomHours;
    bool isStatusBarHidden = false;
    QString statusbarStyle = "default";
    std::function<void()> refreshDataAfterReachableNetworkConnection;

signals:
    void titleChanged();
    void layoutChanged();
    void presentationChanged();

protected:
    virtual void viewDidLoad();
    // Sets what depends on the device's layout (a notch, a pad): when the
    // view loads and whenever the layout changes, layoutChanged following.
    virtual void layoutForDevice();
    virtual void leftButtonAction() {}

private:
    AppDelegate& app_;
    QString screenName_;
    QPointer<NavigationController> navigation_;
    QPointer<ParentViewController> parentScreen_;
    QPointer<ParentViewController> presented_;
    QPointer<ParentViewController> presenting_;
    bool viewLoaded_ = false;
    QString title_;
    QString leftBarButtonTitle_;
    QString rightBarButtonTitle_;
    bool largeTitles_ = false;
    double cnTopOfNavBar_ = 20;
};

} // namespace gurnbox
