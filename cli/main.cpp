// gurnbox: the headless command line for Gurnbox's effects, styles and library.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <memory>
#include <unistd.h>

#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Version.h"

using namespace gurnbox;
using namespace gurnbox::cli;

namespace {

// The command lines come from the registry, each name padded to ten columns, as in "  snap
// take one photo with a camera". A longer name is not cut and runs straight into its summary.
void printUsage()
{
    QStringList lines{"usage: gurnbox [--resources DIR] [--data DIR] [--verbose] <command> [options]",
                      "       gurnbox --version | --help",
                      "",
                      "Turns faces into funny pictures without a screen: GPU distortions and colour",
                      "filters, AI styles, and the saved-picture library.",
                      "",
                      "commands:"};
    for (const auto& command : CommandRegistry::shared().commands())
        lines << QStringLiteral("  %1%2").arg(command.name.leftJustified(10)).arg(command.summary);
    lines << ""
          << "global options:"
          << "  --resources DIR  catalogues, textures and faces (default: the built-in resources)"
          << "  --data DIR       preferences, saved pictures and local stores"
          << "                   (default: $GURNBOX_DATA, else ~/.local/share/gurnbox)"
          << "  --verbose        also print what the engine, the quota and the library do"
          << "                   (console lines by category, e.g. gurnbox.quota: Device ID: ...)"
          << "  -h, --help       this text (`gurnbox help COMMAND`: a command's)"
          << "  --version        the version number"
          << ""
          << "pictures: PNG, JPEG, WebP, TIFF, BMP and PPM in and out (the output's extension picks"
          << "the format); - reads standard input or writes PNG to standard output."
          << ""
          << "environment:"
          << "  GURNBOX_DATA, GURNBOX_RESOURCES  defaults for the two options above"
          << "  GURNBOX_EGL_PLATFORM             pin the GL platform: surfaceless or device"
          << "  LIBGL_ALWAYS_SOFTWARE=1          force Mesa's software renderer (llvmpipe)"
          << "  OPENAI_API_KEY                   key of the image-edit service (AI styles)"
          << "  OPENAI_BASE_URL                  its root (default https://api.openai.com)"
          << "  GURNBOX_DOCSTORE                 postgresql://... for a shared quota store"
          << "                                   (default: documents.sqlite in the data folder)"
          << "  QT_LOGGING_RULES                 pick console lines by category, e.g."
          << "                                   \"gurnbox.quota.info=false\" (wins over --verbose)"
          << ""
          << "exit codes: 0 done; 1 unreadable input, unwritable output or no image; 2 bad"
          << "arguments or unknown names; 3 AI edit refused by the quota; 4 no image-edit key"
          << "or the service's error."
          << ""
          << "`gurnbox <command> --help` describes a command.";
    printLine(lines.join('\n'));
}

// Only the first close name is offered as a suggestion; every registered command is listed either
// way.
int unknownCommand(const QString& name)
{
    QStringList known;
    for (const auto& c : CommandRegistry::shared().commands())
        known << c.name;
    const QStringList near = closeNames(name, known);
    const QString suggestion = near.isEmpty() ? QString() : QStringLiteral("; did you mean %1?").arg(near.first());
    return fail(ExitUsage,
                QStringLiteral("unknown command \"%1\"%2 (commands: %3)").arg(name, suggestion, known.join(", ")));
}

} // namespace

int main(int argc, char** argv)
{
    // Commands that run under a QGuiApplication need its platform, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // When no runtime folder is set, one is made per user id and limited to its owner, before any
    // Qt object exists.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = "/tmp/gurnbox-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromLatin1(runtime));
        QFile::setPermissions(QString::fromLatin1(runtime),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }

    // Arguments are decoded from the local 8-bit encoding, skipping the program name.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Internal console lines only when asked for, wherever --verbose stands.
    const bool verbose = args.removeAll(QStringLiteral("--verbose")) > 0;

    // Global options are read only before the command name; the first argument without a dash, or
    // the standard stream marker, ends the loop and becomes the command.
    while (!args.isEmpty() && args.first().startsWith('-') && args.first() != standardStream) {
        QString option = args.takeFirst();
        if (option == "--help" || option == "-h") {
            printUsage();
            return ExitOk;
        }
        if (option == "--version") {
            printLine(QStringLiteral("gurnbox %1").arg(QLatin1String(kVersion)));
            return ExitOk;
        }
        // "--data=/tmp/g" is split so that "/tmp/g" goes back to the front and is taken below like
        // "--data /tmp/g"; "--data=" leaves an empty value and gets "needs a folder".
        if (option.startsWith("--resources=") || option.startsWith("--data=")) {
            args.prepend(option.section('=', 1));
            option = option.section('=', 0, 0);
        }
        if (option != "--resources" && option != "--data")
            return fail(ExitUsage, QStringLiteral("unknown option %1 (see gurnbox --help)").arg(option));
        if (args.isEmpty() || args.first().isEmpty())
            return fail(ExitUsage, QStringLiteral("%1 needs a folder").arg(option));
        const QString folder = args.takeFirst();
        if (option == "--resources")
            Resources::setRoot(folder);
        else
            DataFolder::set(folder);
    }
    // The data folder is checked before any command runs, including help through the command word.
    if (const Outcome<void> usable = DataFolder::usable(); !usable)
        return fail(ExitUsage, usable.error());
    // No command prints usage but exits ExitUsage, unlike --help, which exits 0.
    if (args.isEmpty()) {
        printUsage();
        return ExitUsage;
    }
    QString name = args.takeFirst();
    if (name == "help") {
        if (args.isEmpty()) {
            printUsage();
            return ExitOk;
        }
        // `gurnbox help apply` is `gurnbox apply --help`.
        name = args.takeFirst();
        // Any arguments after the command's name are dropped; only --help is passed on.
        args = QStringList{QStringLiteral("--help")};
    }
    const Command* command = CommandRegistry::shared().find(name);
    if (!command)
        return unknownCommand(name);

    // Qt takes its own options (-style, -platform, -reverse ...) out of the
    // arguments it is given, which would swallow `apply --style NAME`: the
    // application object sees the program name only.
    int qtArgc = 1;
    // The registration picks the application type; the object must live until run returns, which
    // the unique_ptr ensures.
    std::unique_ptr<QCoreApplication> app;
    if (command->application == AppObject::Core)
        app = std::make_unique<QCoreApplication>(qtArgc, argv);
    else
        app = std::make_unique<QGuiApplication>(qtArgc, argv);
    QCoreApplication::setApplicationName("gurnbox");
    QCoreApplication::setApplicationVersion(kVersion);
    // --verbose picks between the two filter rule sets; it was removed from the arguments earlier,
    // so the command never sees it.
    QLoggingCategory::setFilterRules(QString::fromLatin1(verbose ? verboseLogRules : quietLogRules));
    routeLibraryMessages();
    return command->run(args);
}
