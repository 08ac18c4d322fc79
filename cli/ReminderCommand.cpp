// gurnbox reminder [status|schedule|fire|cancel] [--json]: the daily 19:00 reminder.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "reminders/ReminderDelivery.h"
#include "reminders/StandardReminder.h"

namespace gurnbox::cli {
namespace {

const char* const description = "The daily reminder at 19:00: a notification with a funny text that opens the\n"
                                "booth when clicked. It is kept in notifications.json in the data folder and\n"
                                "delivered by a systemd user timer (gurnbox-reminder.timer) running\n"
                                "`gurnbox reminder fire`.\n"
                                "\n"
                                "  gurnbox reminder [status] [--json]  the pending reminder and the timer\n"
                                "  gurnbox reminder schedule           replace it with a freshly drawn text, as the\n"
                                "                                      booth does each time it appears\n"
                                "  gurnbox reminder fire               show it now and wait while it is shown\n"
                                "  gurnbox reminder cancel             remove the reminder and the timer";

// JSON prints the status object as it is. Text shows each pending request with its hour and minute
// zero-padded, so 7 and 5 become 07:05, then its title and body indented.
void printStatus(const QJsonObject& status, bool json)
{
    if (json) {
        printJson(QJsonDocument(status));
        return;
    }
    const QJsonArray pending = status.value("pending").toArray();
    // With no pending requests, only "pending: none" is printed before the timer line.
    if (pending.isEmpty())
        printLine("pending: none");
    for (const auto& value : pending) {
        const QJsonObject request = value.toObject();
        // What notifications.json holds is shown, never obeyed, by the terminal.
        printLine(QStringLiteral("pending: %1 (%2) daily at %3:%4")
                      .arg(escapedForTerminal(request.value("id").toString()),
                           escapedForTerminal(request.value("category").toString()))
                      .arg(request.value("hour").toInt(), 2, 10, QChar('0'))
                      .arg(request.value("minute").toInt(), 2, 10, QChar('0')));
        printLine("  " + escapedForTerminal(request.value("title").toString()));
        printLine("  " + escapedForTerminal(request.value("body").toString()));
    }
    printLine("timer: " + escapedForTerminal(status.value("timer").toString()));
}

int fire(StandardReminder& standard)
{
    ReminderDelivery delivery(standard.requests, standard.notifier, companionProgram("gurnbox-app"));
    // A failed delivery returns at once, before any waiting on events.
    if (const Outcome<void> delivered = delivery.deliver(); !delivered)
        return fail(ExitFailure, delivered.error());
    bool done = false;
    QObject::connect(&delivery, &ReminderDelivery::finished, [&] { done = true; });
    // Events are processed until finished is emitted, so fire keeps running while the notification
    // is shown.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // A non-empty value means the booth was opened through the notification, and the way it was
    // opened is printed.
    if (!delivery.boothOpenedThrough().isEmpty())
        printLine("booth opened (" + delivery.boothOpenedThrough() + ")");
    return ExitOk;
}

int runReminder(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption json("json", "Print the status as JSON.");
    parser.addOption(json);
    parser.addPositionalArgument("action", "status (default), schedule, fire or cancel", "[action]");
    if (auto exit = parseArguments(parser, "reminder", args))
        return *exit;
    const QStringList positional = parser.positionalArguments();
    // No action means status. Two words such as "status now" are refused, and the message quotes
    // them joined by spaces.
    const QString action = positional.isEmpty() ? QStringLiteral("status") : positional.first();
    const QStringList actions{"status", "schedule", "fire", "cancel"};
    // An action outside the four named is a usage error, as is more than one positional argument.
    if (positional.size() > 1 || !actions.contains(action))
        return fail(ExitUsage, QStringLiteral("reminder: unknown action \"%1\" (status, schedule, fire or cancel)")
                                   .arg(positional.join(' ')));

    StandardReminder standard;
    // fire returns without printing status; schedule and cancel change the reminder and then print
    // the resulting status, as status alone does.
    if (action == "fire")
        return fire(standard);
    if (action == "schedule")
        standard.reminder.scheduleDailyReminder();
    else if (action == "cancel")
        standard.reminder.cancel();
    printStatus(standard.reminder.status(), parser.isSet(json));
    return ExitOk;
}

const CommandRegistration registration({"reminder", "the daily 19:00 reminder: status, schedule, fire, cancel",
                                        runReminder, AppObject::Core});

} // namespace
} // namespace gurnbox::cli
