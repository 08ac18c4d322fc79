#include "cli/Arguments.h"

#include <QRegularExpression>

#include "cli/CommandRegistry.h"
#include "cli/Output.h"

namespace gurnbox::cli {
namespace {

// Qt's own text for an option given last without its value.
const QRegularExpression missingValue(QStringLiteral("^Missing value after '(.+)'\\.$"));

QString usageLine(const QCommandLineParser& parser, const QString& command, const QString& synopsis)
{
    if (!synopsis.isEmpty())
        return QStringLiteral("Usage: gurnbox %1 %2").arg(command, synopsis);
    QString line = QStringLiteral("Usage: gurnbox %1 [options]").arg(command);
    // The help text's own usage line ends with the positional arguments.
    const QString own = parser.helpText().section('\n', 0, 0);
    const int options = own.indexOf(QStringLiteral("[options]"));
    if (options >= 0)
        line += own.mid(options + int(qstrlen("[options]")));
    return line;
}

// "--effect needs a name" for an option given without its value, else Qt's
// own text. The value's name is read from the option's help line
// ("  -o, --output <OUTPUT>  ..."), the one place the parser shows it.
QString errorText(const QCommandLineParser& parser)
{
    const auto match = missingValue.match(parser.errorText());
    if (!match.hasMatch())
        return parser.errorText();
    const QString given = match.captured(1);
    const QRegularExpression helpLine(QStringLiteral("^\\s+(?:-[-\\w]+,\\s*)*%1(?:,\\s*-[-\\w]+)*\\s+<([^>]+)>")
                                          .arg(QRegularExpression::escape(given)),
                                      QRegularExpression::MultilineOption);
    const auto option = helpLine.match(parser.helpText());
    return QStringLiteral("%1 needs %2").arg(given, describeValue(option.hasMatch() ? option.captured(1) : QString()));
}

} // namespace

QString describeValue(const QString& valueName)
{
    const QString name = valueName.toUpper();
    if (name == "DIR")
        return QStringLiteral("a folder");
    if (name == "FILE" || name == "OUTPUT" || name == "INPUT")
        return QStringLiteral("a file");
    if (name == "NAME")
        return QStringLiteral("a name");
    if (name == "ID")
        return QStringLiteral("an id");
    return QStringLiteral("a value");
}

std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args)
{
    return parseArguments(parser, command, QString(), args);
}

std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command, const QString& synopsis,
                                  const QStringList& args)
{
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.addOption(help);
    if (!parser.parse(QStringList{QStringLiteral("gurnbox")} + args))
        return fail(ExitUsage, QStringLiteral("%1: %2").arg(command, errorText(parser)));
    if (parser.isSet(help)) {
        // Qt's usage line names the program by the path it was started with.
        QString text = parser.helpText();
        text.replace(0, text.indexOf('\n'), usageLine(parser, command, synopsis));
        printLine(text + QStringLiteral("\nGlobal options (--data, --resources, --verbose): see gurnbox --help."));
        return ExitOk;
    }
    return std::nullopt;
}

} // namespace gurnbox::cli
