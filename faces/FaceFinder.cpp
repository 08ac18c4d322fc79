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
#include "faces/LandmarkPredictor.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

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
    LandmarkPredictor predictor;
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

// The flat copy, when there is one made from this very file: read where it
// lies, mapped, never copied.
std::optional<LandmarkPredictor> fromFlatCopy(ModelFileStamp stamp)
{
    const QString copy = flatCopyPath();
    if (copy.isEmpty() || !QFileInfo::exists(copy))
        return std::nullopt;
    // The mapping lasts as long as the file object, which the predictor
    // keeps. The copy is only ever replaced whole (renamed over), so what is
    // mapped never changes under the predictor.
    Outcome<std::unique_ptr<QFile>> opened = openRegularFile(copy);
    std::shared_ptr<QFile> file = opened ? std::shared_ptr<QFile>(std::move(*opened)) : nullptr;
    uchar* mapped = file ? file->map(0, file->size()) : nullptr;
    const Outcome<LandmarkModelView> view =
        mapped
            ? viewFlatLandmarkModel(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file->size()), stamp)
            : Outcome<LandmarkModelView>(Failure(opened ? QStringLiteral("unreadable") : opened.error()));
    if (!view || view->pointCount() != landmarkCount) {
        logLine(lcFaces, QStringLiteral("Face model copy %1 not used: %2")
                             .arg(copy, view ? QStringLiteral("another number of points") : view.error()));
        return std::nullopt;
    }
    return LandmarkPredictor(*view, file);
}

void makeFlatCopy(const LandmarkModelData& data, ModelFileStamp stamp)
{
    const QString copy = flatCopyPath();
    if (copy.isEmpty())
        return;
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (const Outcome<void> written = writeFileAtomically(copy, flatLandmarkModel(data, stamp)); !written)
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
    if (auto copied = fromFlatCopy(stamp)) {
        model.predictor = std::move(*copied);
    } else {
        Outcome<LandmarkModelData> parsed = parseDlibLandmarkModel(wholeFile(path));
        const auto data = parsed ? std::make_shared<const LandmarkModelData>(std::move(*parsed)) : nullptr;
        const Outcome<LandmarkModelView> view = data ? viewLandmarkModel(*data) : Failure(parsed.error());
        if (!view) {
            model.error = QStringLiteral("face model unreadable: %1 (%2)%3").arg(path, view.error(), fallback);
            return model;
        }
        model.predictor = LandmarkPredictor(*view, data);
        if (model.predictor.pointCount() == landmarkCount)
            makeFlatCopy(*data, stamp);
    }
    if (model.predictor.pointCount() != landmarkCount)
        model.error = QStringLiteral("face model unreadable: %1 has %2 points, not %3%4")
                          .arg(path)
                          .arg(model.predictor.pointCount())
                          .arg(landmarkCount)
                          .arg(fallback);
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

std::vector<FoundFace> placedFaces(const LandmarkPredictor& predictor, const QImage& gray,
                                   const std::vector<Detection>& detections)
{
    std::vector<FoundFace> faces;
    for (const Detection& d : detections) {
        // The box in whole pixels, as the detector gives it.
        const QRect box(QPoint(int(d.box.left()), int(d.box.top())),
                        QPoint(int(d.box.left() + d.box.width()) - 1, int(d.box.top() + d.box.height()) - 1));
        const std::vector<QPointF> points = predictor.place(gray, box);
        if (points.size() != size_t(landmarkCount))
            continue;
        FoundFace face;
        face.box = d.box;
        face.score = d.score;
        std::copy(points.begin(), points.end(), face.points.begin());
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
