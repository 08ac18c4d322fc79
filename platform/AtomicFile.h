#pragma once
#include <QByteArray>
#include <QString>

namespace gurnbox {

// Who may read a file written here: the usual mode, or its owner only (for
// files that may hold a secret).
enum class FileAccess {
    Default,
    OwnerOnly
};

// Writes the whole file or nothing: the bytes go to a temporary file beside
// it, which replaces the old one only once everything is on disk. On failure
// `error` (when given) says why and any old file is left as it was. With
// OwnerOnly the file has mode 0600 from its first byte on.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         FileAccess access = FileAccess::Default);

// What became of writing a file that must not exist yet.
enum class NewFileOutcome {
    Written,
    NameTaken,
    Failed
};

// Writes a file under a name nobody has taken, whole or not at all: the
// bytes go to a temporary file first, which is then linked under the name
// only if no file (from this or another process) holds it already. A taken
// name is left untouched and reported as NameTaken.
NewFileOutcome writeNewFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace gurnbox
