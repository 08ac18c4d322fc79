// Mesh distortions drawing real frames: the still-picture transpose, the
// exact code-2 picture of the undisplaced mesh, a mesh in a smaller frame,
// the bulge's shared tables,
// and every registered member and zoomed group producing a frame.
#include <gtest/gtest.h>

#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/mesh/LFFBulgeEffect.h"
#include "effects/mesh/MeshEffects.h"
#include "effects/mesh/MeshMembers.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

class MeshRendering : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
    }

    // Pushes one camera frame with the given rotation through the filter.
    // The mesh family's own registrations, by class name.
    static gpu::GpuFilterPtr create(const char* name)
    {
        static gpu::FilterRegistry* registry = [] {
            auto* r = new gpu::FilterRegistry;
            registerMeshEffects(*r);
            return r;
        }();
        return registry->create(name);
    }

    static QImage throughCamera(const gpu::GpuFilterPtr& filter, const QImage& frame, gpu::Rotation rotation)
    {
        auto camera = std::make_shared<gpu::CameraSource>();
        camera->setRotation(rotation);
        camera->addTarget(filter->asInput());
        camera->processFrame(frame, 0.0);
        camera->removeTarget(filter->asInput());
        auto image = filter->imageFromCurrentFramebuffer();
        return image ? image->bitmap() : QImage();
    }
};

} // namespace

TEST_F(MeshRendering, AStillPictureComesOutTransposed)
{
    // Square, so that exchanging rows and columns maps pixels onto pixels.
    const QImage input = test::coordinateImage(128, 128);
    auto effect = std::make_shared<LFFTriangularDrawingEffect>();
    const auto output = effect->imageByFilteringImage(EffectImage(input));
    ASSERT_TRUE(output);
    const QImage transposed = input.transformed(QTransform(0, 1, 1, 0, 0, 0));
    EXPECT_EQ(test::maxChannelDifference(output->bitmap(), transposed), 0);
}

TEST_F(MeshRendering, AStillPictureKeepsItsSizeAndIsExchangedAboutTheDiagonal)
{
    const QImage input = test::gradientImage(90, 120);
    auto effect = std::make_shared<LFFTriangularDrawingEffect>();
    const auto output = effect->imageByFilteringImage(EffectImage(input));
    ASSERT_TRUE(output);
    ASSERT_EQ(output->bitmap().size(), input.size());
    // The top-right corner shows the input's bottom-left, and the other way round.
    const QImage out = output->bitmap();
    EXPECT_EQ(out.pixelColor(89, 0).red(), input.pixelColor(0, 119).red());
    EXPECT_EQ(out.pixelColor(0, 119).green(), input.pixelColor(89, 0).green());
}

TEST_F(MeshRendering, TheUndisplacedMeshReproducesTheStandardCode2PictureExactly)
{
    const QImage frame = test::gradientImage(160, 120);
    const QImage standard = throughCamera(std::make_shared<NormalEffect>(), frame, gpu::Rotation::RotateRight);
    const QImage mesh =
        throughCamera(std::make_shared<LFFTriangularDrawingEffect>(), frame, gpu::Rotation::RotateRight);
    ASSERT_EQ(mesh.size(), QSize(120, 160));
    EXPECT_EQ(test::maxChannelDifference(mesh, standard), 0);
}

TEST_F(MeshRendering, AMeshInASmallerFrameLeavesTheRestOfThePictureAndShrinksWithIt)
{
    // A frame a third the picture's size in its top left part, turned a
    // little: outside it, the standard code-2 picture.
    const QImage frame = test::gradientImage(240, 180);
    const QImage standard = throughCamera(std::make_shared<NormalEffect>(), frame, gpu::Rotation::RotateRight);
    const QImage whole = throughCamera(create("Bobble"), frame, gpu::Rotation::RotateRight);
    auto framed = create("Bobble");
    ASSERT_TRUE(framed->setProperty("center", QPointF(0.3, 0.3)));
    ASSERT_TRUE(framed->setProperty("size", QSizeF(1 / 3.0, 1 / 3.0)));
    ASSERT_TRUE(framed->setProperty("turn", 0.1));
    const QImage inFrame = throughCamera(framed, frame, gpu::Rotation::RotateRight);
    ASSERT_EQ(inFrame.size(), standard.size());
    EXPECT_LE(test::maxChannelDifference(inFrame.copy(0, 160, 180, 80), standard.copy(0, 160, 180, 80)), 1);
    EXPECT_LE(test::maxChannelDifference(inFrame.copy(110, 0, 70, 240), standard.copy(110, 0, 70, 240)), 1);
    // Inside it, the warp: unlike the standard picture, and unlike the
    // whole picture's warp there.
    const QRect middle(50, 60, 10, 20);
    EXPECT_GT(test::maxChannelDifference(inFrame.copy(middle), standard.copy(middle)), 5);
    EXPECT_GT(test::maxChannelDifference(inFrame.copy(middle), whole.copy(middle)), 5);
}

TEST_F(MeshRendering, BulgeIsTheBrainMirroredTopToBottom)
{
    // Bulge on a frame equals the brain on the frame mirrored along its first
    // texture axis, turned upside down.
    const QImage frame = test::gradientImage(160, 120);
    const QImage bulge = throughCamera(std::make_shared<LFFBulgeEffect>(), frame, gpu::Rotation::RotateRight);
    const QImage brain = throughCamera(std::make_shared<LFFBrainTriangularEffect>(), frame.mirrored(true, false),
                                       gpu::Rotation::RotateRight);
    ASSERT_EQ(bulge.size(), brain.size());
    const QImage flipped = brain.mirrored(false, true);
    int off = 0;
    for (int y = 0; y < bulge.height(); ++y)
        for (int x = 0; x < bulge.width(); ++x) {
            const QColor a = bulge.pixelColor(x, y), b = flipped.pixelColor(x, y);
            off += std::abs(a.red() - b.red()) > 3 || std::abs(a.green() - b.green()) > 3;
        }
    // Rasterisation may settle a handful of edge pixels differently.
    EXPECT_LT(off, bulge.width() * bulge.height() / 200);
}

TEST_F(MeshRendering, BulgeRebuildsItsSharedTablesOnlyWhenTheRotationChanges)
{
    const QImage frame = test::gradientImage(64, 48);
    auto bulge = std::make_shared<LFFBulgeEffect>();
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    camera->addTarget(bulge->asInput());
    camera->processFrame(frame, 0.0);
    const quint64 afterFirst = LFFBulgeEffect::tableBuilds();
    camera->processFrame(frame, 0.1);
    camera->processFrame(frame, 0.2);
    EXPECT_EQ(LFFBulgeEffect::tableBuilds(), afterFirst) << "same rotation: tables reused";

    camera->setRotation(gpu::Rotation::RotateRightFlipVertical);
    EXPECT_EQ(LFFBulgeEffect::tableBuilds(), afterFirst) << "nothing is built before a frame arrives";
    camera->processFrame(frame, 0.3);
    EXPECT_EQ(LFFBulgeEffect::tableBuilds(), afterFirst + 1);
    camera->processFrame(frame, 0.4);
    EXPECT_EQ(LFFBulgeEffect::tableBuilds(), afterFirst + 1);

    // A second instance fed with the other rotation: the tables are shared,
    // so every alternation between the two rebuilds them.
    auto other = std::make_shared<LFFBulgeEffect>();
    auto back = std::make_shared<gpu::CameraSource>();
    back->setRotation(gpu::Rotation::RotateRight);
    back->addTarget(other->asInput());
    for (int k = 0; k < 3; ++k) {
        back->processFrame(frame, 1.0 + k);
        camera->processFrame(frame, 1.5 + k);
    }
    EXPECT_EQ(LFFBulgeEffect::tableBuilds(), afterFirst + 7);
    // Each instance still draws with its own rotation: outputs differ.
    EXPECT_GT(test::maxChannelDifference(bulge->imageFromCurrentFramebuffer()->bitmap(),
                                         other->imageFromCurrentFramebuffer()->bitmap()),
              0);
}

class RegisteredMeshClass : public MeshRendering, public testing::WithParamInterface<const char*> {};

TEST_P(RegisteredMeshClass, DrawsAPortraitFrameThatDiffersFromTheUndisplacedMesh)
{
    const QImage frame = test::gradientImage(160, 120);
    auto effect = create(GetParam());
    ASSERT_TRUE(effect) << GetParam();
    const QImage out = throughCamera(effect, frame, gpu::Rotation::RotateRight);
    const QImage plain =
        throughCamera(std::make_shared<LFFTriangularDrawingEffect>(), frame, gpu::Rotation::RotateRight);
    ASSERT_EQ(out.size(), QSize(120, 160));
    EXPECT_GT(test::maxChannelDifference(out, plain), 20);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RegisteredMeshClass,
                         testing::Values("Puppy", "Bobble", "Hammerhead", "LFFBulgeEffect", "LFFBigNoseTriangular",
                                         "LFFEggTriangular", "LFFFishEyeTriangular", "LFFFishHeadTriangularEffect",
                                         "LFFBrainTriangularEffect", "LFFBigMouth2", "PuppyZoomed", "ButternutZoomed",
                                         "BulgeZoomed", "ConeheadZoomed"));

TEST_F(MeshRendering, ZoomedGroupsEnlargeTheirMeshAboutTheCentre)
{
    const QImage frame = test::gradientImage(160, 120);
    auto group = std::dynamic_pointer_cast<gpu::FilterGroup>(create("PuppyZoomed"));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->filterCount(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Puppy>(group->initialFilters().at(0)));
    const QImage zoomed = throughCamera(group, frame, gpu::Rotation::RotateRight);
    const QImage bare = throughCamera(std::make_shared<Puppy>(), frame, gpu::Rotation::RotateRight);
    ASSERT_EQ(zoomed.size(), bare.size());
    // The centre stays; a point away from it shows what lay 1/1.03 as far out.
    const QPoint centre(60, 80);
    EXPECT_LE(std::abs(zoomed.pixelColor(centre).red() - bare.pixelColor(centre).red()), 3);
    EXPECT_GT(test::maxChannelDifference(zoomed, bare), 5);
}
