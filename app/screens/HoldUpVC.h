#pragma once
#include "app/ParentViewController.h"

namespace gurnbox {

// The feedback screen shown to a user about to delete the app (the desktop
// entry's "delete_app" action): a plea to stay and a mail button.
class HoldUpVC : public ParentViewController {
    Q_OBJECT
    // The paragraph as rich text, its "KWeListenBoldString" part in bold.
    Q_PROPERTY(QString weListen READ weListen CONSTANT)
public:
    explicit HoldUpVC(AppDelegate& app, QObject* parent = nullptr);

    QString weListen() const;

    void viewWillAppear() override;
    Q_INVOKABLE void btnEmail();
    Q_INVOKABLE void btnClose();

protected:
    void viewDidLoad() override;
    void leftButtonAction() override { btnClose(); }
};

} // namespace gurnbox
