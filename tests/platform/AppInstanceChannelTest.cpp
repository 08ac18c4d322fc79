// One app per data folder: a second start finds the running app and leaves
// its socket alone; only a socket nobody answers is taken over.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/AppInstanceChannel.h"

using namespace gurnbox;

namespace {

// Sends from another thread while this one runs the listening app's loop.
bool sendWhileListening(const QJsonObject& message, const QString& path)
{
    auto sent = std::async(std::launch::async, [&] { return AppInstanceChannel::send(message, path); });
    (void)QTest::qWaitFor([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000);
    return sent.get();
}

} // namespace

TEST(AppInstanceChannel, ASecondAppFindsTheRunningOneWhichStaysReachable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gurnbox-app.socket");
    AppInstanceChannel running(path);
    ASSERT_TRUE(running.listen());
    QList<QJsonObject> received;
    QObject::connect(&running, &AppInstanceChannel::messageReceived,
                     [&](const QJsonObject& message) { received << message; });

    AppInstanceChannel second(path);
    EXPECT_FALSE(second.listen());
    EXPECT_TRUE(second.otherAppListens());

    const QJsonObject wish{{"activate", true}};
    EXPECT_TRUE(sendWhileListening(wish, path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 3000));
    EXPECT_EQ(received.first(), wish);
}

TEST(AppInstanceChannel, ASocketNobodyAnswersIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gurnbox-app.socket");
    // What an app that crashed leaves: a socket file with nobody listening.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(left);

    AppInstanceChannel channel(path);
    ASSERT_TRUE(channel.listen());
    EXPECT_FALSE(channel.otherAppListens());
    QList<QJsonObject> received;
    QObject::connect(&channel, &AppInstanceChannel::messageReceived,
                     [&](const QJsonObject& message) { received << message; });
    EXPECT_TRUE(sendWhileListening(QJsonObject{{"action", "delete_app"}}, path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 3000));
}
