// gurnbox quota [--json]: this device's AI-edit record.
#include <QCoreApplication>
#include <QJsonObject>

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "styling/quota/CreditManager.h"
#include "styling/quota/FirebaseService.h"

namespace gurnbox::cli {
namespace {

// Runs Qt's event loop, blocking for new events, until the callback that owns the flag sets it; if
// the callback never runs, this keeps waiting.
void waitFor(const bool& done)
{
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int runQuota(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Shows this device's AI-edit record: credits left on the day of lastCreditReset (20 a day,\n"
        "by the store's clock) and the time of the last edit. The record is created when missing.\n"
        "The store is the SQLite file documents.sqlite in the data folder, or the PostgreSQL\n"
        "database named by GURNBOX_DOCSTORE=postgresql://user@host/database.");
    const QCommandLineOption json("json", "Print JSON instead of text.");
    parser.addOption(json);
    if (auto exit = parseArguments(parser, "quota", args))
        return *exit;

    CreditManager& credits = CreditManager::shared();
    bool ensured = false;
    // The record is ensured first, so the fetch below finds one for a new device.
    credits.ensureUserRecord([&] { ensured = true; });
    waitFor(ensured);

    bool fetched = false;
    std::optional<Document> record;
    QString problem;
    FirebaseService::shared().fetchUserDocuments("Users", credits.deviceId(), [&](const auto& documents) {
        // A successful fetch with documents uses the first; one with none reports that no record
        // exists; a failed fetch passes its error on.
        if (documents && !documents->empty())
            record = documents->front();
        else
            problem = documents ? QStringLiteral("no record for this device") : documents.error();
        fetched = true;
    });
    waitFor(fetched);
    if (!record)
        return fail(ExitFailure, QStringLiteral("cannot read the quota record: %1").arg(problem));

    const QVariantMap& f = record->fields;
    // JSON carries the values unescaped, as JSON strings; the text output below escapes the stored
    // strings.
    if (parser.isSet(json)) {
        printJson(QJsonDocument(QJsonObject{{"deviceId", f.value("deviceId").toString()},
                                            {"credits", f.value("credits").toLongLong()},
                                            {"lastCreditReset", f.value("lastCreditReset").toString()},
                                            {"lastApiCall", f.value("lastApiCall").toDouble()}}));
        return ExitOk;
    }
    // The record comes from a shared store: its text is shown, never obeyed.
    printLine(QStringLiteral("device:            %1").arg(escapedForTerminal(f.value("deviceId").toString())));
    printLine(QStringLiteral("credits:           %1").arg(f.value("credits").toLongLong()));
    printLine(QStringLiteral("last credit reset: %1").arg(escapedForTerminal(f.value("lastCreditReset").toString())));
    const double lastApiCall = f.value("lastApiCall").toDouble();
    printLine(QStringLiteral("last AI edit:      %1")
                  .arg(lastApiCall > 0
                           ? QDateTime::fromMSecsSinceEpoch(qint64(lastApiCall * 1000)).toString(Qt::ISODate)
                           : QStringLiteral("never")));
    return ExitOk;
}

const CommandRegistration registration({"quota", "show this device's daily AI-edit quota", runQuota, AppObject::Core});

} // namespace
} // namespace gurnbox::cli
