#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "platform/Outcome.h"

namespace gurnbox {

// Stored files are opened without waiting and only when they are regular
// files: a FIFO planted under a stored name would hold an ordinary open (and
// the command) forever, and a device or folder is no stored data either.

// The file open for reading; "<path> is not a regular file" for anything else.
Outcome<std::unique_ptr<QFile>> openRegularFile(const QString& path);

// The whole file, read into memory. A file larger than `maxBytes` (when not
// negative) is refused unread, and a file that
// grows or shrinks while it is read fails with "the file changed while it
// was read" instead of giving a part of it.
Outcome<QByteArray> readRegularFile(const QString& path, qint64 maxBytes = -1);

// Whether something other than a regular file (a FIFO, a folder, a device,
// a symbolic link) stands under the name; false when nothing does.
bool isPlantedNonRegular(const QString& path);

} // namespace gurnbox
