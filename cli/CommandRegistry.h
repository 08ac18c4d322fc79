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

// One subcommand: `gurnbox <name> ...`. Each lives in its own file and adds
// itself with a CommandRegistration at namespace scope.
struct Command {
    QString name;
    QString summary;
    // args excludes the program and the command name.
    std::function<int(const QStringList& args)> run;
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
