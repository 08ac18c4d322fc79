#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace gurnbox::cli {

// Exit codes shared by every subcommand.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailure = 1, // unreadable input, unwritable output, no image
    ExitUsage = 2,   // bad arguments, unknown effect or style
    ExitRefused = 3, // AI edit refused by the daily quota
    ExitService = 4, // the image-edit service answered with an error
};

// The Qt application object a command runs under. A QGuiApplication loads
// the whole font configuration, tens of milliseconds of a command's start,
// even when nothing draws text; a command that draws no text, opens no
// desktop service and uses no camera runs under a QCoreApplication.
enum class AppObject {
    Gui,
    Core
};

// One subcommand: `gurnbox <name> ...`. Each lives in its own file and adds
// itself with a CommandRegistration at namespace scope.
struct Command {
    QString name;
    QString summary;
    // args excludes the program and the command name.
    std::function<int(const QStringList& args)> run;
    AppObject application = AppObject::Gui;
};

class CommandRegistry {
public:
    static CommandRegistry& shared();
    void add(Command command);
    const Command* find(const QString& name) const;
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

struct CommandRegistration {
    explicit CommandRegistration(Command command) { CommandRegistry::shared().add(std::move(command)); }
};

} // namespace gurnbox::cli
