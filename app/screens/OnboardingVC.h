#pragma once
#include "app/ParentViewController.h"

namespace gurnbox {

// The first-run screen. Its button records that onboarding is done and
// installs the main screen.
class OnboardingVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(double cnBottomOfNext READ cnBottomOfNext NOTIFY layoutChanged)
public:
    explicit OnboardingVC(AppDelegate& app, QObject* parent = nullptr);

    double cnBottomOfNext() const { return cnBottomOfNext_; }
    Q_INVOKABLE void btnNext();

protected:
    void viewDidLoad() override;
    void layoutForDevice() override;

private:
    double cnBottomOfNext_ = 40;
};

} // namespace gurnbox
