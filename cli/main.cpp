// gurnbox: the headless command line for Gurnbox's effects, styles and library.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <unistd.h>
#include <QStringList>
#include <cstdio>

#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"

using namespace gurnbox;
using namespace gurnbox::cli;

namespace {

void printUsage()
{
    QStringList lines{
        "usage: gurnbox [--resources DIR] [--data DIR] <command> [options]",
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
          << ""
          << "environment:"
          << "  GURNBOX_DATA, GURNBOX_RESOURCES  defaults for the two options above"
          << "  GURNBOX_EGL_PLATFORM             pin the GL platform: surfaceless or device"
          << "  LIBGL_ALWAYS_SOFTWARE=1          force Mesa's software renderer (llvmpipe)"
          << "  OPENAI_API_KEY                   key of the image-edit service (AI styles)"
          << "  OPENAI_BASE_URL                  its root (default https://api.openai.com)"
          << "  GURNBOX_DOCSTORE                 postgresql://... for a shared quota store"
          << "                                   (default: documents.sqlite in the data folder)"
          << ""
          << "`gurnbox <command> --help` describes a command.";
    printLine(lines.join('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures, fonts and codecs need a GUI application object, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = "/tmp/gurnbox-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromLatin1(runtime));
        QFile::setPermissions(QString::fromLatin1(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // Qt takes its own options (-style, -platform, -reverse ...) out of the
    // arguments it is given, which would swallow `apply --style NAME`: the
    // application object sees the program name only.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setApplicationName("gurnbox");

    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    while (!args.isEmpty() && args.first().startsWith("--")) {
        const QString option = args.takeFirst();
        if (option == "--help" || option == "-h") {
            printUsage();
            return ExitOk;
        }
        if ((option == "--resources" || option == "--data") && !args.isEmpty()) {
            const QString value = args.takeFirst();
            if (option == "--resources")
                Resources::setRoot(value);
            else
                DataFolder::set(value);
            continue;
        }
        if (option.startsWith("--resources="))
            Resources::setRoot(option.section('=', 1));
        else if (option.startsWith("--data="))
            DataFolder::set(option.section('=', 1));
        else
            return fail(ExitUsage, QStringLiteral("unknown option %1 (see gurnbox --help)").arg(option));
    }
    if (args.isEmpty()) {
        printUsage();
        return ExitUsage;
    }
    const QString name = args.takeFirst();
    if (name == "help") {
        printUsage();
        return ExitOk;
    }
    const Command* command = CommandRegistry::shared().find(name);
    if (!command) {
        QStringList known;
        for (const auto& c : CommandRegistry::shared().commands())
            known << c.name;
        return fail(ExitUsage, QStringLiteral("unknown command \"%1\"; commands: %2").arg(name, known.join(", ")));
    }
    return command->run(args);
}
