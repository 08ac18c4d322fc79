#include "cli/Arguments.h"

#include "cli/CommandRegistry.h"
#include "cli/Output.h"

namespace gurnbox::cli {

std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args)
{
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.addOption(help);
    if (!parser.parse(QStringList{QStringLiteral("gurnbox %1").arg(command)} + args))
        return fail(ExitUsage, QStringLiteral("%1: %2").arg(command, parser.errorText()));
    if (parser.isSet(help)) {
        printLine(parser.helpText().replace(QStringLiteral("Usage: gurnbox %1").arg(command),
                                            QStringLiteral("Usage: gurnbox [global options] %1").arg(command)));
        return ExitOk;
    }
    return std::nullopt;
}

} // namespace gurnbox::cli
