#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/Outcome.h"

class QSaveFile;

namespace gurnbox {

// Who may read a file written here: the usual mode, or its owner only (for
// files that may hold a secret).
enum class FileAccess {
    Default,
    OwnerOnly
};

// A whole file written beside its place, every byte on disk, and put in
// place only by commit(): until then, and when dropped without a commit,
// any earlier file of that name stays as it was. For a result that must
// not be kept unless something else (a spent credit) succeeds too.
class StagedFile {
public:
    static Outcome<std::unique_ptr<StagedFile>> write(const QString& path, const QByteArray& bytes,
                                                      FileAccess access = FileAccess::Default);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    Outcome<void> commit();

private:
    explicit StagedFile(std::unique_ptr<QSaveFile> file);
    std::unique_ptr<QSaveFile> file_;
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
Outcome<void> writeNewFileAtomically(const QString& path, const QByteArray& bytes,
                                     FileAccess access = FileAccess::Default);

// Gives the file `from` the further name `to`, only if nothing holds that
// name yet (FailureKind::NameTaken otherwise), even against another process.
Outcome<void> linkUnderNewName(const QString& from, const QString& to);

} // namespace gurnbox
