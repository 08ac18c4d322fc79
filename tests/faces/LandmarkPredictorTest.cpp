// The points are dlib's own: our predictor, reading the model where its
// numbers lie (parsed from dlib's file, or a flat copy as it is mapped),
// places every point where dlib's shape predictor does, for the sample
// faces and for boxes that reach past the picture. A damaged model's
// numbers that would read outside it are refused.
#include <gtest/gtest.h>

#include <dlib/image_processing.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include "faces/FaceModelFile.h"
#include "faces/LandmarkModelData.h"
#include "faces/LandmarkPredictor.h"
#include "tests/faces/SampleFaces.h"

using namespace gurnbox;
using namespace gurnbox::faces;

namespace {

QByteArray wholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QPointF> dlibPoints(const dlib::shape_predictor& predictor, const QImage& gray, QRect box)
{
    dlib::array2d<unsigned char> pixels(gray.height(), gray.width());
    for (int y = 0; y < gray.height(); ++y)
        std::copy_n(gray.constScanLine(y), gray.width(), &pixels[y][0]);
    const auto shape = predictor(pixels, dlib::rectangle(box.left(), box.top(), box.right(), box.bottom()));
    std::vector<QPointF> points;
    for (unsigned long i = 0; i < shape.num_parts(); ++i)
        points.emplace_back(shape.part(i).x(), shape.part(i).y());
    return points;
}

} // namespace

TEST(LandmarkPredictor, PlacesEveryPointWhereDlibsPredictorDoes)
{
    const QString path = faceModelPath();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    dlib::shape_predictor reference;
    dlib::deserialize(path.toStdString()) >> reference;

    const QByteArray file = wholeFile(path);
    const Outcome<LandmarkModelData> parsed = parseDlibLandmarkModel(file);
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    const ModelFileStamp stamp{file.size(), 1234};
    const QByteArray flat = flatLandmarkModel(*parsed, stamp);
    const auto fromFile = viewLandmarkModel(*parsed);
    const auto fromFlat = viewFlatLandmarkModel(flat, stamp);
    ASSERT_TRUE(fromFile && fromFlat);
    EXPECT_FALSE(viewFlatLandmarkModel(flat, {file.size(), 999})) << "a copy of another original";
    const LandmarkPredictor predictors[] = {LandmarkPredictor(*fromFile, nullptr),
                                            LandmarkPredictor(*fromFlat, nullptr)};

    for (int number = 1; number <= 3; ++number) {
        const QImage face = test::sampleFace(number).convertToFormat(QImage::Format_Grayscale8);
        const auto found = test::foundFaces(test::sampleFace(number));
        ASSERT_FALSE(found.empty());
        const QRect box = found.front().box.toRect();
        // The face's own box; one shifted and grown past the picture's
        // corner, so that pixels outside it are read; a turned face.
        const QImage turned = face.transformed(QTransform().rotate(15)).convertToFormat(QImage::Format_Grayscale8);
        const struct {
            QImage picture;
            QRect box;
        } cases[] = {
            {face, box},
            {face, box.translated(-box.left() - box.width() / 3, -box.top() - box.height() / 3).adjusted(0, 0, 40, 40)},
            {turned, QRect(turned.width() / 2 - box.width() / 2, turned.height() / 2 - box.height() / 2, box.width(),
                           box.height())},
        };
        for (const auto& c : cases) {
            const std::vector<QPointF> expected = dlibPoints(reference, c.picture, c.box);
            ASSERT_EQ(expected.size(), 68u);
            for (const LandmarkPredictor& predictor : predictors)
                EXPECT_EQ(predictor.place(c.picture, c.box), expected) << "face " << number;
        }
    }
}

// One cascade of one tree over a shape of two points; the tree's split
// compares the two pixels it reads.
TEST(LandmarkPredictor, NumbersThatReadOutsideTheModelAreRefused)
{
    auto model = [] {
        LandmarkModelData m;
        m.meanShape = {0.25f, 0.5f, 0.75f, 0.5f};
        LandmarkModelData::Cascade cascade;
        cascade.anchors = {0, 1};
        cascade.offsets = {{0, 0}, {0, 0}};
        LandmarkModelData::Tree tree;
        tree.splits = {{0, 1, 10}};
        // Left leaf (first pixel brighter by more than 10): both points up;
        // right leaf: both down.
        tree.leaves = {0, -0.25f, 0, -0.25f, 0, 0.25f, 0, 0.25f};
        cascade.trees = {tree};
        m.cascades = {cascade};
        return m;
    };
    QImage picture(100, 100, QImage::Format_Grayscale8);
    picture.fill(0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            picture.scanLine(y)[x] = 200;
    const LandmarkModelData good = model();
    const auto view = viewLandmarkModel(good);
    ASSERT_TRUE(view) << view.error().toStdString();
    const QRect box(0, 0, 101, 101); // (1, 1) of the shape lies at (100, 100)
    EXPECT_EQ(LandmarkPredictor(*view, nullptr).place(picture, box),
              (std::vector<QPointF>{QPointF(25, 25), QPointF(75, 25)}));

    const struct {
        const char* what;
        std::function<void(LandmarkModelData&)> damage;
    } damaged[] = {
        {"a split reading a pixel that is not placed",
         [](LandmarkModelData& m) { m.cascades[0].trees[0].splits[0].second = 2; }},
        {"a pixel placed by a point the shape lacks", [](LandmarkModelData& m) { m.cascades[0].anchors[1] = 2; }},
        {"a tree whose leaves do not match its splits",
         [](LandmarkModelData& m) { m.cascades[0].trees[0].leaves.resize(4); }},
        {"offsets and anchors differ in number", [](LandmarkModelData& m) { m.cascades[0].offsets.pop_back(); }},
    };
    for (const auto& c : damaged) {
        LandmarkModelData m = model();
        c.damage(m);
        const auto refused = viewLandmarkModel(m);
        ASSERT_FALSE(refused) << c.what;
        EXPECT_EQ(refused.error(), QString::fromUtf8(c.what));
        EXPECT_FALSE(viewFlatLandmarkModel(flatLandmarkModel(m, {}), {})) << c.what << ", in a flat copy";
    }
    // A flat copy cut short, or with a count far beyond its bytes.
    QByteArray flat = flatLandmarkModel(good, {});
    EXPECT_TRUE(viewFlatLandmarkModel(flat, {}));
    EXPECT_FALSE(viewFlatLandmarkModel(flat.left(flat.size() - 3), {}));
    flat.replace(24 + 8 + 16, 8, QByteArray("\xff\xff\xff\x7f\0\0\0\0", 8));
    EXPECT_FALSE(viewFlatLandmarkModel(flat, {}));
}
