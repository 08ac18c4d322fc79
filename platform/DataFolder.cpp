/*
 * Keeps one process-wide data folder path behind a mutex: set() stores an absolute path or clears
 * it, and path() falls back to GURNBOX_DATA or the XDG data location on first use and creates the
 * folder on every call. usable() checks the would-be path without creating anything.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace gurnbox {
namespace {
QMutex mutex;
QString chosen;

QString defaultPath()
{
    const QString fromEnv = qEnvironmentVariable("GURNBOX_DATA");
    if (!fromEnv.isEmpty())
        return fromEnv;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a known writable data location, the usual per-user folder under home is used.
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return base + "/gurnbox";
}
} // namespace

QString DataFolder::path()
{
    QMutexLocker lock(&mutex);
    if (chosen.isEmpty())
        chosen = QDir(defaultPath()).absolutePath();
    QDir().mkpath(chosen);
    return chosen;
}

void DataFolder::set(const QString& path)
{
    QMutexLocker lock(&mutex);
    // An empty path clears the choice, so the next path() call works out the default again.
    chosen = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

Outcome<void> DataFolder::usable()
{
    QString folder;
    {
        QMutexLocker lock(&mutex);
        folder = chosen.isEmpty() ? defaultPath() : chosen;
    }
    // Bytes that are not UTF-8 come in as replacement characters.
    if (folder.contains(QChar::ReplacementCharacter))
        return Failure(QStringLiteral("the data folder's name is not UTF-8 text; give a folder whose name is"));
    return {};
}

QString DataFolder::filePath(const QString& name)
{
    return QDir(path()).filePath(name);
}

QString DataFolder::documentsPath()
{
    const QString docs = filePath("Documents");
    QDir().mkpath(docs);
    return docs;
}

} // namespace gurnbox
