#pragma once
#include <QLockFile>
#include <QString>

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
    // unguarded, which a log line says).
    bool isLocked() const { return file_.isLocked(); }

    static inline const QString fileName = QStringLiteral(".gurnbox.lock");

private:
    QLockFile file_;
};

} // namespace gurnbox
