// gurnbox-app: the phone-style application window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QJsonObject>
#include <QLibraryInfo>
#include <cstdio>

#include "app/AppHost.h"
#include "app/FaceFollowing.h"
#include "app/LibraryWatch.h"
#include "app/ScreenshotTour.h"
#include "platform/AppIdentity.h"
#include "platform/AppInstanceChannel.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TerminationSignals.h"
#include "platform/Version.h"
#include "reminders/DailyReminder.h"

using namespace gurnbox;

namespace {

// The desktop portal's file chooser (the desktop's own, with previews) where
// a session can reach one: Qt offers it through its portal theme, which
// keeps the desktop's own theme for everything else and its dialog when no
// portal answers. A theme the user chose stays.
void preferDesktopPortal()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString plugin =
        QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platformthemes/libqxdgdesktopportal.so");
    if (QFileInfo::exists(plugin))
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshot tour runs without a display.
    bool tour = false;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--screenshots" || QByteArray(argv[i]).startsWith("--screenshots="))
            tour = true;
    if (tour) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    } else {
        preferDesktopPortal();
    }

    // A widget application: the file chooser is a widget dialog where the
    // platform offers none of its own.
    QApplication application(argc, argv);
    routeLibraryMessages();
    QApplication::setApplicationName("gurnbox");
    QApplication::setApplicationDisplayName("Gurnbox");
    QApplication::setApplicationVersion(kVersion);
    // Matches the window and its notifications to the installed desktop entry
    // (the Wayland app id; on X11 the entry's StartupWMClass is the name above).
    QApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(QIcon::fromTheme(kAppId));

    QCommandLineParser parser;
    parser.setApplicationDescription("Gurnbox: turn faces into funny pictures.");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption resources("resources", "Folder of the app's resources.", "dir");
    QCommandLineOption data("data", "Folder of preferences and saved pictures (else GURNBOX_DATA).", "dir");
    QCommandLineOption device("device",
                              "Device to be: 568, 667, 736, 812, 844 (default) or 896 points high, pad, or desktop "
                              "(a 1280 x 800 window).",
                              "name", "844");
    QCommandLineOption screenshots("screenshots",
                                   "Render every screen to PNG files in dir (phone, pad and desktop, or the --device "
                                   "given) "
                                   "with a fresh temporary data folder, then quit.",
                                   "dir");
    QCommandLineOption booth("booth", "Open the photo booth, as a tapped daily reminder does.");
    QCommandLineOption action("action", "Run a desktop-entry action: delete_app (the feedback screen).", "name");
    parser.addOptions({resources, data, device, screenshots, booth, action});
    parser.process(application);

    if (parser.isSet(resources))
        Resources::setRoot(parser.value(resources));
    if (parser.isSet(data))
        DataFolder::set(parser.value(data));
    if (const Outcome<void> usable = DataFolder::usable(); !usable) {
        std::fprintf(stderr, "gurnbox-app: %s\n", qPrintable(usable.error()));
        return 2;
    }
    const auto profile = DeviceProfile::named(parser.value(device));
    if (!profile) {
        std::fprintf(stderr, "gurnbox-app: unknown device '%s' (568, 667, 736, 812, 844, 896, pad or desktop)\n",
                     qPrintable(parser.value(device)));
        return 2;
    }

    if (parser.isSet(screenshots)) {
        const QStringList devices =
            parser.isSet(device) ? QStringList{parser.value(device)} : QStringList{"844", "pad", "desktop"};
        ScreenshotTour screenshotTour(parser.value(screenshots));
        const int written = screenshotTour.run(devices);
        if (written < 0 && !screenshotTour.qmlWarnings().isEmpty()) {
            std::fprintf(stderr, "gurnbox-app: the layouts printed %d warning(s) during the tour\n",
                         int(screenshotTour.qmlWarnings().size()));
            return 1;
        }
        if (written < 0) {
            std::fprintf(stderr, "gurnbox-app: the app could not start\n");
            return 1;
        }
        std::printf("%d screenshots written to %s\n", written,
                    qPrintable(QDir(parser.value(screenshots)).absolutePath()));
        return 0;
    }

    // One app per data folder: a second start hands its wish to the first.
    QJsonObject wish{{"activate", true}};
    if (parser.isSet(booth))
        wish = QJsonObject{
            {"notification", QJsonObject{{"category", DailyReminder::category}, {"userInfo", QJsonObject()}}}};
    else if (parser.isSet(action))
        wish = QJsonObject{{"action", parser.value(action)}};
    AppInstanceChannel channel;
    if (const Outcome<void> listening = channel.listen(); !listening) {
        if (channel.otherAppListens()) {
            // The running app may still be starting: its answer can take a while.
            constexpr int handOverTimeoutMs = 30000;
            if (AppInstanceChannel::send(wish, AppInstanceChannel::standardPath(), handOverTimeoutMs))
                return 0;
            std::fprintf(stderr, "gurnbox-app: the Gurnbox app running on %s did not answer\n",
                         qPrintable(DataFolder::path()));
            return 1;
        }
        logProblem(lcApp, "App: reminders and desktop actions cannot reach this window: " + listening.error());
    }

    // Ending the session (or Ctrl+C) closes the app in order, as its window does.
    TerminationSignals terminationSignals;
    AppHost host(std::make_unique<AppDelegate>(AppServices::standard()), *profile);
    QObject::connect(&channel, &AppInstanceChannel::messageReceived, &host.app(), &AppDelegate::handleInstanceMessage);
    QObject::connect(&application, &QApplication::applicationStateChanged, &host.app(),
                     [&host](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationInactive)
                             host.app().applicationWillResignActive();
                     });
    // A device asked for gets its own size; otherwise the window is the user's.
    if (!parser.isSet(device))
        host.rememberWindowIn(host.app().preferences());
    // What the command line saves meanwhile shows in the library.
    LibraryWatch libraryWatch(host.app().preferences(), host.app().notifications());
    if (!host.launch())
        return 1;
    startLoadingFaceModel();
    if (!wish.contains("activate"))
        host.app().handleInstanceMessage(wish);
    return application.exec();
}
