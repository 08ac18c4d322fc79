/*
 * Turns SIGTERM and SIGINT into QCoreApplication::quit(). The handler writes one byte into a
 * socket pair, and a QSocketNotifier on the other end reads it in the event loop and quits there.
 * The pair lives in a file-scope array, which is why there is one object per process.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace gurnbox {
namespace {

// A signal handler may only write to a descriptor; the event loop reads it.
int wakeUp[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    (void)!::write(wakeUp[0], &byte, 1);
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // Without the pair no handlers are installed and notifier_ stays null, which the destructor
    // checks.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeUp) != 0)
        return;
    notifier_ = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        (void)!::read(wakeUp[1], &byte, 1);
        QCoreApplication::quit();
    });
    handle(SIGTERM, onSignal);
    handle(SIGINT, onSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    // Default handlers come back before the sockets close, so a late signal never writes to a
    // closed descriptor.
    handle(SIGTERM, SIG_DFL);
    handle(SIGINT, SIG_DFL);
    delete notifier_;
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}

} // namespace gurnbox
