/*
 * Saves a picture or a kept clip into the album folder under a fresh time-stamped name. write
 * encodes the image as JPEG and copyClip reads the clip's bytes; both pass them to
 * writeUnderNewName. That method works out the folder, creates it if needed, and tries numbered
 * names until an atomic create succeeds. Every failure carries text meant for the user.
 */
#include "app/AlbumWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace gurnbox {

QString AlbumWriter::folder() const
{
    // The folder is chosen in this order: one set by setFolder, then GURNBOX_ALBUM, then the
    // platform's Pictures location.
    if (!folder_.isEmpty())
        return folder_;
    if (const QString set = qEnvironmentVariable("GURNBOX_ALBUM"); !set.isEmpty())
        return set;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // If the platform reports no Pictures location, a Pictures folder under the home directory is
    // used.
    return pictures.isEmpty() ? QDir::home().filePath("Pictures") : pictures;
}

Outcome<QString> AlbumWriter::write(const EffectImage& image) const
{
    if (image.isNull())
        return Failure(QStringLiteral("There is no picture to save."));
    const QByteArray bytes = image.encoded("JPEG", 0.95);
    // An encoding that yields no bytes counts as a failure, so no empty file is ever written.
    if (bytes.isEmpty())
        return Failure(QStringLiteral("The picture could not be encoded."));
    return writeUnderNewName(bytes, QStringLiteral("jpg"), QStringLiteral("picture"));
}

Outcome<QString> AlbumWriter::copyClip(const QString& clipPath) const
{
    const Outcome<QByteArray> clip = readRegularFile(clipPath);
    // An unreadable clip and an empty clip give the same message.
    if (!clip || clip->isEmpty())
        return Failure(QStringLiteral("The clip cannot be read."));
    // The clip keeps its own suffix in lower case, so "Clip.MOV" is saved as ".mov".
    return writeUnderNewName(*clip, QFileInfo(clipPath).suffix().toLower(), QStringLiteral("clip"));
}

Outcome<QString> AlbumWriter::writeUnderNewName(const QByteArray& bytes, const QString& suffix,
                                                const QString& what) const
{
    QDir dir(folder());
    if (!dir.mkpath("."))
        return Failure(QStringLiteral("The folder %1 cannot be created.").arg(dir.path()));
    // The stem goes down to the second and uses dots instead of colons in the time.
    const QString stem = "Gurnbox " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    // Another save in the same second (from this app or the command line)
    // takes the next number rather than the file.
    for (int n = 1;; ++n) {
        // The first try has no number; later tries are "stem (2).jpg", "stem (3).jpg" and so on,
        // so "(1)" never appears.
        const QString path = dir.filePath(n == 1 ? QStringLiteral("%1.%2").arg(stem, suffix)
                                                 : QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(suffix));
        const Outcome<void> written = writeNewFileAtomically(path, bytes);
        if (written)
            return path;
        // Only a taken name moves on to the next number, and the loop has no upper bound; any
        // other failure ends the save.
        if (written.kind() != FailureKind::NameTaken)
            return Failure(QStringLiteral("The %1 could not be written to %2.").arg(what, dir.path()));
    }
}

} // namespace gurnbox
