/*
 * Drives MainQueue on a virtual clock, advancing time by hand. This checks due order, steps
 * scheduled from inside a step, owners that are gone, and repeating timers with cancel. One test
 * also runs the real clock through Qt's event loop. NotificationCenter is checked for delivery by
 * name and for dropping observers whose object was destroyed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"

using namespace gurnbox;

TEST(MainQueue, VirtualClockRunsDueStepsInTimeOrder)
{
    MainQueue queue(MainQueue::Clock::Virtual);
    QStringList ran;
    QObject owner;
    queue.after(1.0, &owner, [&] { ran << "1.0"; });
    queue.after(0.3, &owner, [&] {
        ran << "0.3";
        // A step scheduled while running still falls due on the way.
        queue.after(0.2, &owner, [&] { ran << "0.5"; });
    });
    queue.advance(0.29);
    EXPECT_TRUE(ran.isEmpty());
    // Steps falling due within one advance run in time order. The nested step is due 0.2 after its
    // scheduler ran, so it comes before the 1.0 step.
    queue.advance(0.71);
    EXPECT_EQ(ran, (QStringList{"0.3", "0.5", "1.0"}));
    EXPECT_DOUBLE_EQ(queue.now(), 1.0);
}

TEST(MainQueue, StepsOfAGoneOwnerDoNothing)
{
    MainQueue queue(MainQueue::Clock::Virtual);
    int ran = 0;
    auto owner = std::make_unique<QObject>();
    queue.after(0.5, owner.get(), [&] { ++ran; });
    auto shared = std::make_shared<int>(1);
    queue.after(0.5, std::weak_ptr<void>(shared), [&] { ++ran; });
    owner.reset();
    shared.reset();
    queue.advance(1.0);
    EXPECT_EQ(ran, 0);
}

TEST(MainQueue, RepeatingTimerUntilCancelled)
{
    MainQueue queue(MainQueue::Clock::Virtual);
    QObject owner;
    int ticks = 0;
    const auto id = queue.every(0.25, &owner, [&] { ++ticks; });
    queue.advance(1.0);
    // Ticks fall at 0.25, 0.5, 0.75 and 1.0, so a step due exactly at the advanced time still
    // runs.
    EXPECT_EQ(ticks, 4);
    queue.cancel(id);
    queue.advance(1.0);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainQueue, RealClockRunsOnTheEventLoop)
{
    MainQueue queue(MainQueue::Clock::Real);
    bool ran = false;
    queue.after(0.05, nullptr, [&] { ran = true; });
    QElapsedTimer timer;
    timer.start();
    // Polls for up to five seconds, since the real timer fires only while events are processed.
    while (!ran && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(ran);
}

TEST(NotificationCenter, DeliversByNameAndDropsObserversOfGoneObjects)
{
    NotificationCenter center;
    QVariant seen;
    int calls = 0;
    auto receiver = std::make_unique<QObject>();
    center.addObserver("UpdateHome", receiver.get(), [&](const QVariant& object) {
        ++calls;
        seen = object;
    });
    center.post("Other");
    center.post("UpdateHome", 42);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.toInt(), 42);
    // Destroying the receiver must drop its observer, so the later post calls nothing.
    receiver.reset();
    center.post("UpdateHome");
    EXPECT_EQ(calls, 1);
}
