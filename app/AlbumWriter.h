#pragma once
#include <QString>

#include "platform/EffectImage.h"

namespace gurnbox {

// Saving to the photo album: a desktop's album is the user's Pictures folder.
// A picture is written as a JPEG, a kept clip copied as it is, each under a
// name nobody holds yet; the save screen hears how it went after the call
// has returned, as from the platform.
class AlbumWriter {
public:
    // The Pictures folder unless set (tests, GURNBOX_ALBUM).
    QString folder() const;
    void setFolder(const QString& folder) { folder_ = folder; }

    // Returns the path written; a failure's text is for the user.
    Outcome<QString> write(const EffectImage& image) const;
    // A copy of a kept clip, with its own suffix.
    Outcome<QString> copyClip(const QString& clipPath) const;

private:
    Outcome<QString> writeUnderNewName(const QByteArray& bytes, const QString& suffix, const QString& what) const;

    QString folder_;
};

} // namespace gurnbox
