#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace gurnbox {

// The main thread's queue of delayed steps and repeating timers.
//
// A step is held together with its owner, weakly: when the owner is gone by
// the time the step is due, the step does nothing. The queue runs on real
// time (a Qt timer on the main thread's event loop) or on a virtual clock
// that tests advance by hand, so every timed rule can be checked instantly
// and exactly.
class MainQueue : public QObject {
    Q_OBJECT
public:
    enum class Clock {
        Real,
        Virtual
    };
    using Step = std::function<void()>;
    using TimerId = quint64;

    explicit MainQueue(Clock clock = Clock::Real, QObject* parent = nullptr);
    ~MainQueue() override;

    // The application's queue (real time). Tests build their own.
    static MainQueue& shared();

    // Seconds since the queue was made (real or virtual).
    double now() const;

    // Runs step on the main thread after `seconds`, unless owner is gone.
    TimerId after(double seconds, const QObject* owner, Step step);
    TimerId after(double seconds, std::weak_ptr<void> owner, Step step);
    // Runs step every `interval` seconds until cancelled or the owner is gone.
    TimerId every(double interval, const QObject* owner, Step step);
    void cancel(TimerId id);
    bool isScheduled(TimerId id) const;
    // Number of steps and timers waiting.
    size_t pending() const;

    // Virtual clock: moves time forward, running every step that falls due on
    // the way, in time order (steps scheduled meanwhile included).
    void advance(double seconds);

private:
    struct Item {
        TimerId id;
        double due;
        double interval; // 0 for a one-shot step
        std::function<bool()> alive;
        Step step;
    };
    TimerId schedule(double seconds, double interval, std::function<bool()> alive, Step step);
    void runDue(double until);
    void rearm();

    Clock clock_;
    QElapsedTimer elapsed_;
    double virtualNow_ = 0;
    mutable std::recursive_mutex mutex_;
    std::vector<Item> items_;
    TimerId next_ = 1;
    QTimer* timer_ = nullptr;
};

} // namespace gurnbox
