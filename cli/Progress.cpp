/*
 * Draws one progress line on standard error, only when it is a terminal, redrawing it with a
 * carriage return and an erase-to-end sequence. ElapsedProgress drives such a line from a ticker
 * thread that its destructor stops and joins. The line's own destructor then clears it.
 */
#include "cli/Progress.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace gurnbox::cli {

TerminalProgress::TerminalProgress() : terminal_(isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress()
{
    clear();
}

void TerminalProgress::show(const QString& text)
{
    if (!terminal_)
        return;
    // Carriage return, the text, then erase whatever a longer line left.
    std::fprintf(stderr, "\r%s\033[K", text.toUtf8().constData());
    std::fflush(stderr);
    shown_ = true;
}

void TerminalProgress::clear()
{
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

ElapsedProgress::ElapsedProgress(QString label)
{
    if (!line_.isTerminal())
        return;
    ticker_ = std::thread([this, label = std::move(label)] {
        std::unique_lock lock(mutex_);
        // wait_for returns false after each second without done_, showing 1 s, 2 s, and so on; it
        // returns true once the destructor sets done_.
        for (int seconds = 1; !finished_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; }); ++seconds)
            line_.show(QStringLiteral("%1: %2 s").arg(label).arg(seconds));
    });
}

ElapsedProgress::~ElapsedProgress()
{
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
    if (ticker_.joinable())
        ticker_.join();
}

} // namespace gurnbox::cli
