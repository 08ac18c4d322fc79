#include "app/LibraryWatch.h"

#include <QFileInfo>

#include "library/SavedPhotoStore.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferenceKeys.h"
#include "platform/PreferencesStore.h"

namespace gurnbox {

LibraryWatch::LibraryWatch(PreferencesStore& preferences, NotificationCenter& notifications, QObject* parent)
    : QObject(parent), preferences_(preferences), notifications_(notifications),
      records_(preferences.storedBytes(preference::savedPhotos))
{
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &LibraryWatch::readAgain);
    // The file is replaced whole by every write, so its folder is watched
    // too: a watch on the file alone ends with the file it was set on.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
    watcher_.addPath(QFileInfo(preferences_.filePath()).absolutePath());
    watchAgain();
}

void LibraryWatch::watchAgain()
{
    const QString file = preferences_.filePath();
    if (QFileInfo::exists(file) && !watcher_.files().contains(file))
        watcher_.addPath(file);
}

void LibraryWatch::readAgain()
{
    watchAgain();
    preferences_.reload();
    QByteArray records = preferences_.storedBytes(preference::savedPhotos);
    if (records == records_)
        return;
    records_ = std::move(records);
    notifications_.post(SavedPhotoStore::updatedNotification);
}

} // namespace gurnbox
