#pragma once
#include <QString>

#include "platform/EffectImage.h"

namespace gurnbox {

// Saving to the photo album: a desktop's album is the user's Pictures folder.
// The picture is written as a JPEG under a new name; the save screen hears
// how it went after the call has returned, as from the platform.
class AlbumWriter {
public:
    // The Pictures folder unless set (tests, GURNBOX_ALBUM).
    QString folder() const;
    void setFolder(const QString& folder) { folder_ = folder; }

    // Returns the path written; a failure's text is for the user.
    Outcome<QString> write(const EffectImage& image) const;

private:
    QString folder_;
};

} // namespace gurnbox
