#pragma once
#include <QLockFile>
#include <QString>
#include <optional>

namespace gurnbox {

// Holds the inter-process lock of a folder (a lock file inside it) for its
// lifetime, so that a read-modify-write of what the folder keeps is one step
// even when the app and the command line, or two commands, run at once. A
// lock left by a process that died is taken over once it is stale.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the lock could not be had in time (the work then goes on
    // unguarded, which a log line says), or when it is refused.
    bool isLocked() const { return file_.isLocked(); }
    // Why the lock is refused: something other than a regular file (a
    // folder, a FIFO, a link) stands under the lock file's name, so nothing
    // may go on as if it were held.
    const std::optional<QString>& refusal() const { return refusal_; }

    static inline const QString fileName = QStringLiteral(".gurnbox.lock");

private:
    QLockFile file_;
    std::optional<QString> refusal_;
};

} // namespace gurnbox
