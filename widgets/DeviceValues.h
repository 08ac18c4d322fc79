#pragma once
#include <QObject>
#include <QSizeF>
#include <QString>
#include <optional>

namespace gurnbox {

// The screen the app runs on. A desktop has no phone model to ask, so the
// app is told which one to be (--device); the default is a 390 x 844 phone.
struct DeviceProfile {
    QString name;
    QSizeF screenSize; // points
    bool pad = false;
    // Pixels per point of the device's screen: what pictures drawn for the
    // device (the save screen's snapshot) are rendered at.
    double scale = 3;
    // A landscape window on a desktop: the space of a pad, no notch.
    bool desktop = false;

    // "568", "667", "736", "812", "844", "896" (phones by screen height),
    // "pad" or "desktop" (a 1280 x 800 landscape window).
    static std::optional<DeviceProfile> named(const QString& name);
    static DeviceProfile defaultPhone();

    // The layout a window `window` points large calls for, in an app started
    // as `started`: narrower than a pad, the phone it started as (the
    // default phone when it started larger); from a pad's width on, the pad
    // in a portrait window and the desktop in a landscape one, each the
    // window's size.
    static DeviceProfile forWindow(const DeviceProfile& started, QSizeF window);
    bool sameLayoutAs(const DeviceProfile& other) const { return name == other.name; }
};

// Tells the screens that the device's layout changed (a window resized from
// a phone's width to a pad's, say), so that they lay themselves out anew.
class DeviceLayoutChanges : public QObject {
    Q_OBJECT
signals:
    void changed();
};

// The shared device values every screen reads.
class DeviceValues {
public:
    static const DeviceValues& current();
    // Chooses the device before the first screen is made (tests switch freely).
    static void setProfile(const DeviceProfile& profile);
    // Follows the window as its user resizes it (see forWindow), from the
    // device last chosen; says so on changes() when the layout changes, and
    // returns whether it did.
    static bool followWindow(QSizeF points);
    static DeviceLayoutChanges& changes();

    explicit DeviceValues(const DeviceProfile& profile);

    QString appVersion() const;
    double screenHeight() const { return profile_.screenSize.height(); }
    double screenWidth() const { return profile_.screenSize.width(); }
    bool isPad() const { return profile_.pad; }
    double screenScale() const { return profile_.scale; }
    // A phone with a screen at least 812 points high.
    bool hasNotch() const { return !profile_.pad && !profile_.desktop && screenHeight() >= 812; }
    bool is568() const { return screenHeight() == 568; }
    bool is667() const { return screenHeight() == 667; }
    bool is736() const { return screenHeight() == 736; }
    bool is896() const { return screenHeight() == 896; }
    const DeviceProfile& profile() const { return profile_; }

private:
    DeviceProfile profile_;
};

} // namespace gurnbox
