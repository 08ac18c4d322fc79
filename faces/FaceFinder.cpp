#include "faces/FaceFinder.h"

#include <dlib/image_processing.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "faces/FaceDetector.h"
#include "faces/FaceModelFile.h"
#include "faces/FacesLog.h"
#include "faces/LandmarkModelData.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace gurnbox::faces {
namespace {

constexpr double smallestBox = 40;
constexpr int searchedLongSide = 800;
constexpr int enlargedLongSide = 1200;
// A live frame is searched smaller, and upright only: a few searches a
// second must leave the processor to the effects. Faces from about a fifth
// of a 720p frame's height up are found there.
constexpr int liveSearchedLongSide = 640;
// Degrees a copy is turned to find a tilted head.
constexpr double tiltSearched = 22;

struct LandmarkModel {
    dlib::shape_predictor predictor;
    std::optional<QString> error;
};

std::atomic<bool> modelReady{false};

std::mutex copyFolderMutex;
QString copyFolder;

QString cacheFolder()
{
    std::lock_guard lock(copyFolderMutex);
    return copyFolder;
}

QString flatCopyPath()
{
    const QString folder = cacheFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/face-landmarks-68.flat");
}

QByteArray wholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

dlib::shape_predictor predictorFrom(const LandmarkModelData& data)
{
    dlib::matrix<float, 0, 1> meanShape(long(data.meanShape.size()));
    std::copy(data.meanShape.begin(), data.meanShape.end(), meanShape.begin());
    const long values = long(data.meanShape.size());
    std::vector<std::vector<dlib::impl::regression_tree>> forests(data.cascades.size());
    std::vector<std::vector<dlib::vector<float, 2>>> pixels(data.cascades.size());
    for (size_t c = 0; c < data.cascades.size(); ++c) {
        const auto& cascade = data.cascades[c];
        for (const auto& tree : cascade.trees) {
            dlib::impl::regression_tree made;
            for (const auto& split : tree.splits)
                made.splits.push_back({split.first, split.second, split.threshold});
            for (size_t at = 0; at + size_t(values) <= tree.leaves.size(); at += size_t(values)) {
                dlib::matrix<float, 0, 1> leaf(values);
                std::copy_n(tree.leaves.begin() + long(at), values, leaf.begin());
                made.leaf_values.push_back(std::move(leaf));
            }
            forests[c].push_back(std::move(made));
        }
        // The pixels where the model reads them on the mean shape; the
        // predictor places them by their nearest point again.
        for (size_t i = 0; i < cascade.anchors.size(); ++i) {
            const long point = long(cascade.anchors[i]);
            pixels[c].emplace_back(meanShape(2 * point) + cascade.offsets[i][0],
                                   meanShape(2 * point + 1) + cascade.offsets[i][1]);
        }
    }
    return dlib::shape_predictor(meanShape, forests, pixels);
}

// The flat copy, when there is one made from this very file.
std::optional<dlib::shape_predictor> fromFlatCopy(ModelFileStamp stamp)
{
    const QString copy = flatCopyPath();
    if (copy.isEmpty() || !QFileInfo::exists(copy))
        return std::nullopt;
    // Read where it lies, mapped, rather than copied in first.
    QFile file(copy);
    uchar* mapped = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    const Outcome<LandmarkModelData> data =
        mapped
            ? readFlatLandmarkModel(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()), stamp)
            : Outcome<LandmarkModelData>(Failure(QStringLiteral("unreadable")));
    if (!data || data->pointCount() != landmarkCount) {
        logLine(lcFaces, QStringLiteral("Face model copy %1 not used: %2").arg(copy, data.error()));
        return std::nullopt;
    }
    return predictorFrom(*data);
}

void makeFlatCopy(const QString& path, ModelFileStamp stamp)
{
    const QString copy = flatCopyPath();
    if (copy.isEmpty())
        return;
    const Outcome<LandmarkModelData> data = parseDlibLandmarkModel(wholeFile(path));
    if (!data) {
        logLine(lcFaces, QStringLiteral("Face model %1 kept without a flat copy: %2").arg(path, data.error()));
        return;
    }
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (const Outcome<void> written = writeFileAtomically(copy, flatLandmarkModel(*data, stamp)); !written)
        logProblem(lcFaces, QStringLiteral("Face model copy not written: %1").arg(written.error()));
    else
        logLine(lcFaces, QStringLiteral("Face model copied flat to %1").arg(copy));
}

LandmarkModel readLandmarkModel()
{
    LandmarkModel model;
    const QString path = faceModelPath();
    const QString fallback = QStringLiteral("; effects stay at their fixed positions");
    const QFileInfo file(path);
    if (!file.exists()) {
        model.error = QStringLiteral("face model missing: %1 (install libdlib-data or set GURNBOX_FACE_MODEL)%2")
                          .arg(path, fallback);
        return model;
    }
    const ModelFileStamp stamp{file.size(), file.lastModified().toMSecsSinceEpoch()};
    QElapsedTimer timer;
    timer.start();
    try {
        if (auto copied = fromFlatCopy(stamp)) {
            model.predictor = std::move(*copied);
        } else {
            dlib::deserialize(path.toStdString()) >> model.predictor;
            makeFlatCopy(path, stamp);
        }
        if (model.predictor.num_parts() != size_t(landmarkCount))
            model.error = QStringLiteral("face model unreadable: %1 has %2 points, not %3%4")
                              .arg(path)
                              .arg(model.predictor.num_parts())
                              .arg(landmarkCount)
                              .arg(fallback);
    } catch (const std::exception& e) {
        model.error = QStringLiteral("face model unreadable: %1 (%2)%3")
                          .arg(path, QString::fromLocal8Bit(e.what()).simplified().left(200), fallback);
    }
    if (!model.error)
        logLine(lcFaces, QStringLiteral("Face model read in %1 ms").arg(timer.elapsed()));
    return model;
}

const LandmarkModel& landmarkModel()
{
    // Kept to the very end of the process, never destroyed: a live search
    // still running on its own thread as the program exits must not find
    // the model gone.
    static const LandmarkModel* const model = [] {
        auto* read = new LandmarkModel(readLandmarkModel());
        modelReady = !read->error;
        return read;
    }();
    return *model;
}

dlib::array2d<unsigned char> grayPixels(const QImage& gray)
{
    dlib::array2d<unsigned char> pixels(gray.height(), gray.width());
    for (int y = 0; y < gray.height(); ++y)
        std::copy_n(gray.constScanLine(y), gray.width(), &pixels[y][0]);
    return pixels;
}

// How much the searched copy is enlarged (above 1) or reduced.
double searchScale(QSize size)
{
    const int longSide = std::max(size.width(), size.height());
    if (longSide <= enlargedLongSide)
        return std::min(2.0, double(enlargedLongSide) / longSide);
    return double(searchedLongSide) / longSide;
}

} // namespace

void keepFlatModelCopyIn(const QString& folder)
{
    std::lock_guard lock(copyFolderMutex);
    copyFolder = folder;
}

bool isFaceModelReady()
{
    return modelReady;
}

Outcome<void> loadFaceModel()
{
    if (const auto& error = landmarkModel().error)
        return Failure(*error);
    frontalFaceDetector(cacheFolder());
    return {};
}

namespace {

struct Detection {
    QRectF box;
    double score = 0;
};

// The detector's boxes in a grey search copy, in the copy's pixels; with
// `turn` (degrees), in a copy of it turned that far, the boxes' middles
// turned back.
std::vector<Detection> searchedBoxes(const QImage& copy, double turn)
{
    QTransform back;
    QImage searched = copy;
    if (turn != 0) {
        const QTransform turning = QTransform().rotate(turn);
        searched = copy.transformed(turning, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
        back = QImage::trueMatrix(turning, copy.width(), copy.height()).inverted();
    }
    // The detector keeps working buffers: one per thread.
    thread_local dlib::frontal_face_detector detector = frontalFaceDetector(cacheFolder());
    std::vector<dlib::rect_detection> detections;
    detector(grayPixels(searched), detections);
    std::vector<Detection> boxes;
    for (const auto& d : detections) {
        const QPointF middle =
            back.map(QPointF(d.rect.left() + d.rect.width() / 2.0, d.rect.top() + d.rect.height() / 2.0));
        const QSizeF size(d.rect.width(), d.rect.height());
        boxes.push_back({QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size), d.detection_confidence});
    }
    return boxes;
}

// The faces' boxes in a grey picture, largest first, in its pixels, searched
// on a copy `scale` times its size. With `tilted`, heads tilted further than
// the detector's own reach are looked for in copies turned either way when
// none is found upright.
std::vector<Detection> detectedBoxes(const QImage& gray, double scale, bool tilted)
{
    const QSize searchedSize(std::max(1, int(std::lround(gray.width() * scale))),
                             std::max(1, int(std::lround(gray.height() * scale))));
    const QImage copy =
        searchedSize == gray.size() ? gray : gray.scaled(searchedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<Detection> found = searchedBoxes(copy, 0);
    for (const double turn : {tiltSearched, -tiltSearched})
        if (found.empty() && tilted)
            found = searchedBoxes(copy, turn);

    const double back = double(gray.width()) / searchedSize.width();
    std::vector<Detection> kept;
    for (const Detection& d : found) {
        const QRectF box(std::round(d.box.left() * back), std::round(d.box.top() * back),
                         std::round(d.box.width() * back), std::round(d.box.height() * back));
        if (box.width() >= smallestBox)
            kept.push_back({box, d.score});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Detection& a, const Detection& b) {
        return a.box.width() * a.box.height() > b.box.width() * b.box.height();
    });
    if (kept.size() > size_t(maximumFaces))
        kept.resize(size_t(maximumFaces));
    return kept;
}

std::vector<FoundFace> placedFaces(const dlib::shape_predictor& predictor, const QImage& gray,
                                   const std::vector<Detection>& detections)
{
    std::vector<FoundFace> faces;
    if (detections.empty())
        return faces;
    const dlib::array2d<unsigned char> full = grayPixels(gray);
    for (const Detection& d : detections) {
        const dlib::rectangle box(long(d.box.left()), long(d.box.top()), long(d.box.left() + d.box.width()) - 1,
                                  long(d.box.top() + d.box.height()) - 1);
        const dlib::full_object_detection shape = predictor(full, box);
        FoundFace face;
        face.box = d.box;
        face.score = d.score;
        for (int i = 0; i < landmarkCount; ++i)
            face.points[size_t(i)] = QPointF(shape.part(i).x(), shape.part(i).y());
        faces.push_back(face);
    }
    return faces;
}

} // namespace

namespace {

// The faces of a picture searched on a copy `scaleFor(its size)` times its
// size (and on turned copies too with `tilted`), the points placed at full
// size.
Outcome<std::vector<FoundFace>> searchedFaces(const QImage& picture, double (*scaleFor)(QSize), bool tilted)
{
    const LandmarkModel& model = landmarkModel();
    if (model.error)
        return Failure(*model.error);
    if (picture.isNull())
        return std::vector<FoundFace>{};
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    return placedFaces(model.predictor, gray, detectedBoxes(gray, scaleFor(gray.size()), tilted));
}

double liveSearchScale(QSize size)
{
    return std::min(1.0, double(liveSearchedLongSide) / std::max(size.width(), size.height()));
}

} // namespace

Outcome<std::vector<FoundFace>> findFaces(const QImage& picture)
{
    return searchedFaces(picture, searchScale, true);
}

Outcome<std::vector<FoundFace>> findFacesInLiveFrame(const QImage& frame)
{
    return searchedFaces(frame, liveSearchScale, false);
}

Outcome<std::vector<FoundFace>> facesMovedFrom(const QImage& picture, const std::vector<FoundFace>& before)
{
    const LandmarkModel& model = landmarkModel();
    if (model.error)
        return Failure(*model.error);
    if (picture.isNull() || before.empty())
        return std::vector<FoundFace>{};
    std::vector<Detection> boxes;
    for (const FoundFace& face : before)
        boxes.push_back({face.box, face.score});
    std::vector<FoundFace> moved =
        placedFaces(model.predictor, picture.convertToFormat(QImage::Format_Grayscale8), boxes);
    // The box goes with the points, so that it follows a face that moves.
    for (size_t i = 0; i < moved.size(); ++i) {
        QPointF shift;
        for (int p = 0; p < landmarkCount; ++p)
            shift += moved[i].points[size_t(p)] - before[i].points[size_t(p)];
        moved[i].box.translate(shift / landmarkCount);
    }
    return moved;
}

} // namespace gurnbox::faces
