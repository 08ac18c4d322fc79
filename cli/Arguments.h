#pragma once
#include <QCommandLineParser>
#include <optional>

namespace gurnbox::cli {

// Parses a subcommand's arguments with -h/--help added. Returns the exit code
// to leave with when the command should stop here (help shown: 0; bad
// arguments: 2 with a message), or none to go on.
//
// `synopsis` is what follows "gurnbox <command>" in the usage line, e.g.
// "[options] INPUT -o OUTPUT"; without it the line lists the positional
// arguments after "[options]".
std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args);
std::optional<int> parseArguments(QCommandLineParser& parser, const QString& command, const QString& synopsis,
                                  const QStringList& args);

// "a folder", "a file", "a name" ...: what an option's value is, for the
// message "--data needs a folder".
QString describeValue(const QString& valueName);

} // namespace gurnbox::cli
