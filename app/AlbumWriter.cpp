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

std::optional<QString> AlbumWriter::write(const EffectImage& image, QString* error) const
{
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("There is no picture to save.");
        return std::nullopt;
    }
    QDir dir(folder());
    if (!dir.mkpath(".")) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be created.").arg(dir.path());
        return std::nullopt;
    }
    const QString stem = "Gurnbox " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    QString path = dir.filePath(stem + ".jpg");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).jpg").arg(stem).arg(n));
    const QByteArray bytes = image.encoded("JPEG", 0.95);
    if (bytes.isEmpty() || !writeFileAtomically(path, bytes)) {
        if (error)
            *error = bytes.isEmpty() ? QStringLiteral("The picture could not be encoded.")
                                     : QStringLiteral("The picture could not be written to %1.").arg(dir.path());
        return std::nullopt;
    }
    return path;
}

} // namespace gurnbox
