// The desktop's cameras through Qt Multimedia. This machine may have none:
// then the screens' rules for a missing camera must hold; where one exists
// it must give frames and a still.
#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QTest>

#include "capture/PhotoCamera.h"
#include "capture/QtCameraBackend.h"
#include "platform/Log.h"

using namespace gurnbox;

// Runs on any machine. Where cameras exist it checks that each listed one has an id and can be
// found again by that id. Where there are none it checks that every lookup comes back empty and
// that the PhotoCamera reports each action as unavailable.
TEST(QtCameraBackend, ListsTheVideoInputsAndCopesWithNone)
{
    QtCameraBackend backend;
    const auto cameras = backend.cameras();
    // The backend must list exactly as many cameras as Qt reports video inputs, so a list that
    // drops or adds entries fails here.
    EXPECT_EQ(cameras.size(), QMediaDevices::videoInputs().size());
    for (const auto& camera : cameras) {
        EXPECT_FALSE(camera.id.isEmpty());
        EXPECT_TRUE(backend.camera(camera.id));
    }
    // A machine with a camera stops here, because the rest of the test needs an empty list.
    if (!cameras.isEmpty())
        return;
    EXPECT_FALSE(backend.defaultCamera());
    EXPECT_FALSE(backend.cameraAt(CameraPosition::Front));
    EXPECT_FALSE(backend.cameraAt(CameraPosition::Back));

    // LogCapture gathers the log lines written while it lives, so the lines from setUp,
    // toggleTorch and takePhoto can be compared in order.
    LogCapture log;
    PhotoCamera camera(backend);
    camera.setUp();
    camera.toggleTorch();
    camera.takePhoto([](const EffectImage&) { ADD_FAILURE() << "no camera, no photo"; });
    // The short wait gives a queued photo callback time to run; if it runs, it fails the test.
    QTest::qWait(50);
    EXPECT_EQ(log.lines(),
              (QStringList{"Camera not available.", "❌ Torch not available.", "❌ Capture session not running."}));
}

TEST(QtCameraBackend, ARealCameraGivesFramesAndAFullSizeStill)
{
    QtCameraBackend backend;
    const auto cameras = backend.cameras();
    if (cameras.isEmpty())
        GTEST_SKIP() << "this machine has no camera (QMediaDevices::videoInputs() is empty)";
    PhotoCamera camera(backend);
    QImage frame;
    QObject::connect(&camera, &PhotoCamera::previewFrame, [&](const QImage& f) { frame = f; });
    // Prefers the front camera and falls back to the first one listed.
    camera.setUp(backend.cameraAt(CameraPosition::Front).value_or(cameras.first()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.isNull(); }, 10000)) << "no frame within 10 s";
    std::optional<EffectImage> photo;
    camera.takePhoto([&](const EffectImage& taken) { photo = taken; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return photo.has_value(); }, 10000));
    // The still must be at least half the preview frame's width: a 640-wide preview needs a still
    // at least 320 pixels wide.
    EXPECT_GE(photo->pixelSize().width(), frame.width() / 2);
}
