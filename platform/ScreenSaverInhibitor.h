#pragma once
#include <QDBusConnection>
#include <QString>
#include <optional>

namespace gurnbox {

// Stands for the phone's idle timer switch: while the app is in front, the
// desktop's screen saver is held off through org.freedesktop.ScreenSaver on
// the session bus, and let go when the app leaves the front. Without a
// session bus one console line says so and nothing else happens.
class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(QDBusConnection bus = QDBusConnection::sessionBus());
    ~ScreenSaverInhibitor();

    // Follows the window's active state.
    void setAppActive(bool active);
    bool inhibiting() const { return cookie_.has_value(); }

private:
    QDBusConnection bus_;
    std::optional<uint> cookie_;
    bool saidNoBus_ = false;
};

} // namespace gurnbox
