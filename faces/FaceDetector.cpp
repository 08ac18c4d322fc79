#include "faces/FaceDetector.h"

#include <dlib/revision.h>

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <sstream>

#include "faces/FacesLog.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace gurnbox::faces {
namespace {

// The copy is dlib's own serialised form, so it names the dlib it came from:
// another version's copy is left alone and made anew.
QString copyPath(const QString& cacheFolder)
{
    return QDir(cacheFolder)
        .filePath(QStringLiteral("face-detector-%1.%2.%3.dat")
                      .arg(DLIB_MAJOR_VERSION)
                      .arg(DLIB_MINOR_VERSION)
                      .arg(DLIB_PATCH_VERSION));
}

std::optional<dlib::frontal_face_detector> readCopy(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // A copy is a few hundred kilobytes; whatever else lies under its name
    // (a folder, a pipe, a huge file) is passed over and written anew.
    const Outcome<QByteArray> bytes = readRegularFile(path, 16 * 1024 * 1024);
    if (!bytes) {
        logLine(lcFaces, QStringLiteral("Face detector copy %1 not used: %2").arg(path, bytes.error()));
        return std::nullopt;
    }
    std::istringstream in(std::string(bytes->constData(), size_t(bytes->size())));
    try {
        dlib::frontal_face_detector read;
        dlib::deserialize(read, in);
        if (read.num_detectors() > 0)
            return read;
    } catch (const std::exception& e) {
        logLine(lcFaces,
                QStringLiteral("Face detector copy %1 not used: %2").arg(path, QString::fromLocal8Bit(e.what())));
    }
    return std::nullopt;
}

void writeCopy(const dlib::frontal_face_detector& detector, const QString& path)
{
    std::ostringstream out;
    dlib::serialize(detector, out);
    const std::string bytes = out.str();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const Outcome<void> written = writeFileAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
        !written)
        logProblem(lcFaces, QStringLiteral("Face detector copy not written: %1").arg(written.error()));
}

dlib::frontal_face_detector madeDetector(const QString& cacheFolder)
{
    if (cacheFolder.isEmpty())
        return dlib::get_frontal_face_detector();
    const QString path = copyPath(cacheFolder);
    if (auto copied = readCopy(path))
        return std::move(*copied);
    dlib::frontal_face_detector made = dlib::get_frontal_face_detector();
    writeCopy(made, path);
    return made;
}

} // namespace

const dlib::frontal_face_detector& frontalFaceDetector(const QString& cacheFolder)
{
    // Never destroyed: a search may still run on its own thread at exit.
    static const dlib::frontal_face_detector* const detector =
        new dlib::frontal_face_detector(madeDetector(cacheFolder));
    return *detector;
}

} // namespace gurnbox::faces
