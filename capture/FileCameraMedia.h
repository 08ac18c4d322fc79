#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Outcome.h"

namespace gurnbox {

// What a file camera plays: one picture, a folder of pictures (in name
// order) or a video.
struct FileCameraMedia {
    enum class Kind {
        Pictures,
        Video
    };
    Kind kind = Kind::Pictures;
    QString path;
    QStringList pictures;

    // Looks at the path without decoding it all; none, with the reason, for a
    // path that is missing, unreadable, an empty folder, or neither a picture
    // nor a video.
    static Outcome<FileCameraMedia> probe(const QString& path);
};

} // namespace gurnbox
