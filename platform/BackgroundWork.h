#pragma once
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>

namespace gurnbox {

// Runs `step` on the main thread, unless `guard`'s object has gone by then.
// Callable from any thread, also while that object is being destroyed on
// the main thread: the hand-over goes through the application object and
// the guard is read only on the main thread, so nothing is ever posted to
// an object that may be gone.
template <class Owner, class Step>
void postToMainThread(QPointer<Owner> guard, Step step)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [guard = std::move(guard), step = std::move(step)]() mutable {
            if (guard)
                step();
        },
        Qt::QueuedConnection);
}

// Runs `work` on a pool thread and hands its result to `done` on the main
// thread, unless `owner` has gone by then. Slow steps a screen must not wait
// for (decoding a large photo, filtering a 12-megapixel still) go here, so
// the window keeps drawing. A higher priority starts earlier among waiting
// work of the same pool.
template <class Result>
void runInBackground(const QObject* owner, std::function<Result()> work, std::function<void(Result)> done,
                     QThreadPool* pool = QThreadPool::globalInstance(), int priority = 0)
{
    QPointer<const QObject> guard(owner);
    pool->start(
        [guard, work = std::move(work), done = std::move(done)]() mutable {
            Result result = work();
            postToMainThread(
                guard, [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        },
        priority);
}

} // namespace gurnbox
