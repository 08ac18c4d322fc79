/*
 * Shows the texts for a quota block code and, on OK, calls back a weakly held delegate. The title
 * and description come from limitPopupTexts and are empty when the code has none.
 */
#include "app/screens/LimitPopupVC.h"

#include "app/AppDelegate.h"
#include "platform/MainQueue.h"
#include "styling/quota/QuotaResult.h"

namespace gurnbox {

LimitPopupVC::LimitPopupVC(AppDelegate& app, int errorCode, QObject* parent)
    : ParentViewController(app, "LimitPopupVC", parent), errorCode_(errorCode)
{
}

QString LimitPopupVC::titleText() const
{
    const auto texts = limitPopupTexts(errorCode_);
    return texts ? texts->title : QString();
}

QString LimitPopupVC::descriptionText() const
{
    const auto texts = limitPopupTexts(errorCode_);
    return texts ? texts->description : QString();
}

void LimitPopupVC::setDelegate(LimitPopupDelegate* delegate, QObject* lifetime)
{
    delegate_ = delegate;
    delegateLifetime_ = lifetime;
}

void LimitPopupVC::btnOk()
{
    // The delegate and its lifetime are copied out, so the dismissal callback never reads the
    // popup's members.
    auto* delegate = delegate_;
    QPointer<QObject> lifetime = delegateLifetime_;
    auto& queue = app().queue();
    dismiss(true, [&queue, delegate, lifetime] {
        if (!lifetime)
            return;
        // The delegate is called closedCallbackSeconds after dismissal, and only while its
        // lifetime object still exists.
        queue.after(closedCallbackSeconds, lifetime.data(), [delegate] { delegate->limitPopupClosed(); });
    });
}

} // namespace gurnbox
