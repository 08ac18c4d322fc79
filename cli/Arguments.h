#pragma once
#include <QCommandLineParser>
#include <optional>

namespace gurnbox::cli {

// Parses a subcommand's arguments with --help added. Returns the exit code
// to leave with when the command should stop here (help shown: 0; bad
// arguments: 2 with a message), or none to go on.
std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args);

} // namespace gurnbox::cli
