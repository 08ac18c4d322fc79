/*
 * Keeps delayed and repeating steps in one unordered list under a recursive mutex. runDue picks
 * the earliest due item, ties going to the lower id, then reschedules or removes it under the lock
 * and runs it outside the lock, so a step may schedule or cancel others. On the real clock one
 * single-shot Qt timer is re-armed for the earliest due time after each scheduling and each run;
 * on the virtual clock only advance runs steps.
 */
#include "platform/MainQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace gurnbox {

MainQueue::MainQueue(Clock clock, QObject* parent) : QObject(parent), clock_(clock)
{
    elapsed_.start();
    if (clock_ == Clock::Real) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, [this] {
            runDue(now());
            rearm();
        });
    }
}

MainQueue::~MainQueue() = default;

MainQueue& MainQueue::shared()
{
    // Made once and never deleted; moved to the application's thread so its timer fires on that
    // thread's event loop.
    static MainQueue* queue = [] {
        auto* q = new MainQueue(Clock::Real);
        if (auto* app = QCoreApplication::instance())
            q->moveToThread(app->thread());
        return q;
    }();
    return *queue;
}

double MainQueue::now() const
{
    if (clock_ == Clock::Virtual)
        return virtualNow_;
    return elapsed_.nsecsElapsed() / 1e9;
}

MainQueue::TimerId MainQueue::after(double seconds, const QObject* owner, Step step)
{
    QPointer<const QObject> guard(owner);
    // A null owner means the step always runs, which a bare QPointer would read as gone.
    const bool hasOwner = owner != nullptr;
    return schedule(
        seconds, 0, [guard, hasOwner] { return !hasOwner || !guard.isNull(); }, std::move(step));
}

MainQueue::TimerId MainQueue::after(double seconds, std::weak_ptr<void> owner, Step step)
{
    return schedule(
        seconds, 0, [owner] { return !owner.expired(); }, std::move(step));
}

MainQueue::TimerId MainQueue::every(double interval, const QObject* owner, Step step)
{
    QPointer<const QObject> guard(owner);
    const bool hasOwner = owner != nullptr;
    // The repeat is floored at 1 ms: a zero interval would mark a one-shot step, and a tiny one
    // would keep runDue looping on the same item.
    return schedule(
        interval, std::max(interval, 1e-3), [guard, hasOwner] { return !hasOwner || !guard.isNull(); },
        std::move(step));
}

MainQueue::TimerId MainQueue::schedule(double seconds, double interval, std::function<bool()> alive, Step step)
{
    TimerId id;
    {
        std::lock_guard lock(mutex_);
        id = next_++;
        items_.push_back({id, now() + std::max(0.0, seconds), interval, std::move(alive), std::move(step)});
    }
    if (clock_ == Clock::Real) {
        // A QTimer can only be started from its own thread, so from any other thread rearm is
        // queued there.
        if (QThread::currentThread() == thread())
            rearm();
        else
            QMetaObject::invokeMethod(
                this, [this] { rearm(); }, Qt::QueuedConnection);
    }
    return id;
}

void MainQueue::cancel(TimerId id)
{
    std::lock_guard lock(mutex_);
    std::erase_if(items_, [id](const Item& item) { return item.id == id; });
}

bool MainQueue::isScheduled(TimerId id) const
{
    std::lock_guard lock(mutex_);
    return std::any_of(items_.begin(), items_.end(), [id](const Item& item) { return item.id == id; });
}

size_t MainQueue::pending() const
{
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainQueue::advance(double seconds)
{
    if (clock_ != Clock::Virtual)
        return;
    const double target = virtualNow_ + std::max(0.0, seconds);
    runDue(target);
    // The clock ends at the target even when nothing was due.
    virtualNow_ = target;
}

void MainQueue::runDue(double until)
{
    for (;;) {
        Item current;
        {
            std::lock_guard lock(mutex_);
            auto earliest = std::min_element(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
                return a.due < b.due || (a.due == b.due && a.id < b.id);
            });
            // The 1e-9 slack lets a step due at, say, 0.1 + 0.2 (0.30000000000000004) run when
            // advancing to 0.3.
            if (earliest == items_.end() || earliest->due > until + 1e-9)
                return;
            current = *earliest;
            // A live repeating item stays listed with its due moved on one interval: every(2)
            // scheduled at time 0 runs at 2, then 4.
            if (current.interval > 0 && current.alive())
                earliest->due += current.interval;
            else
                items_.erase(earliest);
            // Step by step, now() equals each step's due time while it runs.
            if (clock_ == Clock::Virtual)
                virtualNow_ = std::max(virtualNow_, current.due);
        }
        if (current.alive())
            current.step();
    }
}

void MainQueue::rearm()
{
    if (!timer_)
        return;
    double due = -1;
    {
        std::lock_guard lock(mutex_);
        for (const auto& item : items_)
            if (due < 0 || item.due < due)
                due = item.due;
    }
    if (due < 0) {
        timer_->stop();
        return;
    }
    const double wait = std::max(0.0, due - now());
    // Rounding up keeps the timer from firing before the due time: 1.2 ms waits 2 ms.
    timer_->start(int(std::ceil(wait * 1000)));
}

} // namespace gurnbox
