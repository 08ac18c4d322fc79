#pragma once
#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace gurnbox {

class NotificationCenter;
class PreferencesStore;

// The command line may save to the library, or delete from it, while the app
// is open on the same data folder. The app sees the preferences file
// change, reads it again, and when the library's records are not what they
// were, tells the library screens, as its own saves and deletes do.
class LibraryWatch : public QObject {
public:
    LibraryWatch(PreferencesStore& preferences, NotificationCenter& notifications, QObject* parent = nullptr);

private:
    void watchAgain();
    void readAgain();

    PreferencesStore& preferences_;
    NotificationCenter& notifications_;
    QFileSystemWatcher watcher_;
    // A write comes as several changes (a temporary file, then the rename):
    // they are read once, a moment after the last.
    QTimer settle_;
    QByteArray records_;
};

} // namespace gurnbox
