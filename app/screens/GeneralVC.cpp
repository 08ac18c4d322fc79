/*
 * Backs the general settings screen: the sound switch, the version and footer text, the image-edit
 * key that AI styles need, and the rows that open support mail, legal pages or the desktop's
 * settings. The key is read from the preferences store on each call. soundOn_ is copied from the
 * store at load and changed only by the switch handler.
 */
#include "app/screens/GeneralVC.h"

#include "app/AppDelegate.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/SupportMailComposer.h"
#include "app/screens/CMSVC.h"
#include "app/screens/FailureAlerts.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "styling/imageedit/ImageEditKeyText.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

namespace {
// The heart of the footer text is a private-use symbol on the phone; a
// desktop font draws it as U+2665.
const QString phoneHeart = QString::fromUcs4(U"\U001002B5");
} // namespace

GeneralVC::GeneralVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "GeneralVC", parent) {}

void GeneralVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    soundOn_ = app().preferences().get(preference::soundEnabled);
    emit soundChanged();
}

QString GeneralVC::versionText() const
{
    return Localization::shared().text("KGeneral") + ' ' + DeviceValues::current().appVersion();
}

QString GeneralVC::madeWithLove() const
{
    const QString text = Localization::shared().text("KMadeWithLove");
    // The heart is looked for as that exact code point; a text without it is shown escaped,
    // unchanged.
    const int heart = text.indexOf(phoneHeart);
    if (heart < 0)
        return text.toHtmlEscaped();
    // The code point lies outside the basic plane, so it takes two UTF-16 units and
    // phoneHeart.size() is 2. Each side is escaped on its own, so the only markup is the red
    // heart.
    return text.left(heart).toHtmlEscaped() + QStringLiteral("<font color=\"#FF3B30\">♥</font>") +
           text.mid(heart + phoneHeart.size()).toHtmlEscaped();
}

void GeneralVC::btnSwitchValueChange(bool value)
{
    // Only a stored choice is flipped; with none stored the switch keeps
    // where the user put it and nothing is written.
    const auto stored = app().preferences().stored(preference::soundEnabled);
    if (stored) {
        app().preferences().set(preference::soundEnabled, !*stored);
        soundOn_ = !*stored;
    } else {
        soundOn_ = value;
    }
    emit soundChanged();
}

bool GeneralVC::hasImageEditKey() const
{
    // Only the stored key counts here; a key given through the environment is reported separately.
    return !app().preferences().get(preference::imageEditKey).trimmed().isEmpty();
}

QString GeneralVC::imageEditKeyMasked() const
{
    return maskedImageEditKey(app().preferences().get(preference::imageEditKey).trimmed());
}

bool GeneralVC::imageEditKeyFromEnvironment() const
{
    return !qEnvironmentVariable("OPENAI_API_KEY").trimmed().isEmpty();
}

bool GeneralVC::saveImageEditKey(const QString& pasted)
{
    const Outcome<QString> key = acceptedImageEditKey(pasted);
    // A success clears any earlier problem text and a failure replaces it. imageEditKeyChanged is
    // sent either way so the screen shows the new state.
    imageEditKeyProblem_ = key ? QString() : key.error();
    if (key) {
        app().preferences().set(preference::imageEditKey, *key);
        logLine(lcApp, "Settings: an image-edit key was stored");
    }
    emit imageEditKeyChanged();
    return key.ok();
}

void GeneralVC::removeImageEditKey()
{
    app().preferences().remove(preference::imageEditKey);
    imageEditKeyProblem_.clear();
    logLine(lcApp, "Settings: the image-edit key was removed");
    emit imageEditKeyChanged();
}

void GeneralVC::btnGeneralOptionsClicked(int tag)
{
    // Only tags 3 to 7 do anything. Tag 7 shows an alert when no settings page can be opened.
    switch (tag) {
    case 3:
        composeSupportMail(app(), this, bugReportMail());
        break;
    case 4:
        composeSupportMail(app(), this, contactMail());
        break;
    case 5:
        CMSVC::presentPage(app(), CMSType::privacyPolicy, this);
        break;
    case 6:
        CMSVC::presentPage(app(), CMSType::termsOfUse, this);
        break;
    case 7:
        if (!openAppSettingsPage())
            showNoSettingsPageAlert(app(), this);
        break;
    default:
        break;
    }
}

} // namespace gurnbox
