#pragma once
#include "app/ParentViewController.h"

namespace gurnbox {

// Stands in for the live booth (HomeVC) until it is built: what a tapped
// reminder and `gurnbox-app --booth` open. Like the booth, it reschedules
// the daily reminder each time it appears and offers the sibling app's
// promotion and the settings.
class BoothStandInVC : public ParentViewController {
    Q_OBJECT
public:
    explicit BoothStandInVC(AppDelegate& app, QObject* parent = nullptr);

    void viewWillAppear() override;
    Q_INVOKABLE void btnSetting();
    Q_INVOKABLE void btnRedirectToJestreel();
    // Back to the main screen.
    Q_INVOKABLE void btnHome();
};

} // namespace gurnbox
