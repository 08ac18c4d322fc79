#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "platform/EffectImage.h"

namespace gurnbox {

// Saving to the photo album: a desktop's album is the user's Pictures folder.
// The picture is written as a JPEG under a new name; the completion gets the
// error text on failure, after the call has returned.
class AlbumWriter {
public:
    using Completion = std::function<void(std::optional<QString> error)>;

    // The Pictures folder unless set (tests, GURNBOX_ALBUM).
    QString folder() const;
    void setFolder(const QString& folder) { folder_ = folder; }

    // Returns the path written, or nothing.
    std::optional<QString> write(const EffectImage& image, QString* error) const;

private:
    QString folder_;
};

} // namespace gurnbox
