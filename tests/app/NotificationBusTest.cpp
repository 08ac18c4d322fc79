// The reminder and the screen-saver hold on a private session bus started by
// the test, with notification and screen-saver servers of our own.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/screens/HomeVC.h"
#include "platform/AppIdentity.h"
#include "platform/AppInstanceChannel.h"
#include "platform/DataFolder.h"
#include "platform/DesktopNotifier.h"
#include "platform/Log.h"
#include "platform/NotificationRequests.h"
#include "platform/ScreenSaverInhibitor.h"
#include "platform/SystemdUserTimer.h"
#include "reminders/DailyReminder.h"
#include "tests/app/AppTestFixture.h"
#include "tests/support/CameraBackends.h"
#include "tests/support/CameraMedia.h"

using namespace gurnbox;
using namespace gurnbox::testing;

// Records Notify and CloseNotification; clicks a notification when told to.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry per Notify call, holding the arguments the tests check later.
    struct Shown {
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;
    QList<uint> closedIds;
    bool clickWhenShown = false;

public slots:
    // The replaces id and the timeout are ignored. Ids are 100 plus the running count, so the
    // first notification gets 101. With clickWhenShown set, ActionInvoked("default") is emitted
    // 100 ms later from this object's thread.
    uint Notify(const QString& appName, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        shown.append(Shown{appName, icon, summary, body, actions, hints});
        const uint id = 100 + uint(shown.size());
        if (clickWhenShown)
            QTimer::singleShot(100, this, [this, id] { emit ActionInvoked(id, "default"); });
        return id;
    }
    // Every close is recorded, and NotificationClosed is emitted with the same reason value each
    // time.
    void CloseNotification(uint id)
    {
        closedIds.append(id);
        emit NotificationClosed(id, 3);
    }
    QStringList GetCapabilities() { return {"actions", "body"}; }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

// Hands out cookies and records what is let go.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibitedBy;
    QList<uint> released;

public slots:
    // Every Inhibit call hands out cookie 42, which is the value the screen-saver test expects
    // back.
    uint Inhibit(const QString& application, const QString&)
    {
        inhibitedBy.append(application);
        return 42;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
};

namespace {

// SetUp starts a private dbus-daemon that forks into the background and prints its address and
// pid. If the daemon cannot start, the test is skipped rather than failed. TearDown closes both
// connections, stops the server thread and kills the daemon by its pid.
class NotificationBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QProcess daemon;
        daemon.start("dbus-daemon", {"--session", "--print-address=1", "--print-pid=1", "--fork"});
        if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
            GTEST_SKIP() << "dbus-daemon cannot start here: " << daemon.errorString().toStdString()
                         << daemon.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(daemon.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // The daemon prints exactly two lines, the address first and then the pid.
        ASSERT_EQ(lines.size(), 2);
        address = lines[0].trimmed();
        daemonPid = lines[1].trimmed().toInt();
        // Two separately named connections to the same bus keep the fakes' side apart from the
        // client side used by the code under test.
        serverBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "test-servers"));
        clientBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "test-client"));
        ASSERT_TRUE(serverBus->isConnected());
        ASSERT_TRUE(clientBus->isConnected());
        // The servers answer from a thread of their own, as another process
        // would, while the code under test waits for their replies.
        serverThread.start();
        // From here on, the fakes' slots run on serverThread, so any registration for them has to
        // run there too. serve takes care of this.
        notifications.moveToThread(&serverThread);
        screenSaver.moveToThread(&serverThread);
        // Points the data folder at the temporary directory. TearDown resets it to an empty path.
        DataFolder::set(dir.path());
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus("test-servers");
        QDBusConnection::disconnectFromBus("test-client");
        serverThread.quit();
        serverThread.wait();
        if (daemonPid > 0)
            ::kill(daemonPid, SIGTERM);
        DataFolder::set(QString());
    }
    // Puts a server on the bus from its own thread.
    void serve(QObject* server, const QString& service, const QString& path)
    {
        bool registered = false;
        // BlockingQueuedConnection runs the registration on the server's thread and waits for it,
        // so `registered` is set before it is read. Both the object path and the service name must
        // register, and all slots and signals are exported.
        QMetaObject::invokeMethod(
            server,
            [&] {
                registered = serverBus->registerObject(
                                 path, server, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
                             serverBus->registerService(service);
            },
            Qt::BlockingQueuedConnection);
        ASSERT_TRUE(registered) << service.toStdString();
    }
    void serveNotifications()
    {
        serve(&notifications, "org.freedesktop.Notifications", "/org/freedesktop/Notifications");
    }
    NotificationRequest pendingReminder() const
    {
        return NotificationRequest{DailyReminder::requestIdentifier(),
                                   "RandomNotification",
                                   "🤣 Close-Up Fun! 📸",
                                   "Get close to the camera and transform your face!",
                                   19,
                                   0,
                                   true};
    }

    QTemporaryDir dir;
    QString address;
    int daemonPid = 0;
    std::unique_ptr<QDBusConnection> serverBus;
    std::unique_ptr<QDBusConnection> clientBus;
    QThread serverThread;
    FakeNotificationServer notifications;
    FakeScreenSaver screenSaver;
};

TEST_F(NotificationBusTest, ClickingTheReminderMakesTheRunningAppShowTheBoothAsItsRoot)
{
    serveNotifications();
    notifications.clickWhenShown = true;
    // The request is stored at the standard path, where the separately started command-line
    // process reads it.
    NotificationRequests requests(NotificationRequests::standardPath());
    ASSERT_TRUE(requests.add(pendingReminder()));

    PreferencesStore preferences(dir.filePath("preferences.json"));
    preferences.setBool("isOnBoardingScreenAppeared", true);
    SavedPhotoStore library(preferences, ImageFileStore(dir.filePath("Documents")));
    DeviceValues::setProfile(DeviceProfile::defaultPhone());
    // The booth shows its camera, not the camera-access alert.
    test::CameraMedia media;
    test::SharedFileCamera camera(media.picture());
    AppHost host(std::make_unique<TestAppDelegate>(
                     AppServices{&MainQueue::shared(), &preferences, &NotificationCenter::shared(), &library}),
                 DeviceProfile::defaultPhone());
    ASSERT_TRUE(host.launch());
    AppInstanceChannel channel;
    ASSERT_TRUE(channel.listen());
    // Messages from another instance reach the running app through this channel. This is how the
    // CLI's "booth opened (running app)" reaches the host.
    QObject::connect(&channel, &AppInstanceChannel::messageReceived, &host.app(), &AppDelegate::handleInstanceMessage);

    QProcess fire;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The CLI gets the private bus address and a config folder inside the temporary directory, so
    // it talks only to the fake server.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    fire.setProcessEnvironment(environment);
    fire.start(GURNBOX_CLI, {"--data", dir.path(), "reminder", "fire"});
    // qWaitFor keeps the event loop running while the CLI works, so the app can handle the
    // instance message and the click in the meantime.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fire.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(fire.exitCode(), 0) << fire.readAllStandardError().toStdString();
    EXPECT_TRUE(fire.readAllStandardOutput().contains("booth opened (running app)"));

    ASSERT_EQ(notifications.shown.size(), 1);
    const auto& shown = notifications.shown.first();
    EXPECT_EQ(shown.summary, "🤣 Close-Up Fun! 📸");
    EXPECT_EQ(shown.body, "Get close to the camera and transform your face!");
    EXPECT_EQ(shown.hints.value("desktop-entry").toString(), kAppId);
    EXPECT_EQ(shown.hints.value("category").toString(), "x-gurnbox.RandomNotification");
    EXPECT_EQ(shown.actions.value(0), "default");
    // After the click, no delivered record remains.
    EXPECT_TRUE(requests.delivered().empty());

    auto rootIsBooth = [&] {
        auto* stack = qobject_cast<NavigationController*>(host.appWindow().rootViewController());
        return stack && qobject_cast<HomeVC*>(stack->rootViewController());
    };
    ASSERT_TRUE(QTest::qWaitFor(rootIsBooth, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.findVisibleItem("cameraFilterView") != nullptr; }, 5000));
}

TEST_F(NotificationBusTest, ReschedulingTakesTheLastDeliveredReminderOffTheScreen)
{
    serveNotifications();
    NotificationRequests requests(dir.filePath("notifications.json"));
    ASSERT_TRUE(requests.add(pendingReminder()));
    // The reminder is recorded as delivered with notification id 7.
    ASSERT_TRUE(
        requests.recordDelivered(DeliveredNotification{pendingReminder().identifier, "RandomNotification", 7, {}}));
    SystemdUserTimer timer("gurnbox-reminder", {"gurnbox"}, dir.filePath("config"), "/nonexistent/systemctl");
    DesktopNotifier notifier(*clientBus);
    // DailyReminder uses the client connection, while the fake server answers on the other one.
    DailyReminder reminder(requests, timer, &notifier);

    LogCapture log;
    reminder.scheduleDailyReminder();
    // Rescheduling asks the server to close id 7 and clears the delivered list, while the one
    // pending request stays.
    EXPECT_EQ(notifications.closedIds, QList<uint>{7});
    EXPECT_TRUE(requests.delivered().empty());
    EXPECT_EQ(requests.pending().size(), 1u);
    // A server is there, so nothing says there is none.
    EXPECT_FALSE(log.containsPrefix("Notifications: no notification server"));
}

TEST_F(NotificationBusTest, TheScreenSaverIsHeldOffOnlyWhileTheAppIsInFront)
{
    FakeScreenSaver& saver = screenSaver;
    serve(&saver, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
    {
        ScreenSaverInhibitor inhibitor(*clientBus);
        // A second true while already active does not inhibit again, so only one Inhibit call is
        // recorded.
        inhibitor.setAppActive(true);
        inhibitor.setAppActive(true);
        EXPECT_EQ(saver.inhibitedBy, QStringList{kAppId});
        // Going inactive releases cookie 42. The release is awaited because the server answers on
        // its own thread.
        inhibitor.setAppActive(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return saver.released == QList<uint>{42}; }, 3000));
        // Becoming active again takes a new cookie. The inhibitor's destruction at the end of this
        // block releases it, which brings the released count to 2.
        inhibitor.setAppActive(true);
    }
    // Going away lets go too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saver.released.size() == 2; }, 3000));

    // No connection exists under this name, so this QDBusConnection is not connected.
    QDBusConnection noBus(QStringLiteral("never-connected"));
    ScreenSaverInhibitor alone(noBus);
    LogCapture log;
    alone.setAppActive(true);
    alone.setAppActive(false);
    alone.setAppActive(true);
    // Three calls without a bus produce exactly one log line.
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.containsPrefix("Idle timer: no session bus"));
}

} // namespace

#include "NotificationBusTest.moc"
