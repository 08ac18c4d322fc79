// The settings, support and feedback screens, the booth's promotion and the
// routes into the booth and the feedback screen.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

#include "app/AppWindow.h"
#include "app/Localization.h"
#include "app/screens/AlertVC.h"
#include "app/screens/CMSVC.h"
#include "app/screens/GeneralVC.h"
#include "app/screens/HoldUpVC.h"
#include "app/screens/HomeVC.h"
#include "app/screens/ProfileVC.h"
#include "app/screens/ShareSheetVC.h"
#include "app/screens/StoreProductSheetVC.h"
#include "platform/AppLinks.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MachineIdentifier.h"
#include "support/DeviceModelName.h"
#include "support/SupportMail.h"
#include "tests/app/AppTestFixture.h"
#include "tests/support/CameraBackends.h"
#include "tests/support/CameraMedia.h"

using namespace gurnbox;
using namespace gurnbox::testing;

// Takes the links the app hands to the desktop instead of opening them.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the desktop for the registered schemes, in the order they were opened.
    QList<QUrl> urls;
public slots:
    // The name "open" must match the method name passed to setUrlHandler, which calls the slot by
    // that name.
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

class SettingsScreensTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The data folder is the test's dir, which lets a test put files such as links.json there.
        // TearDown resets it to an empty string.
        DataFolder::set(dir.path());
        // A desktop of our own: no mail handler unless a test sets one.
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qputenv(variable, dir.filePath(QString("xdg/") + variable).toUtf8());
        // With this handler registered for mailto, http, https and file, every openUrl call lands
        // in opened.urls rather than in a desktop program. TearDown unregisters all four.
        for (const char* scheme : {"mailto", "http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, &opened, "open");
        // The default localization is loaded so that text() keys resolve to the strings the
        // screens show.
        Localization::shared().loadDefault();
        launchPastOnboarding();
    }
    void TearDown() override
    {
        for (const char* scheme : {"mailto", "http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
        DataFolder::set(QString());
        // The booth's cameras play this test's picture.
        delete rootScreen<HomeVC>();
        AppFixture::TearDown();
    }
    void setUpMailHandler()
    {
        // Writes a mimeapps.list under the test's own XDG_CONFIG_HOME that names a default mailto
        // handler. Tests that skip this run with no mail handler and get the mail alert.
        const QString folder = dir.filePath("xdg/XDG_CONFIG_HOME");
        QDir().mkpath(folder);
        QFile list(folder + "/mimeapps.list");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\nx-scheme-handler/mailto=thunderbird.desktop\n");
    }
    template <class T>
    T* push(T* screen)
    {
        // Pushes without animation, then advances one second so the transition has finished before
        // the test acts.
        rootStack()->pushViewController(screen, false);
        queue.advance(1);
        return screen;
    }
    // This is the topmost screen including presented ones, so alerts and sheets over a pushed
    // screen count, unlike rootStack()->topViewController().
    ParentViewController* top() { return topMostScreen(window.rootViewController()); }
    static QString text(const char* key) { return Localization::shared().text(key); }

    OpenedLinks opened;
    // The booth the reminder opens needs a camera, or the camera-access
    // alert covers it.
    test::CameraMedia media;
    // The shared camera plays the media's picture, so the booth has a working camera.
    test::SharedFileCamera camera{media.picture()};
};

TEST_F(SettingsScreensTest, ProfileTagsOpenTheirOptions)
{
    auto* profile = push(new ProfileVC(*app));
    // The profile screen hides the navigation bar.
    EXPECT_TRUE(rootStack()->navigationBarHidden());

    profile->btnProfileOptionsClicked(1);
    queue.advance(1);
    EXPECT_NE(qobject_cast<GeneralVC*>(rootStack()->topViewController()), nullptr);
    rootStack()->popViewController(false);
    queue.advance(1);

    profile->btnProfileOptionsClicked(2);
    // Tag 2 hands the product page to the desktop, and the registered handler records it.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl(AppLinks::current().productPage)});

    profile->btnProfileOptionsClicked(7);
    auto* sheet = qobject_cast<ShareSheetVC*>(profile->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // Tag 7 presents a share sheet with the download text and the product page, and no image.
    EXPECT_EQ(sheet->shareText(), "Check out this app Gurnbox. Download here:\n" + AppLinks::current().productPage);
    EXPECT_FALSE(sheet->hasImage());
    {
        LogCapture log;
        // Copying to the clipboard succeeds and logs "Complited".
        EXPECT_TRUE(sheet->copyToClipboard());
        EXPECT_TRUE(log.contains("Complited"));
    }
    sheet->btnClose();
    queue.advance(1);

    // Tag 11 presents the disclaimer alert with the KDisclaimer, KDescDescription and KOkay texts.
    profile->btnProfileOptionsClicked(11);
    auto* alert = qobject_cast<AlertVC*>(profile->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), text("KDisclaimer"));
    EXPECT_EQ(alert->message(), text("KDescDescription"));
    EXPECT_EQ(alert->buttonTitle(), text("KOkay"));
    alert->tapButton();
    queue.advance(1);

    // Unknown tags: nothing at all.
    for (int tag : {0, 3, 12}) {
        // Tags 0, 3 and 12 neither push nor present anything.
        profile->btnProfileOptionsClicked(tag);
        queue.advance(1);
        EXPECT_EQ(top(), profile) << tag;
    }
    // Only tag 2's link was opened in the whole test, so the unknown tags opened no URL either.
    EXPECT_EQ(opened.urls.size(), 1);
}

TEST_F(SettingsScreensTest, GeneralTagsOpenTheMailsAndPages)
{
    setUpMailHandler();
    auto* general = push(new GeneralVC(*app));

    // Tag 3 opens a mailto URL whose path is the support address. Its subject is "Report Bug" and
    // its body is the same body SupportMail::bugReport builds for this machine.
    general->btnGeneralOptionsClicked(3);
    ASSERT_EQ(opened.urls.size(), 1);
    const QUrl bug = opened.urls.last();
    EXPECT_EQ(bug.scheme(), "mailto");
    EXPECT_EQ(bug.path(), AppLinks::current().supportAddress);
    EXPECT_EQ(QUrlQuery(bug).queryItemValue("subject", QUrl::FullyDecoded), "Report Bug");
    EXPECT_EQ(QUrlQuery(bug).queryItemValue("body", QUrl::FullyDecoded),
              SupportMail::bugReport(AppLinks::current().supportAddress, deviceModelName(),
                                     SupportMail::systemVersion(), DeviceValues::current().appVersion())
                  .body);

    // Tag 4 opens a bare mailto to the support address with no query.
    general->btnGeneralOptionsClicked(4);
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls.last().toString(), "mailto:" + AppLinks::current().supportAddress);

    const struct {
        int tag;
        CMSType type;
        const char* titleKey;
    } pages[] = {{5, CMSType::privacyPolicy, "KPrivacyPolicy"}, {6, CMSType::termsOfUse, "KTermsOfUse"}};
    for (const auto& page : pages) {
        // Tags 5 and 6 present a CMSVC inside its own NavigationController, with a large title and
        // a close button. The page loads during the next second, and its HTML carries the
        // localized title.
        general->btnGeneralOptionsClicked(page.tag);
        auto* stack = qobject_cast<NavigationController*>(general->presentedViewController());
        ASSERT_NE(stack, nullptr);
        auto* cms = qobject_cast<CMSVC*>(stack->rootViewController());
        ASSERT_NE(cms, nullptr);
        EXPECT_EQ(cms->cmsType, page.type);
        EXPECT_EQ(cms->title(), text(page.titleKey));
        EXPECT_TRUE(cms->largeTitles());
        EXPECT_EQ(cms->leftBarButtonTitle(), text("KClose"));
        EXPECT_TRUE(cms->loading());
        queue.advance(1);
        EXPECT_FALSE(cms->loading());
        EXPECT_TRUE(cms->pageHtml().contains(QString("<title>") + text(page.titleKey) + "</title>"));
        // Closing the page dismisses the whole presented stack.
        cms->leftBarButtonClicked();
        queue.advance(1);
        EXPECT_EQ(general->presentedViewController(), nullptr);
    }

    // Tag 8 leaves the general screen on top and opens no link.
    general->btnGeneralOptionsClicked(8);
    queue.advance(1);
    EXPECT_EQ(top(), general);
    EXPECT_EQ(opened.urls.size(), 2);
}

TEST_F(SettingsScreensTest, WithoutABrowserOrASettingsPageAnAlertSaysSo)
{
    // A desktop without a settings page for apps (not GNOME).
    qputenv("XDG_CURRENT_DESKTOP", "openbox");
    // Only the profile's openUrl is replaced with one that fails. That makes "rate us" fall back
    // to an alert and copy the product page to the clipboard.
    auto* profile = push(new ProfileVC(*app));
    profile->openUrl = [](const QUrl&) { return false; };
    // The general screen is pushed only when its own case comes up, so the profile cases run with
    // the profile on top.
    auto* general = new GeneralVC(*app);
    const struct {
        const char* name;
        ParentViewController* screen;
        std::function<void()> act;
        QString title;
        QString shows;
    } cases[] = {
        {"rate us", profile, [&] { profile->btnProfileOptionsClicked(2); }, "No web browser",
         AppLinks::current().productPage},
        {"app permissions", profile, [&] { profile->btnProfileOptionsClicked(111); }, "No settings page", "Gurnbox"},
        {"notifications", general, [&] { general->btnGeneralOptionsClicked(7); }, "No settings page", "Gurnbox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.screen == general)
            push(general);
        // Tag 111 on the profile and tag 7 on the general screen both need a settings page. The
        // XDG_CURRENT_DESKTOP value set above gives none, so both show "No settings page" naming
        // the app.
        c.act();
        queue.advance(0.1);
        auto* alert = qobject_cast<AlertVC*>(top());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), c.title);
        EXPECT_TRUE(alert->message().contains(c.shows)) << alert->message().toStdString();
        // These alerts use the "COkay" key, not the "KOkay" of the disclaimer.
        EXPECT_EQ(alert->buttonTitle(), text("COkay"));
        alert->tapButton();
        queue.advance(1);
        EXPECT_EQ(top(), c.screen);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AppLinks::current().productPage)
        << "the store link is copied for the user";
    qunsetenv("XDG_CURRENT_DESKTOP");
}

TEST_F(SettingsScreensTest, WithoutAMailHandlerEveryMailActionShowsTheSameAlert)
{
    // setUpMailHandler is not called, so no mail handler is configured.
    auto* general = push(new GeneralVC(*app));
    auto* feedback = new HoldUpVC(*app);
    // The feedback screen is presented over the general screen, so the general screen's alerts
    // must appear over it.
    general->present(feedback, false);
    const std::vector<std::function<void()>> mailActions{
        [&] { general->btnGeneralOptionsClicked(3); },
        [&] { general->btnGeneralOptionsClicked(4); },
        [&] { feedback->btnEmail(); },
    };
    for (const auto& act : mailActions) {
        act();
        // The alert goes over whatever is on top.
        auto* alert = qobject_cast<AlertVC*>(top());
        ASSERT_NE(alert, nullptr);
        EXPECT_FALSE(alert->hasTitle());
        // Each mail action shows a title-less alert that starts with "Device not found.\n" and
        // contains the support address.
        EXPECT_TRUE(alert->message().startsWith("Device not found.\n"));
        EXPECT_TRUE(alert->message().contains(AppLinks::current().supportAddress))
            << "the user can write from elsewhere";
        EXPECT_EQ(alert->buttonTitle(), text("COkay"));
        alert->tapButton();
        queue.advance(1);
        // Tapping the button copies the support address. The clipboard is cleared after each
        // round, so each action's copy is checked afresh.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), AppLinks::current().supportAddress);
        QGuiApplication::clipboard()->clear();
    }
    // None of the three actions handed a URL to the desktop.
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST(SupportMail, BugReportBodyNamesTheMachineTheSystemAndTheVersion)
{
    // The body ends with the machine, system and version joined as shown, after seven newlines and
    // a curly opening quote.
    const MailDraft draft =
        SupportMail::bugReport("help@example.org", "Weird Box 9000", "Debian GNU/Linux 12", "1.0.0");
    EXPECT_EQ(draft.recipients, QStringList{"help@example.org"});
    EXPECT_EQ(draft.subject, "Report Bug");
    EXPECT_EQ(draft.body, QString::fromUtf8("Hi! I am reporting a bug. What’s happening is...\n\n\n\n\n\n\n"
                                            "“My phone is Weird Box 9000 & Debian GNU/Linux 12. "
                                            "Gurnbox App Version is 1.0.0\""));
    const QByteArray link = DesktopMail::mailtoUrl(draft).toEncoded();
    // In the link, "&" becomes %26 and the seven newlines become %0A each. That keeps the body one
    // query item, which the decode below confirms.
    EXPECT_TRUE(link.startsWith("mailto:help@example.org?subject=Report%20Bug&body=Hi%21%20I%20am%20reporting"));
    EXPECT_TRUE(link.contains("%0A%0A%0A%0A%0A%0A%0A%E2%80%9CMy%20phone%20is%20Weird%20Box%209000%20%26%20Debian"));
    EXPECT_TRUE(link.endsWith("1.0.0%22"));
    // The "&" inside the body stays inside the body.
    EXPECT_EQ(QUrlQuery(QUrl::fromEncoded(link)).queryItemValue("body", QUrl::FullyDecoded), draft.body);
    // A contact draft with no subject or body encodes to a bare mailto.
    EXPECT_EQ(DesktopMail::mailtoUrl(SupportMail::contact("help@example.org")).toEncoded(), "mailto:help@example.org");
}

TEST_F(SettingsScreensTest, SoundSwitchFlipsOnlyAStoredChoice)
{
    const struct {
        // Traced: with nothing stored, the switch shows off. Flipping it to on shows on but stores
        // nothing. With true stored, flipping to false shows off and stores false. With false
        // stored, flipping to true stores true.
        std::optional<bool> stored;
        bool shownFirst;
        bool flippedTo;
        bool shownAfter;
        std::optional<bool> storedAfter;
    } cases[] = {
        {std::nullopt, false, true, true, std::nullopt},
        {true, true, false, false, false},
        {false, false, true, true, true},
    };
    for (const auto& c : cases) {
        preferences->remove("isSoundEnable");
        if (c.stored)
            preferences->setBool("isSoundEnable", *c.stored);
        auto* general = push(new GeneralVC(*app));
        EXPECT_EQ(general->soundOn(), c.shownFirst);
        general->btnSwitchValueChange(c.flippedTo);
        EXPECT_EQ(general->soundOn(), c.shownAfter);
        EXPECT_EQ(preferences->boolValue("isSoundEnable"), c.storedAfter);
        rootStack()->popViewController(false);
    }
    // A stored string that is not a boolean reads as sound off.
    preferences->setString("isSoundEnable", "yes");
    EXPECT_FALSE(push(new GeneralVC(*app))->soundOn());
}

TEST_F(SettingsScreensTest, TheImageEditKeyIsKeptOwnerOnlyShownMaskedAndRemovable)
{
    // Any real OPENAI_API_KEY is saved here and put back at the end, so the environment check
    // starts without one.
    const QByteArray environmentKey = qgetenv("OPENAI_API_KEY");
    qunsetenv("OPENAI_API_KEY");
    LogCapture log;
    auto* general = push(new GeneralVC(*app));
    EXPECT_FALSE(general->hasImageEditKey());
    EXPECT_FALSE(general->imageEditKeyFromEnvironment());

    // Refused pastes store nothing and never repeat what was pasted.
    for (const QString pasted : {"", "   ", "sk-abc\ndef", "sk-abc\tdef", "sk abc", "sk-кey"}) {
        EXPECT_FALSE(general->saveImageEditKey(pasted)) << pasted.toStdString();
        EXPECT_FALSE(general->imageEditKeyProblem().isEmpty());
        EXPECT_TRUE(pasted.trimmed().isEmpty() || !general->imageEditKeyProblem().contains(pasted.trimmed()));
        EXPECT_FALSE(preferences->contains("OpenAIAPIKey"));
    }

    const QString key = "sk-test-0123456789abcdefWXYZ";
    // Spaces and the newline around the key are trimmed before it is stored.
    EXPECT_TRUE(general->saveImageEditKey("  " + key + "\n"));
    EXPECT_TRUE(general->imageEditKeyProblem().isEmpty());
    EXPECT_EQ(PreferencesStore(preferences->filePath()).get(preference::imageEditKey), key);
    // Masking off ReadUser and WriteUser leaves only the owner bits. So the file must have exactly
    // owner read and write, with no group, other or execute bits.
    EXPECT_EQ(QFile::permissions(preferences->filePath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(general->hasImageEditKey());
    // The masked form is eight U+2022 characters followed by the key's last four characters,
    // "WXYZ".
    EXPECT_EQ(general->imageEditKeyMasked(), QString(8, QChar(0x2022)) + "WXYZ");
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("0123456789")) << "the key is never logged";

    // Removing the key also erases it from the preferences file on disk, not only from the screen.
    general->removeImageEditKey();
    EXPECT_FALSE(general->hasImageEditKey());
    QFile file(preferences->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("0123456789"));

    // A key in the environment is reported as coming from there.
    qputenv("OPENAI_API_KEY", "sk-from-the-environment");
    EXPECT_TRUE(general->imageEditKeyFromEnvironment());
    if (environmentKey.isEmpty())
        qunsetenv("OPENAI_API_KEY");
    else
        qputenv("OPENAI_API_KEY", environmentKey);
}

TEST_F(SettingsScreensTest, GeneralAndFeedbackTextsCarryTheirMarks)
{
    auto* general = push(new GeneralVC(*app));
    // The version text is the KGeneral text, a space and the app version.
    EXPECT_EQ(general->versionText(), text("KGeneral") + " " + DeviceValues::current().appVersion());
    EXPECT_TRUE(general->madeWithLove().contains("<font color=\"#FF3B30\">♥</font>"));
    HoldUpVC feedback(*app);
    EXPECT_TRUE(feedback.weListen().contains("<b>" + text("KWeListenBoldString") + "</b>"));
}

// Identifiers with a table entry get that name, and two different identifiers can share a name.
// Any other string comes back unchanged.
TEST(DeviceModelName, KnownIdentifiersGetTheirNamesAndOthersStayAsTheyAre)
{
    const struct {
        const char* identifier;
        const char* name;
    } cases[] = {
        {"iPod5,1", "iPod touch (5th generation)"},
        {"iPod7,1", "iPod touch (6th generation)"},
        {"iPod9,1", "iPod touch (7th generation)"},
        {"iPhone3,1", "iPhone 4"},
        {"iPhone3,3", "iPhone 4"},
        {"iPhone11,2", "iPhone XS"},
        {"ThinkPad X1 Carbon Gen 9", "ThinkPad X1 Carbon Gen 9"},
        {"x86_64", "x86_64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modelNameForIdentifier(c.identifier), c.name) << c.identifier;
}

TEST(MachineIdentifier, FirmwareNameThenDeviceTreeModelThenKernelMachine)
{
    QTemporaryDir root;
    // Even an empty root yields a non-empty identifier.
    EXPECT_FALSE(machineIdentifier(root.path()).isEmpty());
    QDir().mkpath(root.filePath("proc/device-tree"));
    QFile model(root.filePath("proc/device-tree/model"));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    // The model file holds 31 bytes: 30 characters and a trailing NUL. The result must lack the
    // NUL.
    model.write(QByteArray("Raspberry Pi 4 Model B Rev 1.4\0", 31));
    model.close();
    EXPECT_EQ(machineIdentifier(root.path()), "Raspberry Pi 4 Model B Rev 1.4");
    QDir().mkpath(root.filePath("sys/class/dmi/id"));
    QFile product(root.filePath("sys/class/dmi/id/product_name"));
    ASSERT_TRUE(product.open(QIODevice::WriteOnly));
    // A product name in the DMI folder takes precedence over the device-tree model, and its
    // trailing newline is dropped.
    product.write("XPS 13 9310\n");
    product.close();
    EXPECT_EQ(machineIdentifier(root.path()), "XPS 13 9310");
}

TEST_F(SettingsScreensTest, APageThatFailsToLoadStopsTheSpinnerAndStaysBlank)
{
    // links.json in the data folder overrides the privacy policy address that tag 5 loads.
    QFile links(dir.filePath("links.json"));
    ASSERT_TRUE(links.open(QIODevice::WriteOnly));
    // Nothing listens on port 1 of this machine.
    links.write(R"({"privacyPolicy": "http://127.0.0.1:1/privacy.html"})");
    links.close();
    auto* general = push(new GeneralVC(*app));
    general->btnGeneralOptionsClicked(5);
    auto* cms = qobject_cast<CMSVC*>(
        qobject_cast<NavigationController*>(general->presentedViewController())->rootViewController());
    ASSERT_NE(cms, nullptr);
    EXPECT_EQ(cms->pageUrl(), QUrl("http://127.0.0.1:1/privacy.html"));
    EXPECT_TRUE(cms->loading());
    // QTest::qWaitFor waits up to 10000 ms for the refused connection to end loading. The page
    // then reports failed, with empty HTML.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cms->loading(); }, 10000));
    EXPECT_TRUE(cms->failed());
    EXPECT_TRUE(cms->pageHtml().isEmpty());
    // The open-in-browser button still hands the failed page's URL to the desktop.
    cms->btnOpenInBrowser();
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl("http://127.0.0.1:1/privacy.html")});
}

TEST_F(SettingsScreensTest, QuickActionAndInstanceMessagesReachTheFeedbackScreenAndTheBooth)
{
    {
        LogCapture log;
        // The "delete_app" action presents the feedback screen and logs the deletingapp_icon
        // analytics event.
        app->handleInstanceMessage(QJsonObject{{"action", "delete_app"}});
        auto* feedback = qobject_cast<HoldUpVC*>(top());
        ASSERT_NE(feedback, nullptr);
        EXPECT_TRUE(log.contains("Analytics event: deletingapp_icon"));
        feedback->btnClose();
        queue.advance(1);
    }
    // Other categories leave the screens alone; ours makes a fresh booth root.
    auto* before = window.rootViewController();
    // A notification with any other category leaves the root screen as it was.
    app->didReceiveNotificationResponse("SomethingElse", {});
    EXPECT_EQ(window.rootViewController(), before);
    // A "RandomNotification" received through an instance message replaces the root after a
    // second. The new root is a booth with a still camera and a one-screen stack.
    app->handleInstanceMessage(
        QJsonObject{{"notification", QJsonObject{{"category", "RandomNotification"}, {"userInfo", QJsonObject()}}}});
    queue.advance(1);
    EXPECT_NE(window.rootViewController(), before);
    auto* booth = rootScreen<HomeVC>();
    ASSERT_NE(booth, nullptr);
    EXPECT_EQ(rootStack()->viewControllers().size(), 1);
    EXPECT_TRUE(booth->stillCamera);
    // The booth's settings button pushes the profile screen.
    booth->btnSettings();
    queue.advance(1);
    EXPECT_NE(qobject_cast<ProfileVC*>(rootStack()->topViewController()), nullptr);
}

TEST_F(SettingsScreensTest, ThePromotionShowsTheSiblingAppSheetOrElseItsStoreLink)
{
    app->showBoothAsRoot();
    queue.advance(1);
    auto* booth = rootScreen<HomeVC>();
    ASSERT_NE(booth, nullptr);
    // With a presenting screen, the promotion shows a product sheet and opens no link until the
    // store button is tapped.
    booth->btnRedirectToJestreel();
    auto* sheet = qobject_cast<StoreProductSheetVC*>(booth->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->productTitle(), text("KJestreelTitle"));
    EXPECT_EQ(sheet->productDescription(), text("KJestreelDesc"));
    EXPECT_TRUE(opened.urls.isEmpty());
    sheet->btnOpenStorePage();
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl(AppLinks::current().siblingAppPage)});
    sheet->btnClose();
    queue.advance(1);
    EXPECT_EQ(booth->presentedViewController(), nullptr);

    // With no presenting screen, the call returns null and hands the sibling app's page straight
    // to the desktop.
    EXPECT_EQ(StoreProductSheetVC::btnRedirectToJestreel(*app, nullptr), nullptr);
    EXPECT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls.last(), QUrl(AppLinks::current().siblingAppPage));
}

} // namespace

#include "SettingsScreensTest.moc"
