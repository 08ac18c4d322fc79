#pragma once
#include <QDateTime>
#include <QString>

namespace gurnbox {

// When a photo was taken: the EXIF DateTimeOriginal of the file where it
// has a valid one (read as local time, as cameras write it), else the
// file's modification time.
QDateTime photoCreationDate(const QString& path);

} // namespace gurnbox
