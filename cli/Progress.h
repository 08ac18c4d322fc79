#pragma once
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace gurnbox::cli {

// One line of progress on standard error, redrawn in place, and only when
// standard error is a terminal: a log file or a pipe gets nothing. The line
// is cleared when the progress ends, so results and errors start clean.
class TerminalProgress {
public:
    TerminalProgress();
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool isTerminal() const { return terminal_; }
    void show(const QString& text);
    void clear();

private:
    bool terminal_ = false;
    bool shown_ = false;
};

// Seconds spent on one piece of blocking work ("Swirl on 4000x3000: 3 s"),
// counted on a terminal from a thread of its own while the caller waits. It
// appears only once the work has taken a second, so quick work shows nothing.
class ElapsedProgress {
public:
    explicit ElapsedProgress(QString label);
    ~ElapsedProgress();
    ElapsedProgress(const ElapsedProgress&) = delete;
    ElapsedProgress& operator=(const ElapsedProgress&) = delete;

private:
    TerminalProgress line_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread ticker_;
};

} // namespace gurnbox::cli
