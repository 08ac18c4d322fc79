// gurnbox support bug|contact [--print]: the app's support mails from a terminal.

#include "cli/Arguments.h"
#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "platform/AppLinks.h"
#include "platform/Version.h"
#include "support/DeviceModelName.h"
#include "support/SupportMail.h"

namespace gurnbox::cli {
namespace {

const char* const description = "Opens a mail to Gurnbox support in the desktop's mail program, as the app's\n"
                                "settings screen does.\n"
                                "\n"
                                "  gurnbox support bug [--print]      a bug report naming this machine, its system\n"
                                "                                     and the app version\n"
                                "  gurnbox support contact [--print]  an empty mail to support\n"
                                "\n"
                                "--print writes the mailto: link instead. The address is supportAddress in\n"
                                "links.json in the data folder.";

// Builds a bug-report or contact draft for the configured support address, then prints its mailto
// link or hands the draft to the desktop's mail program.
int runSupport(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption print("print", "Print the mailto: link instead of opening it.");
    parser.addOption(print);
    parser.addPositionalArgument("mail", "bug or contact", "bug|contact");
    if (auto exit = parseArguments(parser, "support", args))
        return *exit;
    const QStringList positional = parser.positionalArguments();
    // Exactly one positional argument, bug or contact: "support bug extra" and a bare "support"
    // both fail with ExitUsage.
    if (positional.size() != 1 || (positional.first() != "bug" && positional.first() != "contact"))
        return fail(ExitUsage, "support: say which mail: bug or contact");

    // The bug report also carries the device model, the system version and the app's version
    // string.
    const QString address = AppLinks::current().supportAddress;
    const MailDraft draft = positional.first() == "bug"
                                ? SupportMail::bugReport(address, deviceModelName(), SupportMail::systemVersion(),
                                                         QString::fromLatin1(kVersion))
                                : SupportMail::contact(address);
    const QUrl link = DesktopMail::mailtoUrl(draft);
    // --print returns before any mail program is looked for, so it works on a machine without one.
    if (parser.isSet(print)) {
        printLine(QString::fromLatin1(link.toEncoded()));
        return ExitOk;
    }
    // With no mailto handler, the error still gives the link, so it can be opened by hand.
    if (!DesktopMail::canSendMail())
        return fail(ExitFailure, "no mail program is set up for mailto: links; the link is:\n" +
                                     QString::fromLatin1(link.toEncoded()));
    if (!DesktopMail::compose(draft))
        return fail(ExitFailure, "the mail program could not be started");
    // Reported only after compose succeeded.
    printLine("opened a mail to " + address);
    return ExitOk;
}

const CommandRegistration registration({"support", "mail Gurnbox support: bug report or contact", runSupport});

} // namespace
} // namespace gurnbox::cli
