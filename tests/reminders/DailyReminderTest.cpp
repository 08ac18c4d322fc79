// The daily reminder's rules on a temporary data and config folder, with a
// systemctl of our own that records what it is asked.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/NotificationRequests.h"
#include "platform/SystemdUserTimer.h"
#include "reminders/DailyReminder.h"
#include "reminders/PushMessage.h"

using namespace gurnbox;

namespace {

// A systemctl that logs its arguments, answers "is-enabled" from a marker
// file, and fails like a machine without a user manager when FAIL exists.
const char* fakeSystemctl = R"(#!/bin/sh
dir=$(dirname "$0")
echo "$*" >> "$dir/calls"
case "$2" in
  show-environment) if [ -e "$dir/FAIL" ]; then echo "Failed to connect to bus: No medium found" >&2; exit 1; fi ;;
  is-enabled) if [ -e "$dir/ENABLED" ]; then echo enabled; else echo disabled; exit 1; fi ;;
  enable) touch "$dir/ENABLED" ;;
  disable) rm -f "$dir/ENABLED" ;;
esac
exit 0
)";

// Each test gets a fresh temporary folder holding the fake systemctl in bin, the request list file
// and the config folder the timer writes units under. It also gets a DailyReminder working on that
// list and timer.
class DailyReminderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The script is written on every SetUp, since each test has its own folder.
        QDir().mkpath(bin());
        QFile script(bin() + "/systemctl");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(fakeSystemctl);
        script.close();
        // Owner execute permission lets the timer run the script as its systemctl.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString bin() const { return dir.filePath("bin"); }
    // One entry per systemctl run, its arguments joined by spaces as the script echoes them.
    // Before any run the file is missing and the list is empty.
    QStringList calls() const
    {
        QFile file(bin() + "/calls");
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // With FAIL present, show-environment exits 1 with a bus error on stderr, as systemctl does
    // without a user manager.
    void withoutUserManager() { QFile(bin() + "/FAIL").open(QIODevice::WriteOnly); }
    // Only the reminder's own category, so requests of other categories added by a test are not
    // counted.
    std::vector<NotificationRequest> ours() const
    {
        std::vector<NotificationRequest> found;
        for (const auto& r : requests.pending())
            if (r.category == "RandomNotification")
                found.push_back(r);
        return found;
    }

    // Declared before requests and timer, whose initialisers take paths from it. Members are built
    // in declaration order, so moving it below them would make them use an unbuilt object.
    QTemporaryDir dir;
    NotificationRequests requests{dir.filePath("notifications.json")};
    // The command's arguments hold a space, double quotes, a percent sign and a dollar sign, each
    // of which systemd treats specially.
    SystemdUserTimer timer{"gurnbox-reminder",
                           {"/opt/my apps/gurnbox", "--data", "/home/a \"b\"/100%$HOME", "reminder", "fire"},
                           dir.filePath("config"),
                           dir.filePath("bin/systemctl")};
    DailyReminder reminder{requests, timer, nullptr};
};

TEST(PushMessageTable, ThirtyEntriesTheLastRepeatingTheFirstWithTheirOwnApostrophes)
{
    const auto& table = pushMessages();
    // 30 entries with the last equal to the first leave 29 distinct title and message pairs, which
    // the set size checks.
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table[29].title, table[0].title);
    EXPECT_EQ(table[29].message, table[0].message);
    EXPECT_EQ(table[0].title, "😂 Create Hilarious Photos! 📸");
    // Curly and straight apostrophes are both kept as written, each in its own entries.
    EXPECT_TRUE(table[2].message.contains(u'’'));
    EXPECT_TRUE(table[12].message.contains(u'’'));
    EXPECT_TRUE(table[6].message.contains(u'\''));
    EXPECT_TRUE(table[22].message.contains(u'\''));
    QSet<QString> titles;
    for (const auto& entry : table)
        titles.insert(entry.title + entry.message);
    EXPECT_EQ(titles.size(), 29);
}

TEST_F(DailyReminderTest, SchedulingAgainLeavesOnePendingReminderWithAFreshTextAndKeepsOthers)
{
    // One request of another category and a stale reminder are present beforehand. Scheduling must
    // replace only the stale one.
    ASSERT_TRUE(requests.add(NotificationRequest{"other", "SomethingElse", "t", "b", 8, 30, true}));
    ASSERT_TRUE(requests.add(NotificationRequest{"stale", "RandomNotification", "old", "old", 19, 0, true}));
    QSet<QString> texts;
    for (int i = 0; i < 20; ++i) {
        LogCapture log;
        reminder.scheduleDailyReminder();
        // The log block opens with a separator line, then gives the pending count. That count is
        // 2: the other request and the new reminder. The fifth line repeats the separator.
        EXPECT_EQ(log.lines().value(1), "Pending Notifications:- 2");
        EXPECT_EQ(log.lines().value(0), "--=-=-=-=-=-=-=-=-=-=-=-=-=-=-==-=-==-=-=-=-=-=-=-=-=-=-=-=-==");
        EXPECT_EQ(log.lines().value(4), log.lines().value(0));
        const auto pending = ours();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].identifier, DailyReminder::requestIdentifier());
        EXPECT_EQ(pending[0].hour, 19);
        EXPECT_EQ(pending[0].minute, 0);
        EXPECT_TRUE(pending[0].repeats);
        texts.insert(pending[0].title);
    }
    EXPECT_EQ(requests.pending().size(), 2u);
    // The other request stays first in the list.
    EXPECT_EQ(requests.pending().front().identifier, "other");
    // Twenty draws from 29 texts all alike would mean no draw at all.
    EXPECT_GT(texts.size(), 1);
}

TEST_F(DailyReminderTest, TheTimerIsWrittenEnabledOnceAndRemovedWithTheReminder)
{
    reminder.scheduleDailyReminder();
    // Scheduled twice so that the counts of systemctl calls below show the timer is installed only
    // once.
    reminder.scheduleDailyReminder();

    QFile timerFile(timer.timerPath());
    ASSERT_TRUE(timerFile.open(QIODevice::ReadOnly));
    const QString timerUnit = QString::fromUtf8(timerFile.readAll());
    // Fires at 19:00 every day. With Persistent=false, it does not catch up on a time missed while
    // the machine was off.
    EXPECT_TRUE(timerUnit.contains("\nOnCalendar=*-*-* 19:00:00\n"));
    EXPECT_TRUE(timerUnit.contains("\nPersistent=false\n"));
    EXPECT_TRUE(timerUnit.contains("\nUnit=gurnbox-reminder.service\n"));
    EXPECT_TRUE(timerUnit.contains("\nWantedBy=timers.target\n"));
    QFile serviceFile(timer.servicePath());
    ASSERT_TRUE(serviceFile.open(QIODevice::ReadOnly));
    // Spaces, quotes and systemd's "%" and "$" survive as written.
    EXPECT_TRUE(QString::fromUtf8(serviceFile.readAll())
                    .contains("\nExecStart=\"/opt/my apps/gurnbox\" \"--data\" \"/home/a \\\"b\\\"/100%%$$HOME\" "
                              "\"reminder\" \"fire\"\n"));
    // Units go under the given config folder, in systemd/user.
    EXPECT_EQ(timer.timerPath(), dir.filePath("config/systemd/user/gurnbox-reminder.timer"));

    const QStringList made = calls();
    // Each call appears once across both schedule calls.
    EXPECT_EQ(made.count("--user daemon-reload"), 1);
    EXPECT_EQ(made.count("--user enable --now gurnbox-reminder.timer"), 1);
    EXPECT_EQ(reminder.status().value("timer").toString(), "installed");

    // cancel removes the pending reminder and both unit files, and disables the timer.
    reminder.cancel();
    EXPECT_TRUE(ours().empty());
    EXPECT_FALSE(QFile::exists(timer.timerPath()));
    EXPECT_FALSE(QFile::exists(timer.servicePath()));
    EXPECT_TRUE(calls().contains("--user disable --now gurnbox-reminder.timer"));
    EXPECT_TRUE(reminder.status().value("timer").toString().startsWith("not installed: "));
}

TEST_F(DailyReminderTest, WithoutAUserManagerTheReminderIsStillRecordedAndOneLineSaysWhy)
{
    // Set before scheduling, so the user-manager check fails.
    withoutUserManager();
    LogCapture log;
    reminder.scheduleDailyReminder();
    // The request is still recorded even though no timer can be installed.
    EXPECT_EQ(ours().size(), 1u);
    int timerLines = 0;
    for (const auto& line : log.lines())
        if (line.startsWith("Reminder: the desktop timer could not be installed: "))
            ++timerLines;
    // Exactly one such line. It carries systemctl's stderr text in parentheses after the reason.
    EXPECT_EQ(timerLines, 1);
    EXPECT_TRUE(log.contains("Reminder: the desktop timer could not be installed: no systemd user manager "
                             "(Failed to connect to bus: No medium found)"));
    EXPECT_FALSE(QFile::exists(timer.timerPath()));
    const QJsonObject status = reminder.status();
    EXPECT_EQ(status.value("pending").toArray().size(), 1);
    // status repeats the same reason after "not installed: ".
    EXPECT_EQ(status.value("timer").toString(),
              "not installed: no systemd user manager (Failed to connect to bus: No medium found)");
}

TEST_F(DailyReminderTest, AFailedAddIsLoggedAndNothingElseHappens)
{
    // The list's file cannot be written: a folder stands in its place.
    QDir().mkpath(requests.filePath());
    LogCapture log;
    reminder.scheduleDailyReminder();
    EXPECT_TRUE(log.contains("Error found while adding notification request"));
    // No timer file appears either, so the timer is installed only after the request is added.
    EXPECT_FALSE(QFile::exists(timer.timerPath()));
}

TEST_F(DailyReminderTest, StatusListsThePendingReminderWithItsTrigger)
{
    // No user manager, so the outcome depends only on the request list.
    withoutUserManager();
    reminder.scheduleDailyReminder();
    const QJsonObject entry = reminder.status().value("pending").toArray().first().toObject();
    EXPECT_EQ(entry.value("id").toString(), DailyReminder::requestIdentifier());
    EXPECT_EQ(entry.value("category").toString(), "RandomNotification");
    EXPECT_EQ(entry.value("hour").toInt(), 19);
    EXPECT_EQ(entry.value("minute").toInt(), 0);
    EXPECT_TRUE(entry.value("repeats").toBool());
    bool fromTable = false;
    for (const auto& message : pushMessages())
        fromTable |=
            message.title == entry.value("title").toString() && message.message == entry.value("body").toString();
    EXPECT_TRUE(fromTable);
}

} // namespace

TEST_F(DailyReminderTest, PathsWithLineBreaksStayInTheirWordAndUnusableNamesAreRefused)
{
    // A data folder's name may hold anything a file name can: here a line
    // that would be a unit setting of its own.
    const QString folder = dir.filePath("a\nExecStartPre=/bin/false\rb");
    SystemdUserTimer unsafe{"gurnbox-reminder",
                            {"/bin/true", "--data", folder, "reminder", "fire"},
                            dir.filePath("config"),
                            bin() + "/systemctl"};
    // install succeeds because the line breaks are written as \x0a and \x0d escapes inside the
    // quoted argument.
    ASSERT_TRUE(unsafe.install(19, 0)) << "written with its line breaks escaped";
    QFile serviceFile(unsafe.servicePath());
    ASSERT_TRUE(serviceFile.open(QIODevice::ReadOnly));
    const QString service = QString::fromUtf8(serviceFile.readAll());
    // No line of the file may start with the setting carried in the folder name.
    EXPECT_FALSE(service.contains("\nExecStartPre")) << service.toStdString();
    EXPECT_FALSE(service.contains('\r'));
    EXPECT_TRUE(service.contains("\"--data\" \"" + dir.filePath("a\\x0aExecStartPre=/bin/false\\x0db") + "\""))
        << service.toStdString();
    const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
    // When systemd-analyze is installed, the written unit is also checked by systemd's own
    // verifier, waiting up to 60 seconds.
    if (!analyze.isEmpty()) {
        QProcess verify;
        verify.start(analyze, {"verify", unsafe.servicePath()});
        ASSERT_TRUE(verify.waitForFinished(60000));
        EXPECT_EQ(verify.exitCode(), 0) << verify.readAllStandardError().toStdString();
    }

    // A name whose bytes were not UTF-8 reaches the program changed: no
    // unit is written for it.
    SystemdUserTimer changed{"gurnbox-other",
                             {"/bin/true", "--data", QFile::decodeName("/tmp/\xff\xfe"), "fire"},
                             dir.filePath("config"),
                             bin() + "/systemctl"};
    // The refusal comes before anything is written, with a message naming the cause, and no
    // service file appears.
    const Outcome<void> refused = changed.install(19, 0);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), "the reminder's command holds a name a systemd unit cannot carry");
    EXPECT_FALSE(QFile::exists(changed.servicePath()));
}
