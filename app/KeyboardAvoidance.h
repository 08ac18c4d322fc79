#pragma once
#include <QObject>
#include <QPointer>

namespace gurnbox {

class ParentViewController;

// Keyboard avoidance: the current screen hears when the on-screen keyboard
// comes and goes. A desktop keyboard never covers the window, so this only
// keeps the screen hooks wired; the toolbar above the keyboard stays off.
class KeyboardAvoidance {
public:
    static KeyboardAvoidance& shared();

    void enable(bool showToolbar);
    bool enabled() const { return enabled_; }
    bool toolbarShown() const { return toolbar_; }

    void setReceiver(ParentViewController* screen);
    ParentViewController* receiver() const { return receiver_; }
    void startForwarding(ParentViewController* screen);
    void stopForwarding(ParentViewController* screen);
    void forget(ParentViewController* screen);
    // Ends text input anywhere in the app (the focus of other items stays).
    void endEditing();

    // What the platform would report; forwarded to the receiver while on.
    void keyboardWillShow(double height);
    void keyboardWillHide();
    void keyboardWillChangeFrame(double height);

private:
    bool enabled_ = false;
    bool toolbar_ = true;
    bool forwarding_ = false;
    QPointer<ParentViewController> receiver_;
};

} // namespace gurnbox
