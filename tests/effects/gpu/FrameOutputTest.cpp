// The end of a live chain: the chain sized for the view, and only the part
// of the frame the view shows drawn and read back, with the pixels the
// whole frame has there.
#include <gtest/gtest.h>

#include "effects/engine/EffectClasses.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/FrameOutput.h"
#include "effects/gpu/GpuContext.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::gpu;

TEST(FrameOutput, TheChainRendersTheFillingSizeAndDrawsOnlyItsShownCentre)
{
    struct Case {
        QSize camera, view, frame;
        QRect part;
    };
    const Case cases[] = {
        // A landscape camera frame in the portrait phone view: its middle
        // strip, at the camera's own size (never enlarged).
        {{1280, 720}, {390, 844}, {1280, 720}, {473, 0, 333, 720}},
        // A grid cell: reduced to the cell's height first.
        {{1280, 720}, {176, 393}, {699, 393}, {261, 0, 176, 393}},
        // The view's own proportions: all of it.
        {{640, 480}, {320, 240}, {320, 240}, {0, 0, 320, 240}},
        // A portrait frame in a square view: a band across the middle.
        {{720, 1280}, {720, 720}, {720, 1280}, {0, 280, 720, 720}},
    };
    for (const Case& c : cases) {
        const QSize frame = FrameOutput::fillingSize(c.camera, c.view);
        EXPECT_EQ(frame, c.frame) << c.camera.width() << "x" << c.camera.height();
        EXPECT_EQ(FrameOutput::shownPart(frame, c.view), c.part) << c.camera.width() << "x" << c.camera.height();
    }
}

namespace {

struct Drawing {
    const char* className;
    // False for a filter whose stages need the whole frame.
    bool drawsPart;
};

class LiveWindow : public testing::TestWithParam<Drawing> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GpuContext::shared().isAvailable()) << GpuContext::shared().availability().error().toStdString();
        registerAllEffects();
    }
};

} // namespace

TEST_P(LiveWindow, OnlyTheShownPartIsDrawnAndItsPixelsAreTheWholeFrames)
{
    const QImage cameraFrame = test::gradientImage(160, 90);
    const QSize view(39, 84);
    auto camera = std::make_shared<CameraSource>();
    auto live = FilterRegistry::shared().create(GetParam().className);
    auto whole = FilterRegistry::shared().create(GetParam().className);
    ASSERT_TRUE(live && whole);
    QImage shown;
    FrameOutput* end = nullptr;
    auto output = std::make_shared<FrameOutput>([&](QImage frame) {
        shown = std::move(frame);
        end->frameDone();
    });
    end = output.get();
    output->setViewPixelSize(view);
    output->sizeChain(camera, live);
    live->addTarget(output);
    camera->addTarget(live->asInput());
    const QSize frame = FrameOutput::fillingSize(cameraFrame.size(), view);
    whole->forceProcessingAtSize(frame);
    camera->addTarget(whole->asInput());

    // The first frame sizes the chain for the view; the next is drawn for it.
    camera->processFrame(cameraFrame, 0);
    camera->processFrame(cameraFrame, 1.0 / 30);
    const auto reference = whole->imageFromCurrentFramebuffer();
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->pixelSize(), frame);
    const QRect part = GetParam().drawsPart ? FrameOutput::shownPart(frame, view) : QRect(QPoint(0, 0), frame);
    ASSERT_EQ(shown.size(), part.size());
    EXPECT_EQ(test::maxChannelDifference(shown, reference->bitmap().copy(part)), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveWindow,
                         testing::Values(Drawing{"LFFBigNoseEffect", true}, Drawing{"Puppy", true},
                                         Drawing{"PuppyZoomed", true}, Drawing{"LFFWoozyEffect", false}),
                         [](const testing::TestParamInfo<Drawing>& info) { return std::string(info.param.className); });
