#include "platform/FolderLock.h"

#include <QDir>

#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace gurnbox {
namespace {

// A holder keeps the lock for one read and one write of a small file; a lock
// older than this belongs to a process that hangs or died.
constexpr int staleAfterMs = 10000;
constexpr int waitAtMostMs = 20000;

} // namespace

FolderLock::FolderLock(const QString& folder) : file_(QDir(folder).filePath(fileName))
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileName);
    if (isPlantedNonRegular(path)) {
        refusal_ = QStringLiteral("the lock file %1 is not a regular file; remove it to go on").arg(path);
        logProblem(lcPlatform, QStringLiteral("Data folder lock refused: ") + *refusal_);
        return;
    }
    file_.setStaleLockTime(staleAfterMs);
    if (!file_.tryLock(waitAtMostMs))
        logProblem(lcPlatform, QStringLiteral("Data folder lock not taken (%1), going on without it").arg(folder));
}

FolderLock::~FolderLock()
{
    if (file_.isLocked())
        file_.unlock();
}

} // namespace gurnbox
