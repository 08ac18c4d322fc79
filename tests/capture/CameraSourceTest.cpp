// The filter framework's camera sources on the file camera: live frames
// into a filter chain, the front camera mirrored, start/pause/resume/stop,
// rotation, and one still processed up to a filter.
#include <gtest/gtest.h>

#include <QTest>

#include "capture/StillCamera.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/GpuContext.h"
#include "platform/Log.h"
#include "tests/support/CameraBackends.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::CameraMedia;

namespace {

class CameraSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
    }
    // Waits for frames rendered after this call.
    bool waitForFrames(const gpu::GpuFilterPtr& filter, quint64 more = 2)
    {
        const quint64 start = filter->renderedFrames();
        return QTest::qWaitFor([&] { return filter->renderedFrames() >= start + more; }, 5000);
    }
    CameraMedia media;
};

} // namespace

TEST_F(CameraSourceTest, LiveFramesReachTheFiltersUprightWithTheFrontCameraMirrored)
{
    FileCameraBackend backend(media.picture());
    auto camera = VideoCamera::make(backend, {SessionPreset::Hd1280x720, CameraPosition::Front});
    auto normal = std::make_shared<NormalEffect>();
    camera->addTarget(normal->asInput());
    EXPECT_TRUE(camera->isTarget(normal.get()));
    camera->startCameraCapture();
    ASSERT_TRUE(waitForFrames(normal));
    auto frame = normal->imageFromCurrentFramebuffer();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->pixelSize(), QSize(CameraMedia::width, CameraMedia::height));
    EXPECT_EQ(test::quadrantCorners(frame->bitmap()), test::mirroredQuadrants);

    EXPECT_EQ(camera->rotateCamera(), CameraPosition::Back);
    EXPECT_EQ(camera->cameraPosition(), CameraPosition::Back);
    ASSERT_TRUE(waitForFrames(normal));
    EXPECT_EQ(test::quadrantCorners(normal->imageFromCurrentFramebuffer()->bitmap()), test::uprightQuadrants);

    EXPECT_EQ(camera->rotateCamera(), CameraPosition::Front);
    ASSERT_TRUE(waitForFrames(normal));
    EXPECT_EQ(test::quadrantCorners(normal->imageFromCurrentFramebuffer()->bitmap()), test::mirroredQuadrants);
}

TEST_F(CameraSourceTest, PauseResumeAndStopGovernTheFrames)
{
    FileCameraBackend backend(media.picture());
    auto camera = VideoCamera::make(backend, {SessionPreset::Photo, CameraPosition::Back});
    auto normal = std::make_shared<NormalEffect>();
    camera->addTarget(normal->asInput());
    camera->startCameraCapture();
    ASSERT_TRUE(waitForFrames(normal));

    camera->pauseCameraCapture();
    QTest::qWait(100); // a frame on its way may still land
    const quint64 paused = normal->renderedFrames();
    QTest::qWait(300);
    EXPECT_EQ(normal->renderedFrames(), paused);
    EXPECT_TRUE(camera->isRunning()) << "paused, not stopped";

    camera->resumeCameraCapture();
    EXPECT_TRUE(waitForFrames(normal));

    camera->stopCameraCapture();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !camera->isRunning(); }, 2000));
    QTest::qWait(100);
    const quint64 stopped = normal->renderedFrames();
    QTest::qWait(300);
    EXPECT_EQ(normal->renderedFrames(), stopped);

    camera->startCameraCapture();
    EXPECT_TRUE(waitForFrames(normal));
    camera->removeAllTargets();
    EXPECT_FALSE(camera->isTarget(normal.get()));
}

TEST_F(CameraSourceTest, RotatingToAMissingCameraKeepsThePosition)
{
    test::PartialFileCameras backend(media.picture());
    backend.missing << "back";
    auto camera = VideoCamera::make(backend);
    camera->startCameraCapture();
    LogCapture log;
    EXPECT_EQ(camera->rotateCamera(), CameraPosition::Front);
    EXPECT_EQ(log.lines(), QStringList{"Camera not available."});
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera->isRunning(); }, 3000));
}

TEST_F(CameraSourceTest, AStillIsTakenAtFullSizeAndProcessedUpToTheFilter)
{
    const QString large = media.path("large.png");
    ASSERT_TRUE(test::quadrantImage(2000, 1500).save(large));
    FileCameraBackend backend(large);
    auto camera = StillCamera::make(backend, {SessionPreset::Photo, CameraPosition::Front});
    auto normal = std::make_shared<NormalEffect>();
    camera->addTarget(normal->asInput());

    auto capture = [&] {
        std::optional<EffectImage> result;
        bool answered = false;
        camera->capturePhotoProcessedUpToFilter(normal, [&](std::optional<EffectImage> photo) {
            result = std::move(photo);
            answered = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
        return result;
    };
    EXPECT_FALSE(capture()) << "nothing before the camera runs";

    camera->startCameraCapture();
    ASSERT_TRUE(waitForFrames(normal));
    auto front = capture();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->pixelSize(), QSize(2000, 1500));
    EXPECT_EQ(front->orientation(), ImageOrientation::Up);
    EXPECT_EQ(test::quadrantCorners(front->bitmap()), test::mirroredQuadrants);

    camera->rotateCamera();
    ASSERT_TRUE(waitForFrames(normal));
    auto back = capture();
    ASSERT_TRUE(back);
    EXPECT_EQ(test::quadrantCorners(back->bitmap()), test::uprightQuadrants);
    // Live frames go on after the still.
    EXPECT_TRUE(waitForFrames(normal));
}
