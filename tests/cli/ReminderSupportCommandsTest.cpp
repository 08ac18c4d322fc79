// `gurnbox reminder` and `gurnbox support` on a temporary data and config
// folder, with no session bus and a systemctl that finds no user manager.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/CliRunner.h"

using namespace gurnbox;
using test::runCli;

class ReminderSupportCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath("bin"));
        QFile systemctl(dir.filePath("bin/systemctl"));
        ASSERT_TRUE(systemctl.open(QIODevice::WriteOnly));
        // The script writes the bus error to stderr and exits 1. That text reappears in the timer
        // status below.
        systemctl.write("#!/bin/sh\necho 'Failed to connect to bus: No medium found' >&2\nexit 1\n");
        systemctl.close();
        // The owner execute bit is needed for the shell to run it from PATH.
        systemctl.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The bin folder is prepended, so this script shadows any real systemctl.
        environment.insert("PATH", dir.filePath("bin") + ":" + environment.value("PATH"));
        // A desktop of our own, without a mail program.
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            environment.insert(variable, dir.filePath(QString("xdg/") + variable));
        // This overrides the loop's value for XDG_CONFIG_HOME, so the timer unit would land under
        // config/systemd/user, where the first test looks.
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
    }
    test::CliResult run(const QStringList& args) const
    {
        return runCli(QStringList{"--data", dir.filePath("data")} + args, environment);
    }
    QJsonObject status() const
    {
        const auto result = run({"reminder", "status", "--json"});
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8()).object();
    }
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ReminderSupportCommands, ScheduleRecordsOneReminderWithoutATimerAndCancelRemovesIt)
{
    EXPECT_TRUE(status().value("pending").toArray().isEmpty());
    // Scheduling twice still leaves one pending reminder, and each run warns about the timer
    // exactly once.
    for (int i = 0; i < 2; ++i) {
        const auto scheduled = run({"reminder", "schedule"});
        ASSERT_EQ(scheduled.exitCode, 0) << scheduled.err.toStdString();
        EXPECT_EQ(scheduled.err.count("the desktop timer could not be installed"), 1);
    }
    const QJsonObject after = status();
    const QJsonArray pending = after.value("pending").toArray();
    ASSERT_EQ(pending.size(), 1);
    const QJsonObject reminder = pending.first().toObject();
    EXPECT_EQ(reminder.value("category").toString(), "RandomNotification");
    EXPECT_EQ(reminder.value("hour").toInt(), 19);
    EXPECT_EQ(reminder.value("minute").toInt(), 0);
    EXPECT_TRUE(reminder.value("repeats").toBool());
    EXPECT_FALSE(reminder.value("title").toString().isEmpty());
    EXPECT_FALSE(reminder.value("body").toString().isEmpty());
    EXPECT_FALSE(reminder.value("id").toString().isEmpty());
    // The timer field carries systemctl's stderr text verbatim in parentheses.
    EXPECT_EQ(after.value("timer").toString(),
              "not installed: no systemd user manager (Failed to connect to bus: No medium found)");
    EXPECT_FALSE(QFile::exists(dir.filePath("config/systemd/user/gurnbox-reminder.timer")));

    // Without a session bus the reminder cannot be shown, and says so.
    const auto fired = run({"reminder", "fire"});
    EXPECT_EQ(fired.exitCode, 1);
    EXPECT_TRUE(fired.err.contains("the notification could not be shown: no session bus")) << fired.err.toStdString();

    ASSERT_EQ(run({"reminder", "cancel"}).exitCode, 0);
    EXPECT_TRUE(status().value("pending").toArray().isEmpty());
    // Firing with nothing scheduled prints exactly this line.
    EXPECT_EQ(run({"reminder", "fire"}).err.trimmed(), "gurnbox: no reminder is scheduled");
    // Exit 2, as for support without a subcommand below.
    EXPECT_EQ(run({"reminder", "snooze"}).exitCode, 2);
}

TEST_F(ReminderSupportCommands, SupportPrintsTheMailtoLinks)
{
    const auto bug = run({"support", "bug", "--print"});
    ASSERT_EQ(bug.exitCode, 0) << bug.err.toStdString();
    // Subject and body are percent-encoded into the link, and the body ends with an encoded double
    // quote.
    EXPECT_TRUE(bug.out.startsWith(
        "mailto:support@gurnbox.app?subject=Report%20Bug&body=Hi%21%20I%20am%20reporting%20a%20bug."));
    EXPECT_TRUE(bug.out.contains("%E2%80%9CMy%20phone%20is%20"));
    EXPECT_TRUE(bug.out.contains("Gurnbox%20App%20Version%20is%20"));
    EXPECT_TRUE(bug.out.trimmed().endsWith("%22")) << bug.out.toStdString();

    QDir().mkpath(dir.filePath("data"));
    QFile links(dir.filePath("data/links.json"));
    ASSERT_TRUE(links.open(QIODevice::WriteOnly));
    // links.json replaces the support address; the plus sign in it comes out as %2B.
    links.write(R"({"supportAddress": "help+gurn@example.org"})");
    links.close();
    EXPECT_EQ(run({"support", "contact", "--print"}).out.trimmed(), "mailto:help%2Bgurn@example.org");

    // No mail program here: the link is printed with the reason.
    const auto contact = run({"support", "contact"});
    // Opening the link fails with exit 1, and the link still appears on stderr.
    EXPECT_EQ(contact.exitCode, 1);
    EXPECT_TRUE(contact.err.contains("mailto:help%2Bgurn@example.org"));
    EXPECT_EQ(run({"support"}).exitCode, 2);
}

TEST_F(ReminderSupportCommands, StoredRemindersAreShownEscapedAndAnUnreadableListIsKept)
{
    QDir().mkpath(dir.filePath("data"));
    const QString stored = dir.filePath("data/notifications.json");
    // Truncate so that the shorter second content fully replaces the first.
    const auto store = [&](const QByteArray& bytes) {
        QFile file(stored);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // The stored id and title hold escape and bell characters, and the body a newline.
    store(R"({"pending":[{"id":"1\u001b]0;owned\u0007","category":"RandomNotification","title":"T\u001b[2J",)"
          R"("body":"line\nbreak","hour":19,"minute":0,"repeats":true}],"delivered":[]})");
    const auto shown = run({"reminder", "status"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_FALSE(shown.out.contains('\x1b') || shown.out.contains('\x07')) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains("1\\u001b]0;owned\\u0007")) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains("  T\\u001b[2J\n  line\\u000abreak\n")) << shown.out.toStdString();

    const QByteArray unreadable = "{\"pending\": [ cut short";
    store(unreadable);
    // A list that does not parse does not stop scheduling. It is kept aside as
    // notifications.json-<suffix>.unreadable with its exact bytes, and a fresh list with the one
    // new reminder replaces it.
    ASSERT_EQ(run({"reminder", "schedule"}).exitCode, 0);
    const QStringList copies = QDir(dir.filePath("data")).entryList({"notifications.json-*.unreadable"});
    ASSERT_EQ(copies.size(), 1);
    QFile copy(dir.filePath("data/" + copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), unreadable);
    EXPECT_EQ(status().value("pending").toArray().size(), 1);
}

TEST_F(ReminderSupportCommands, ADataFolderNameThatIsNotUtf8IsRefused)
{
    // Given as bytes by a shell; as text it would name another folder.
    QProcess process;
    process.setProcessEnvironment(environment);
    // $0 is the command and $1 the temporary path. printf appends the bytes octal 377 and 376,
    // which are not valid UTF-8, so the name reaches the command only as raw bytes.
    process.start("sh", {"-c", "exec \"$0\" --data \"$(printf '%s/\\377\\376' \"$1\")\" reminder schedule",
                         QStringLiteral(GURNBOX_CLI), dir.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              "gurnbox: the data folder's name is not UTF-8 text; give a folder whose name is\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"bin"}))
        << "no folder was made in its place";
}
