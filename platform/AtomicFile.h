#pragma once
#include <QByteArray>
#include <QString>

#include "platform/Outcome.h"

namespace gurnbox {

// Who may read a file written here: the usual mode, or its owner only (for
// files that may hold a secret).
enum class FileAccess {
    Default,
    OwnerOnly
};

// Writes the whole file or nothing: the bytes go to a temporary file beside
// it, which replaces the old one only once everything is on disk. A failure
// says why and leaves any old file as it was. With OwnerOnly the file has
// mode 0600 from its first byte on.
Outcome<void> writeFileAtomically(const QString& path, const QByteArray& bytes,
                                  FileAccess access = FileAccess::Default);

// Writes a file under a name nobody has taken, whole or not at all: the
// bytes go to a temporary file first, which is then linked under the name
// only if no file (from this or another process) holds it already. A taken
// name is left untouched and fails with FailureKind::NameTaken.
Outcome<void> writeNewFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace gurnbox
