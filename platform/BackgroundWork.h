#pragma once
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>

namespace gurnbox {

// Runs `work` on a pool thread and hands its result to `done` on the main
// thread, unless `owner` has gone by then. Slow steps a screen must not wait
// for (decoding a large photo, filtering a 12-megapixel still) go here, so
// the window keeps drawing. A higher priority starts earlier among waiting
// work of the same pool.
template <class Result>
void runInBackground(const QObject* owner, std::function<Result()> work, std::function<void(Result)> done,
                     QThreadPool* pool = QThreadPool::globalInstance(), int priority = 0)
{
    // The guard is only read on the main thread.
    QPointer<const QObject> guard(owner);
    pool->start(
        [guard, work = std::move(work), done = std::move(done)]() mutable {
            Result result = work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, done = std::move(done), result = std::move(result)]() mutable {
                    if (guard)
                        done(std::move(result));
                },
                Qt::QueuedConnection);
        },
        priority);
}

} // namespace gurnbox
