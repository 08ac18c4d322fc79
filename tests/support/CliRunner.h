#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace gurnbox::test {

// Runs the built `gurnbox` command and collects what it said.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

CliResult runCli(const QStringList& args, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                 int timeoutMs = 120000);

} // namespace gurnbox::test
