// Distortions fitted to the faces they find: around each face of a picture
// the result is that of the same face alone, one fitted instance per face,
// and a turned head keeps the bug eyes on its eyes.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>

#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/GpuContext.h"
#include "faces/FaceFinder.h"
#include "faces/FaceFit.h"
#include "faces/FittedDistortion.h"
#include "platform/Resources.h"

using namespace gurnbox;
using faces::FoundFace;

namespace {

// Checks that a distortion fitted to found faces gives, around each face, the same pixels as that
// face processed alone, and that fitted eye positions follow a turned head. sampleFace() and
// found() load samples and run the finder. meanDifference() and grown() measure how far two
// results differ in a region around a face. The parameterised fixture looks up a distortion by
// class name and applies it per found face through the engine's display lists. SetUp requires both
// the GPU context and the face model.
QImage sampleFace(int number)
{
    const auto face = Resources::image(QStringLiteral("Face%1").arg(number));
    return face ? face->bitmap().convertToFormat(QImage::Format_RGB32) : QImage();
}

std::vector<FoundFace> found(const QImage& picture)
{
    auto result = faces::findFaces(picture);
    EXPECT_TRUE(result) << result.error().toStdString();
    return result ? *result : std::vector<FoundFace>{};
}

// Mean difference of all channels over a part of two pictures, in levels.
double meanDifference(const QImage& a, const QImage& b, QRect part)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    // Rows and columns run over part inclusively, so callers pass a region that lies within both
    // pictures. The sum is divided by 3 × width × height, giving the mean per-channel difference
    // in levels from 0 to 255.
    for (int row = part.top(); row <= part.bottom(); ++row)
        for (int column = part.left(); column <= part.right(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * part.width() * part.height());
}

QRect grown(QRectF box, double by)
{
    // Each side moves out by that fraction of the box size. A 200×300 box grown by 0.15 becomes
    // 260×390 around the same centre, then is rounded outward to whole pixels.
    return box.adjusted(-box.width() * by, -box.height() * by, box.width() * by, box.height() * by).toAlignedRect();
}

class FittedDistortion : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
        ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    }

    static const Distortion& distortion(const char* className)
    {
        const Distortion* found = FilterEngine::instance().distortionOfClass(className);
        EXPECT_NE(found, nullptr) << className;
        // A missing class is reported, and a static empty Distortion is returned so the reference
        // stays valid for the rest of the test.
        static const Distortion none;
        return found ? *found : none;
    }

    static QImage fitted(const char* className, const QImage& picture)
    {
        const EffectDisplayLists lists(FilterEngine::instance());
        // Faces are found in the same picture that is distorted, so each face gets its own fitted
        // instance.
        const auto image = faces::applyToFaces(lists, distortion(className), EffectImage(picture), found(picture));
        EXPECT_TRUE(image);
        return image ? image->bitmap() : QImage();
    }
};

} // namespace

// Two sample faces in opposite quarters of a picture of their own shape.
TEST_P(FittedDistortion, AroundEachFaceTheResultIsThatOfTheFaceAlone)
{
    const QImage first = sampleFace(1);
    const QImage second = sampleFace(3);
    const QRect firstPlace(QPoint(0, 0), first.size());
    const QRect secondPlace(QPoint(first.width(), first.height()), second.size());
    // The canvas width is the sum of the two samples' widths and its height the sum of their
    // heights. The first sample sits at the top left, the second at the bottom right, and the rest
    // is grey.
    QImage canvas(first.width() + second.width(), first.height() + second.height(), QImage::Format_RGB32);
    canvas.fill(QColor(128, 128, 128));
    QPainter painter(&canvas);
    painter.drawImage(firstPlace, first);
    painter.drawImage(secondPlace, second);
    painter.end();

    const QImage together = fitted(GetParam(), canvas);
    // This is the reference without fitting: the same distortion applied once to the whole canvas
    // at its fixed positions.
    const QImage unfitted = EffectDisplayLists(FilterEngine::instance())
                                .makeDistortionEntry(distortion(GetParam()), EffectImage(canvas))
                                .filteredImage.value_or(EffectImage())
                                .bitmap();
    for (const auto& [alone, place] : {std::pair{first, firstPlace}, std::pair{second, secondPlace}}) {
        const auto faces = found(alone);
        ASSERT_EQ(faces.size(), 1u);
        // The compared region is the face box grown by 15% and clipped to the lone sample. It is
        // compared at the same offset inside the sample's place in the canvas.
        const QRect around = grown(faces.front().box, 0.15).intersected(alone.rect());
        const QImage inCanvas = together.copy(place);
        const double difference = meanDifference(fitted(GetParam(), alone), inCanvas, around);
        // A mean under 3 levels counts as the same result.
        EXPECT_LT(difference, 3.0);
        // The fitted result differs from the fixed positions' there.
        EXPECT_GT(meanDifference(unfitted.copy(place), inCanvas, around), difference + 2.0);
    }
}

// A lens distortion, one with a point for each eye, and a mesh warp.
INSTANTIATE_TEST_SUITE_P(Kinds, FittedDistortion, testing::Values("LFFBigNoseEffect", "LFFBugEyedEffect", "Bobble"));

TEST(FittedValues, ATurnedHeadKeepsTheBugEyesOnItsEyes)
{
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const QImage face = sampleFace(1);
    const auto upright = found(face);
    ASSERT_EQ(upright.size(), 1u);
    const gpu::EffectParameters bugEyes = FilterEngine::parametersOfClass("LFFBugEyedEffect");
    for (const double degrees : {-20.0, 20.0}) {
        SCOPED_TRACE(degrees);
        QTransform turn;
        // Turns the sample about its centre; the uncovered corners stay grey.
        turn.translate(face.width() / 2.0, face.height() / 2.0)
            .rotate(degrees)
            .translate(-face.width() / 2.0, -face.height() / 2.0);
        QImage turned(face.size(), QImage::Format_RGB32);
        turned.fill(QColor(128, 128, 128));
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(turn);
        painter.drawImage(0, 0, face);
        painter.end();
        const auto list = found(turned);
        ASSERT_EQ(list.size(), 1u);
        // The change in the frame's turn must match the rotation in radians to within 0.05, about
        // 2.9 degrees.
        EXPECT_NEAR(faces::faceFrame(list[0], face.size()).turn - faces::faceFrame(upright[0], face.size()).turn,
                    degrees * M_PI / 180, 0.05);

        std::map<QString, QPointF> eyes;
        for (const auto& value : faces::fittedValues(bugEyes, list[0], face.size()))
            eyes[value.name] =
                QPointF(value.value.toPointF().x() * face.width(), value.value.toPointF().y() * face.height());
        // Each fitted eye must lie within 6 pixels of the upright eye moved by the same turn.
        EXPECT_LT(QLineF(eyes["leftEyeCenter"], turn.map(upright[0].leftEye())).length(), 6);
        EXPECT_LT(QLineF(eyes["rightEyeCenter"], turn.map(upright[0].rightEye())).length(), 6);
    }
}
