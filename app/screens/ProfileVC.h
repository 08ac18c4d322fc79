#pragma once
#include <QUrl>
#include <functional>

#include "app/ParentViewController.h"

namespace gurnbox {

// The options screen behind the settings buttons: general settings, the
// app's store page, sharing the app, the disclaimer and the app's page of
// the system settings, each row a tag.
class ProfileVC : public ParentViewController {
    Q_OBJECT
public:
    explicit ProfileVC(AppDelegate& app, QObject* parent = nullptr);

    // "Check out this app Gurnbox. Download here:" and the store link.
    static QString shareText();

    // Hands a web link to the desktop; false when no program took it
    // (tests answer instead).
    std::function<bool(const QUrl&)> openUrl;

    Q_INVOKABLE void btnProfileOptionsClicked(int tag);
    void viewWillAppear() override;

protected:
    void leftButtonAction() override { btnNavBack(); }
};

} // namespace gurnbox
