#pragma once
#include "app/ParentViewController.h"

namespace gurnbox {

// The settings screen: support mails, the privacy and terms pages, the
// app's page of the system settings, the sound switch, the image-edit
// service's key and the version.
class GeneralVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY soundChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString madeWithLove READ madeWithLove CONSTANT)
    Q_PROPERTY(double cnLeadingOfGeneral READ cnLeadingOfGeneral CONSTANT)
    Q_PROPERTY(bool hasImageEditKey READ hasImageEditKey NOTIFY imageEditKeyChanged)
    Q_PROPERTY(QString imageEditKeyMasked READ imageEditKeyMasked NOTIFY imageEditKeyChanged)
    Q_PROPERTY(bool imageEditKeyFromEnvironment READ imageEditKeyFromEnvironment CONSTANT)
    Q_PROPERTY(QString imageEditKeyProblem READ imageEditKeyProblem NOTIFY imageEditKeyChanged)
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

    // The image-edit key kept in the preferences file (only the owner may
    // read it): shown masked, never logged.
    bool hasImageEditKey() const;
    QString imageEditKeyMasked() const;
    // OPENAI_API_KEY is set, and is used before the stored key.
    bool imageEditKeyFromEnvironment() const;
    // Why the last pasted key was refused; empty after a good one.
    QString imageEditKeyProblem() const { return imageEditKeyProblem_; }
    // Stores the pasted key; false (and a problem) when it is refused.
    Q_INVOKABLE bool saveImageEditKey(const QString& pasted);
    Q_INVOKABLE void removeImageEditKey();

signals:
    void soundChanged();
    void imageEditKeyChanged();

protected:
    void viewDidLoad() override;
    void leftButtonAction() override { btnNavBack(); }

private:
    bool soundOn_ = false;
    QString imageEditKeyProblem_;
};

} // namespace gurnbox
