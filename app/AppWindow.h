#pragma once
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QWindow>

#include "app/ParentViewController.h"

namespace gurnbox {

// The app's single window as the screens see it: a root screen, swapped with
// a cross-dissolve, and the screens presented over it. The layout of the
// window draws what this says.
class AppWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(ParentViewController* rootViewController READ rootViewController NOTIFY rootChanged)
    Q_PROPERTY(double rootTransitionSeconds READ rootTransitionSeconds NOTIFY rootChanged)
    Q_PROPERTY(QVariantList presentedScreens READ presentedScreens NOTIFY presentationChanged)
    Q_PROPERTY(bool lastPresentationAnimated READ lastPresentationAnimated NOTIFY presentationChanged)
    // Screen size in points (the device being shown).
    Q_PROPERTY(double screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(double screenHeight READ screenHeight CONSTANT)
    // The window fills the screen (F11, Escape and the booth's button switch).
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
public:
    explicit AppWindow(QObject* parent = nullptr);

    ParentViewController* rootViewController() const { return root_; }
    // Installs a new root; the fade lasts `transitionSeconds` (0: none).
    void setRootViewController(ParentViewController* root, double transitionSeconds);
    double rootTransitionSeconds() const { return transitionSeconds_; }

    // Every presented screen, from the root upwards.
    QVariantList presentedScreens() const;
    bool lastPresentationAnimated() const { return lastAnimated_; }
    void presentationDidChange(bool animated);

    double screenWidth() const;
    double screenHeight() const;

    // Whether the window is the one the user works in (has the focus); the
    // host keeps this current.
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    // The desktop window that draws the app (none in tests without one).
    QWindow* hostWindow() const { return hostWindow_; }
    void setHostWindow(QWindow* window);

    bool fullScreen() const;
    // Full screen, or back to the window as it was before (maximised or not).
    Q_INVOKABLE void toggleFullScreen();
    // Leaves full screen; false when the window was not (the key is not used).
    Q_INVOKABLE bool leaveFullScreen();

    // Dragged files: whether one is a picture the window takes, and the drop.
    Q_INVOKABLE bool acceptsDrop(const QList<QUrl>& urls) const;
    Q_INVOKABLE void dropFiles(const QList<QUrl>& urls);

signals:
    void rootChanged();
    void presentationChanged();
    // Something outside (a notification, the desktop entry) wants the window
    // in front.
    void raiseRequested();
    void fullScreenChanged();
    // A picture was dropped on the window (the app decides where it goes).
    void pictureDropped(const QUrl& file);

private:
    QPointer<ParentViewController> root_;
    double transitionSeconds_ = 0;
    bool lastAnimated_ = false;
    bool active_ = false;
    QPointer<QWindow> hostWindow_;
    // What full screen returns to.
    Qt::WindowStates stateBeforeFullScreen_ = Qt::WindowNoState;
};

} // namespace gurnbox
