/*
 * A process-wide list of subcommands kept sorted by name. Each CommandRegistration adds to it at
 * static initialisation, and the entry point looks commands up by name.
 */
#include "cli/CommandRegistry.h"

#include <algorithm>

namespace gurnbox::cli {

CommandRegistry& CommandRegistry::shared()
{
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::add(Command command)
{
    commands_.push_back(std::move(command));
    std::sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) { return a.name < b.name; });
}

const Command* CommandRegistry::find(const QString& name) const
{
    for (const auto& command : commands_)
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace gurnbox::cli
