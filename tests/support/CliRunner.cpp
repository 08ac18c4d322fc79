/*
 * Runs the built command whose path GURNBOX_CLI names in one of two ways: through QProcess with
 * pipes, an environment and optional input, or under forkpty so that it writes to a
 * pseudo-terminal. Both fill a CliResult whose exit code stays -1 unless the command exits
 * normally.
 */
#include "tests/support/CliRunner.h"

#include <QElapsedTimer>
#include <QProcess>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace gurnbox::test {

CliResult runCli(const QStringList& args, const QProcessEnvironment& environment, int timeoutMs,
                 const QByteArray& input)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GURNBOX_CLI), args);
    if (!input.isEmpty() && process.waitForStarted())
        process.write(input);
    // Closing the write channel even with no input lets a command that reads standard input see
    // end of file instead of waiting.
    process.closeWriteChannel();
    CliResult result;
    // On timeout the process is killed and reaped, and only err is set.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.outBytes = process.readAllStandardOutput();
    result.out = QString::fromUtf8(result.outBytes);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

CliResult runCliOnTerminal(const QStringList& args, int timeoutMs)
{
    // owned keeps the argument bytes alive for the argv pointers; execv needs the path first and a
    // null pointer last.
    std::vector<QByteArray> owned{QByteArray(GURNBOX_CLI)};
    for (const auto& arg : args)
        owned.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (auto& arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    CliResult result;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return result;
    if (child == 0) {
        execv(argv[0], argv.data());
        // 127 marks a failed exec, and _exit skips the cleanup the child copied from the parent.
        _exit(127);
    }
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    char buffer[4096];
    // The terminal reports an error once the command has ended and closed it.
    while (clock.elapsed() < timeoutMs) {
        pollfd ready{terminal, POLLIN, 0};
        // Polling in 200 ms steps lets the timeout be checked even while the command is silent.
        if (poll(&ready, 1, 200) <= 0)
            continue;
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    if (clock.elapsed() >= timeoutMs)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(terminal);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = QString::fromUtf8(received);
    return result;
}

} // namespace gurnbox::test
