/*
 * Encodes a capture as full-quality JPEG and writes it under a name made from the given seconds,
 * creating the file only when none of that name exists and removing it again when the write falls
 * short; the result carries the outcome, the path and, for write failures, the error text.
 */
#include "library/BoothCaptureFile.h"

#include <QDir>
#include <QFile>

namespace gurnbox {

BoothCaptureSave saveBoothCapture(const EffectImage& image, const QString& documentsFolder, qint64 secondsSince1970)
{
    BoothCaptureSave result;
    const QByteArray data = image.encoded("jpg", 1.0);
    if (data.isEmpty()) {
        result.outcome = BoothCaptureSave::Outcome::EncodeFailed;
        return result;
    }
    // mkpath's result is not checked; a folder that cannot be made shows up as WriteFailed when
    // the open below fails.
    QDir().mkpath(documentsFolder);
    result.path = QDir(documentsFolder).filePath(QString::number(secondsSince1970) + QStringLiteral("_user.jpg"));
    QFile file(result.path);
    // NewOnly: the check for an existing file and the creation are one step.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // A failed open is told apart afterwards: an existing file means the name was taken, for
        // example by a second save in the same second; anything else counts as a write failure.
        if (QFile::exists(result.path)) {
            result.outcome = BoothCaptureSave::Outcome::AlreadyExists;
        } else {
            result.outcome = BoothCaptureSave::Outcome::WriteFailed;
            result.error = file.errorString();
        }
        return result;
    }
    // flush pushes QFile's buffer to the file now, so a write that falls short is caught while the
    // file can still be removed.
    if (file.write(data) != data.size() || !file.flush()) {
        result.outcome = BoothCaptureSave::Outcome::WriteFailed;
        result.error = file.errorString();
        file.close();
        file.remove(); // never leave half a picture under the name
        return result;
    }
    result.outcome = BoothCaptureSave::Outcome::Saved;
    return result;
}

} // namespace gurnbox
