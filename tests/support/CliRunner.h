#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace gurnbox::test {

// Runs the built `gurnbox` command and collects what it said.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
    // Standard output as bytes, for a picture written to it.
    QByteArray outBytes;
};

// `input` is fed to the command's standard input, which is then closed.
CliResult runCli(const QStringList& args,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                 int timeoutMs = 120000, const QByteArray& input = {});

// Runs the command with its standard output and error on a pseudo-terminal,
// as in an interactive shell; `out` holds everything the terminal received.
CliResult runCliOnTerminal(const QStringList& args, int timeoutMs = 300000);

} // namespace gurnbox::test
