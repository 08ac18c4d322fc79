// Faces found where they are: the sample faces pasted at several places and
// sizes, faces too small, and the assumed face measured from the samples.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>

#include "faces/AssumedFace.h"
#include "faces/FaceFinder.h"
#include "platform/Resources.h"

using namespace gurnbox;
using faces::FoundFace;

namespace {

// Checks face finding against the sample faces pasted into grey canvases at known rectangles.
// sampleFace() loads a numbered sample as RGB32, and canvasWith() paints pictures into rectangles
// on grey. found() runs the finder, turning an error into a failed expectation and an empty list.
// faceAlone() finds each sample on its own once and keeps the result for the whole run, and
// moved() carries its points into a paste rectangle; these give the reference positions that the
// pasted finds are compared with. The fixture loads the face model before every test.
QImage sampleFace(int number)
{
    const auto face = Resources::image(QStringLiteral("Face%1").arg(number));
    return face ? face->bitmap().convertToFormat(QImage::Format_RGB32) : QImage();
}

// A plain grey canvas with pictures pasted into the given rectangles.
QImage canvasWith(QSize size, const std::vector<std::pair<QImage, QRect>>& pasted)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(QColor(128, 128, 128));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& [picture, where] : pasted)
        painter.drawImage(where, picture);
    return canvas;
}

std::vector<FoundFace> found(const QImage& picture)
{
    auto result = faces::findFaces(picture);
    EXPECT_TRUE(result) << result.error().toStdString();
    return result ? *result : std::vector<FoundFace>{};
}

// The face alone, found once per sample.
const FoundFace& faceAlone(int number)
{
    static std::map<int, FoundFace> faces;
    // Results are kept in a static map keyed by sample number, so later tests reuse the first
    // result. When a sample yields no face, a default FoundFace is stored.
    if (!faces.count(number)) {
        const auto list = found(sampleFace(number));
        EXPECT_EQ(list.size(), 1u) << "sample face " << number;
        faces[number] = list.empty() ? FoundFace{} : list.front();
    }
    return faces[number];
}

QPointF moved(QPointF p, QRect into, QSize from)
{
    // Scales the point by the paste size over the sample size and adds the paste origin. For
    // example, (300, 400) in a 600×800 sample pasted at QRect(60, 40, 900, 1200) lands at (510,
    // 640).
    return {into.x() + p.x() * into.width() / from.width(), into.y() + p.y() * into.height() / from.height()};
}

} // namespace

class FaceFinder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString(); }
};

TEST_F(FaceFinder, PastedFacesAreFoundWhereTheyAreLargestFirst)
{
    struct Case {
        const char* what;
        QSize canvas;
        std::vector<std::pair<int, QRect>> faces; // sample number, where; largest first
    };
    const std::vector<Case> cases{
        {"one face at the top left of a large canvas", {2400, 1800}, {{1, QRect(60, 40, 900, 1200)}}},
        {"one face low on the right", {1800, 2400}, {{3, QRect(1000, 1300, 750, 1000)}}},
        {"two faces of different sizes",
         {2400, 1800},
         {{1, QRect(1300, 200, 900, 1200)}, {3, QRect(100, 700, 600, 800)}}},
        {"a small photo searched enlarged", {480, 360}, {{1, QRect(20, 30, 180, 240)}, {3, QRect(260, 60, 150, 200)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<QImage, QRect>> pasted;
        for (const auto& [number, where] : c.faces)
            pasted.emplace_back(sampleFace(number), where);
        const auto list = found(canvasWith(c.canvas, pasted));
        // Results come largest first, so the i-th find is matched against the i-th listed paste.
        ASSERT_EQ(list.size(), c.faces.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& [number, where] = c.faces[i];
            const FoundFace& alone = faceAlone(number);
            const QSize sample = sampleFace(number).size();
            // Within a few pixels of where the face alone has them, scaled
            // and moved with the paste.
            const double tolerance = 4 + 0.02 * where.width();
            EXPECT_LT(QLineF(list[i].leftEye(), moved(alone.leftEye(), where, sample)).length(), tolerance);
            EXPECT_LT(QLineF(list[i].rightEye(), moved(alone.rightEye(), where, sample)).length(), tolerance);
            EXPECT_LT(QLineF(list[i].points[8], moved(alone.points[8], where, sample)).length(), 2 * tolerance);
            // The box centre must lie inside the paste, and the score must be positive.
            EXPECT_TRUE(where.contains(list[i].box.center().toPoint()));
            EXPECT_GT(list[i].score, 0);
        }
    }
}

TEST_F(FaceFinder, FacesTooSmallAndEmptyPicturesGiveNone)
{
    // A face of about 40 pixels from ear to ear in a large picture.
    EXPECT_TRUE(found(canvasWith({1600, 1200}, {{sampleFace(1), QRect(700, 500, 60, 80)}})).empty());
    // A canvas with nothing pasted and a null picture must both give an empty list, not an error.
    EXPECT_TRUE(found(canvasWith({640, 480}, {})).empty());
    EXPECT_TRUE(found(QImage()).empty());
}

TEST_F(FaceFinder, TheAssumedFaceIsTheSampleFacesAveraged)
{
    faces::Landmarks sum{};
    int count = 0;
    for (int number = 1; number <= 5; ++number) {
        const QImage sample = sampleFace(number);
        // Each landmark is divided by 600 and 800 so it lies in 0..1 of the sample, then summed
        // over samples 1 to 5 and averaged.
        ASSERT_EQ(sample.size(), QSize(600, 800));
        const FoundFace& face = faceAlone(number);
        for (int i = 0; i < faces::landmarkCount; ++i)
            sum[size_t(i)] += QPointF(face.points[size_t(i)].x() / 600, face.points[size_t(i)].y() / 800);
        ++count;
    }
    QString table;
    double worst = 0;
    for (int i = 0; i < faces::landmarkCount; ++i) {
        const QPointF mean = sum[size_t(i)] / count;
        worst = std::max(worst, QLineF(mean, faces::assumedFace()[size_t(i)]).length());
        table += QStringLiteral("{%1, %2},\n").arg(mean.x(), 0, 'f', 4).arg(mean.y(), 0, 'f', 4);
    }
    // The largest distance between a mean and the assumed face must stay below 0.001. On failure,
    // the measured means are printed as {x, y} rows to four decimals.
    EXPECT_LT(worst, 0.001) << "measured:\n" << table.toStdString();
}
