#pragma once
#include "app/ParentViewController.h"

namespace gurnbox {

// The settings screen: support mails, the privacy and terms pages, the
// app's page of the system settings, the sound switch and the version.
class GeneralVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY soundChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString madeWithLove READ madeWithLove CONSTANT)
    Q_PROPERTY(double cnLeadingOfGeneral READ cnLeadingOfGeneral CONSTANT)
public:
    explicit GeneralVC(AppDelegate& app, QObject* parent = nullptr);

    bool soundOn() const { return soundOn_; }
    // "KGeneral", a space and the app version.
    QString versionText() const;
    // The "KMadeWithLove" text as rich text, its heart in red.
    QString madeWithLove() const;
    double cnLeadingOfGeneral() const { return 20; }

    Q_INVOKABLE void btnGeneralOptionsClicked(int tag);
    // The switch was flipped to `value` by the user.
    Q_INVOKABLE void btnSwitchValueChange(bool value);

signals:
    void soundChanged();

protected:
    void viewDidLoad() override;
    void leftButtonAction() override { btnNavBack(); }

private:
    bool soundOn_ = false;
};

} // namespace gurnbox
