#pragma once
#include <QPointer>

#include "app/ParentViewController.h"

namespace gurnbox {

class LimitPopupDelegate {
public:
    virtual ~LimitPopupDelegate() = default;
    virtual void limitPopupClosed() = 0;
};

// Tells the user why an AI edit was refused (errorCode = the block reason).
class LimitPopupVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(int errorCode READ errorCode CONSTANT)
    // Empty when the code has no texts: the layout's own texts stay.
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QString descriptionText READ descriptionText CONSTANT)
public:
    static constexpr double closedCallbackSeconds = 0.5;

    LimitPopupVC(AppDelegate& app, int errorCode, QObject* parent = nullptr);

    int errorCode() const { return errorCode_; }
    QString titleText() const;
    QString descriptionText() const;

    // The delegate is held weakly through `lifetime`.
    void setDelegate(LimitPopupDelegate* delegate, QObject* lifetime);

    Q_INVOKABLE void btnOk();

private:
    int errorCode_;
    LimitPopupDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateLifetime_;
};

} // namespace gurnbox
