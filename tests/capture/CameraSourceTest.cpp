// The filter framework's camera sources on the file camera: live frames
// into a filter chain, the front camera mirrored, start/pause/resume/stop,
// rotation, one still processed up to a filter, and the mesh distortions
// live and through the booth's shutter.
#include <gtest/gtest.h>

#include <QTest>

#include "capture/BoothShutter.h"
#include "capture/LiveChain.h"
#include "capture/StillCamera.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/mesh/LFFTriangularDrawingEffect.h"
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
        // A fatal failure in SetUp skips the test body, so a machine without a GPU reports the
        // availability error instead of timing out.
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
    }
    // Waits for frames rendered after this call.
    bool waitForFrames(const gpu::GpuFilterPtr& filter, quint64 more = 2)
    {
        // The baseline is read first, so only frames rendered after the call count. The wait gives
        // up after 5000 ms.
        const quint64 start = filter->renderedFrames();
        return QTest::qWaitFor([&] { return filter->renderedFrames() >= start + more; }, 5000);
    }
    CameraMedia media;
};

} // namespace

TEST_F(CameraSourceTest, LiveFramesReachTheFiltersUprightWithTheFrontCameraMirrored)
{
    FileCameraBackend backend(media.picture());
    // The test starts with the front camera, whose frames come out mirrored, and checks them
    // against the media picture's full size and its quadrant colours.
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

    // rotateCamera returns the new position, and each call switches between front and back.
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
    // The count is taken after the grace wait, and it must not grow over the next 300 ms.
    const quint64 paused = normal->renderedFrames();
    QTest::qWait(300);
    EXPECT_EQ(normal->renderedFrames(), paused);
    EXPECT_TRUE(camera->isRunning()) << "paused, not stopped";

    camera->resumeCameraCapture();
    EXPECT_TRUE(waitForFrames(normal));

    camera->stopCameraCapture();
    // Stopping finishes asynchronously, so the test waits for isRunning to go false before taking
    // its snapshot.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !camera->isRunning(); }, 2000));
    QTest::qWait(100);
    const quint64 stopped = normal->renderedFrames();
    QTest::qWait(300);
    EXPECT_EQ(normal->renderedFrames(), stopped);

    // A stopped camera can be started again, and it delivers frames.
    camera->startCameraCapture();
    EXPECT_TRUE(waitForFrames(normal));
    camera->removeAllTargets();
    EXPECT_FALSE(camera->isTarget(normal.get()));
}

TEST_F(CameraSourceTest, RotatingToAMissingCameraKeepsThePosition)
{
    test::PartialFileCameras backend(media.picture());
    // Only the back camera is missing, so rotating away from front fails. The camera logs exactly
    // one line, keeps Front and is running again within 3 s.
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
    // A 2000 × 1500 file shows that the still comes at full size, not at the size of a live frame.
    ASSERT_TRUE(test::quadrantImage(2000, 1500).save(large));
    FileCameraBackend backend(large);
    auto camera = StillCamera::make(backend, {SessionPreset::Photo, CameraPosition::Front});
    auto normal = std::make_shared<NormalEffect>();
    camera->addTarget(normal->asInput());

    // The lambda turns the asynchronous callback into a return value. It waits up to 10 s for an
    // answer and gives back empty if no photo came.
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
    // Before capture starts, the callback still answers, but with no photo.
    EXPECT_FALSE(capture()) << "nothing before the camera runs";

    camera->startCameraCapture();
    ASSERT_TRUE(waitForFrames(normal));
    auto front = capture();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->pixelSize(), QSize(2000, 1500));
    // The pixels come back already upright, so the orientation is Up and no viewer-side rotation
    // is needed.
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

TEST_F(CameraSourceTest, MeshDistortionsLiveAndThroughTheShutterShowWhatApplyingThemShows)
{
    // Laid out for portrait camera frames, a mesh warp of our upright frames
    // came out turned a quarter and stretched. A landscape picture, as
    // webcams give, in which every pixel differs.
    const QImage picture = test::gradientImage(160, 120).convertToFormat(QImage::Format_RGBA8888);
    const QString path = media.path("gradient.png");
    ASSERT_TRUE(picture.save(path));
    FileCameraBackend backend(path);
    const FilterEngine& engine = FilterEngine::instance();
    const EffectDisplayLists lists(engine);
    // Both images are converted to RGBA8888 before the largest channel difference is measured, so
    // a difference in format alone cannot count as a difference.
    auto same = [](const QImage& a, const QImage& b) {
        return test::maxChannelDifference(a.convertToFormat(QImage::Format_RGBA8888),
                                          b.convertToFormat(QImage::Format_RGBA8888));
    };

    int meshWarps = 0;
    for (const CameraPosition position : {CameraPosition::Back, CameraPosition::Front}) {
        // Front-camera pictures are mirrored, warped or not.
        const QImage shown = position == CameraPosition::Front ? picture.mirrored(true, false) : picture;
        auto camera = StillCamera::make(backend, {SessionPreset::Photo, position});
        camera->startCameraCapture();
        for (const Distortion& distortion : engine.distortions()) {
            // Each distortion gets a fresh live filter, made from its class name. Those that do
            // not draw through a mesh are skipped.
            auto live = gpu::FilterRegistry::shared().create(distortion.className);
            if (!drawsThroughMesh(live))
                continue;
            ++meshWarps;
            const std::string name =
                distortion.name.toStdString() + (position == CameraPosition::Front ? " (front)" : " (back)");
            // The reference is the distortion applied to the still picture through the display
            // lists. The live and shutter outputs must match it.
            const auto applied = lists.makeDistortionEntry(distortion, EffectImage(shown)).filteredImage;
            ASSERT_TRUE(applied) << name;
            // A difference above 20 proves the warp changes the picture, which gives meaning to
            // the later checks that allow at most 2.
            ASSERT_GT(same(applied->bitmap(), shown), 20) << name << ": the warp moves something";

            LivePreview preview;
            // The preview is set to the picture's pixel size so its frames line up with the
            // reference pixel for pixel.
            preview.setViewPixelSize(picture.size());
            // The previous distortion's filter is removed before the next chain is connected, so
            // frames reach only the filter under test.
            camera->removeAllTargets();
            connectLiveChain(camera, live, preview);
            const quint64 before = preview.framesShown();
            // Three new frames must be shown, so the compared frame comes from the current chain.
            ASSERT_TRUE(QTest::qWaitFor([&] { return preview.framesShown() >= before + 3; }, 5000)) << name;
            EXPECT_LE(same(preview.frame(), applied->bitmap()), 2) << name << " live";

            std::optional<EffectImage> still;
            bool answered = false;
            // captureThroughDistortion returns false when it cannot start a capture, and the test
            // fails at once in that case.
            ASSERT_TRUE(captureThroughDistortion(*camera, distortion.className, [&](std::optional<EffectImage> photo) {
                still = std::move(photo);
                answered = true;
            }));
            ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000)) << name;
            ASSERT_TRUE(still) << name;
            EXPECT_LE(same(still->bitmap(), applied->bitmap()), 2) << name << " through the shutter";
        }
    }
    // The count covers both camera positions, so it needs at least ten mesh warps in the
    // catalogue, each checked from both cameras.
    EXPECT_GE(meshWarps, 2 * 10) << "every mesh warp of the catalogue, from both cameras";
}
