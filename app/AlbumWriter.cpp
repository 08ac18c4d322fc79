#include "app/AlbumWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AtomicFile.h"

namespace gurnbox {

QString AlbumWriter::folder() const
{
    if (!folder_.isEmpty())
        return folder_;
    if (const QString set = qEnvironmentVariable("GURNBOX_ALBUM"); !set.isEmpty())
        return set;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::home().filePath("Pictures") : pictures;
}

Outcome<QString> AlbumWriter::write(const EffectImage& image) const
{
    if (image.isNull())
        return Failure(QStringLiteral("There is no picture to save."));
    QDir dir(folder());
    if (!dir.mkpath("."))
        return Failure(QStringLiteral("The folder %1 cannot be created.").arg(dir.path()));
    const QString stem = "Gurnbox " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    QString path = dir.filePath(stem + ".jpg");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).jpg").arg(stem).arg(n));
    const QByteArray bytes = image.encoded("JPEG", 0.95);
    if (bytes.isEmpty())
        return Failure(QStringLiteral("The picture could not be encoded."));
    if (!writeFileAtomically(path, bytes))
        return Failure(QStringLiteral("The picture could not be written to %1.").arg(dir.path()));
    return path;
}

} // namespace gurnbox
