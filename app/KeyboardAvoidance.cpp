/*
 * Keeps one process-wide receiver screen for keyboard show, hide and frame-change reports, and
 * passes them on only while forwarding is on. stopForwarding and forget act only when called for
 * the current receiver, so a screen leaving late cannot switch off forwarding for another.
 * endEditing commits pending input and takes the focus from a text field only.
 */
#include "app/KeyboardAvoidance.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>

#include "app/ParentViewController.h"
#include "platform/Log.h"

namespace gurnbox {

KeyboardAvoidance& KeyboardAvoidance::shared()
{
    // Function-local static, made on first use.
    static KeyboardAvoidance instance;
    return instance;
}

void KeyboardAvoidance::enable(bool showToolbar)
{
    enabled_ = true;
    // The flag is only stored; the log line says no toolbar is shown whatever value is passed.
    toolbar_ = showToolbar;
    logLine(lcApp, "Keyboard avoidance enabled (no toolbar; a desktop keyboard never covers the window)");
}

void KeyboardAvoidance::setReceiver(ParentViewController* screen)
{
    receiver_ = screen;
}

void KeyboardAvoidance::startForwarding(ParentViewController* screen)
{
    receiver_ = screen;
    forwarding_ = true;
}

void KeyboardAvoidance::stopForwarding(ParentViewController* screen)
{
    if (receiver_ == screen)
        forwarding_ = false;
}

void KeyboardAvoidance::forget(ParentViewController* screen)
{
    if (receiver_ == screen) {
        receiver_ = nullptr;
        forwarding_ = false;
    }
}

void KeyboardAvoidance::endEditing()
{
    // Commits composed text first, so it is kept when the focus goes.
    if (auto* input = QGuiApplication::inputMethod())
        input->commit();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QObject* focused = app ? app->focusObject() : nullptr;
    if (!focused)
        return;
    // Only a text field lets go: a screen that takes keys (the booth's
    // shutter and strip) keeps them.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focused, &query);
    // Only an item that answers the query with input enabled counts as a text field.
    if (query.value(Qt::ImEnabled).toBool())
        focused->setProperty("focus", false);
}

void KeyboardAvoidance::keyboardWillShow(double height)
{
    // Needs both forwarding and a receiver that still exists; a deleted receiver reads as null
    // through the QPointer.
    if (forwarding_ && receiver_)
        receiver_->keyboardWillShow(height);
}

void KeyboardAvoidance::keyboardWillHide()
{
    if (forwarding_ && receiver_)
        receiver_->keyboardWillHide();
}

void KeyboardAvoidance::keyboardWillChangeFrame(double height)
{
    if (forwarding_ && receiver_)
        receiver_->keyboardWillChangeFrame(height);
}

} // namespace gurnbox
