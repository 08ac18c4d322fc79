#pragma once
#include <QString>

#include "platform/EffectImage.h"

namespace gurnbox {

// How a booth capture was kept: as "<seconds since 1970>_user.jpg" in the
// documents folder, JPEG at full quality, and never over a file of that
// name (a second save within the same second writes nothing). Booth
// captures are not library records.
struct BoothCaptureSave {
    enum class Outcome {
        Saved,
        AlreadyExists,
        EncodeFailed,
        WriteFailed
    };
    Outcome outcome = Outcome::EncodeFailed;
    QString path;
    QString error;
};

BoothCaptureSave saveBoothCapture(const EffectImage& image, const QString& documentsFolder, qint64 secondsSince1970);

} // namespace gurnbox
