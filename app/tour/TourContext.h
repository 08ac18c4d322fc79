#pragma once
#include <QJsonArray>
#include <QString>

namespace gurnbox {

class AppHost;
class ListMainVC;
class ParentViewController;

// What one chapter of the screenshot tour works with: the running app on one
// device, and `shot`, which lets the app settle, grabs the window and records
// the picture in the tour's index.
class TourContext {
public:
    TourContext(AppHost& host, QString deviceName, QString folder);

    AppHost& host() { return host_; }
    // "phone", "pad" or "desktop" (other heights count as phones), as written
    // in the index.
    QString device() const { return device_; }

    // Writes `<folder>/<name>.png`. The index entry names the top-most screen's
    // controller class and `state`, a few words saying what is shown.
    void shot(const QString& name, const QString& state);
    // The explore screen at the root of the main navigation, if it is there.
    ListMainVC* mainScreen();
    template <class T>
    T* topScreen()
    {
        return qobject_cast<T*>(topMostScreenNow());
    }

    // Lets timers, animations and queued work run for `seconds`.
    static void settle(double seconds);

    int written() const { return written_; }
    const QJsonArray& index() const { return index_; }

private:
    ParentViewController* topMostScreenNow();
    AppHost& host_;
    QString device_;
    QString deviceFolder_;
    QString folder_;
    int written_ = 0;
    QJsonArray index_;
};

} // namespace gurnbox
