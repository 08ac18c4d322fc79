// A live distortion drawn on two faces: the camera's frames through an
// instance per face show what a still fitted to both faces shows, for a
// lens, a distortion with a point per eye and a mesh warp (whose second
// instance takes the picture turned as the first does); back to one
// instance, the frames are the plain distortion's again.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "capture/EffectPerFace.h"
#include "capture/FileCamera.h"
#include "capture/LiveChain.h"
#include "capture/VideoCamera.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/GpuContext.h"
#include "faces/FaceFinder.h"
#include "faces/FaceFit.h"
#include "faces/FittedDistortion.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

// Mean absolute difference per channel, from 0 to 255. A size mismatch, including a null image,
// returns 255, so any such comparison fails.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// Parameterised by the class name of the distortion under test.
class EffectPerFaceTest : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(EffectPerFaceTest, TwoInstancesShowWhatAStillFittedToBothFacesShows)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const QString className = GetParam();
    const Distortion* distortion = FilterEngine::instance().distortionOfClass(className);
    ASSERT_NE(distortion, nullptr);
    QTemporaryDir dir;
    const QImage picture = test::twoFaces();
    ASSERT_TRUE(picture.save(dir.filePath("faces.png")));
    // The front camera shows the picture mirrored.
    const QImage shown = picture.mirrored(true, false);
    const auto found = faces::findFaces(shown);
    // Exactly two faces must be found, or the comparisons below mean nothing.
    ASSERT_TRUE(found && found->size() == 2u);

    FileCameraBackend backend(dir.filePath("faces.png"));
    auto camera = VideoCamera::make(backend, {SessionPreset::Photo, CameraPosition::Front});
    const auto effect = EffectPerFace::make(className);
    ASSERT_TRUE(effect);
    LivePreview preview;
    // The view has the size of the shown picture, so the preview frame can be compared pixel for
    // pixel with the stills.
    preview.setViewPixelSize(shown.size());
    connectLiveChain(camera, effect, preview);
    const gpu::EffectParameters described = FilterEngine::parametersOfClass(className);
    // Sets the instance count, then writes each face's fitted values into its instance on the GPU
    // thread. It then waits for more than two new frames, so the returned frame was drawn with the
    // new properties.
    auto drawOn = [&](const std::vector<faces::FoundFace>& fitTo) {
        effect->useInstances(fitTo.size());
        gpu::GpuContext::shared().runSync([&] {
            for (size_t i = 0; i < fitTo.size(); ++i)
                for (const auto& value : faces::fittedValues(described, fitTo[i], shown.size()))
                    effect->instance(i)->setProperty(value.name, value.value);
        });
        const quint64 from = preview.framesShown();
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview.framesShown() > from + 2; }, 10000));
        return preview.frame();
    };
    camera->startCameraCapture();

    const EffectDisplayLists lists(FilterEngine::instance());
    // The reference picture: the same distortion applied to the still, mirrored picture for the
    // given faces. A failure gives a null image, which meanDifference scores 255.
    auto still = [&](const std::vector<faces::FoundFace>& fitTo) {
        const auto drawn = faces::applyToFaces(lists, *distortion, EffectImage(shown), fitTo);
        return drawn ? drawn->bitmap() : QImage();
    };
    const QImage both = drawOn(*found);
    EXPECT_EQ(effect->instancesInUse(), 2u);
    const double toBoth = meanDifference(both, still(*found));
    EXPECT_LT(toBoth, 1.0);
    // Fitting to the first face alone must differ by at least 0.3 more, which shows the second
    // instance really drew the second face.
    EXPECT_GT(meanDifference(both, still({found->front()})), toBoth + 0.3) << "the second face is drawn too";

    // Back to one instance at its fixed positions: the plain distortion.
    effect->useInstances(1);
    // Puts instance 0 back to each parameter's initial value, skipping parameters with no initial
    // value.
    gpu::GpuContext::shared().runSync([&] {
        for (const auto& parameter : described)
            if (!parameter.initial.isNull())
                effect->instance(0)->setProperty(parameter.name, parameter.initial);
    });
    const quint64 from = preview.framesShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.framesShown() > from + 2; }, 10000));
    EXPECT_EQ(effect->instancesInUse(), 1u);
    // applyToFaces with no faces serves as the plain distortion's reference.
    EXPECT_LT(meanDifference(preview.frame(), still({})), 1.0);
    camera->stopCameraCapture();
    disconnectLiveChain(camera, effect, preview);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EffectPerFaceTest, testing::Values("LFFBigNoseEffect", "LFFBugEyedEffect", "Bobble"));
