#pragma once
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

    // "568", "667", "736", "812", "844", "896" (phones by screen height),
    // "pad" or "desktop" (a 1280 x 800 landscape window).
    static std::optional<DeviceProfile> named(const QString& name);
    static DeviceProfile defaultPhone();
};

// The shared device values every screen reads.
class DeviceValues {
public:
    static const DeviceValues& current();
    // Chooses the device before the first screen is made (tests switch freely).
    static void setProfile(const DeviceProfile& profile);

    explicit DeviceValues(const DeviceProfile& profile);

    QString appVersion() const;
    double screenHeight() const { return profile_.screenSize.height(); }
    double screenWidth() const { return profile_.screenSize.width(); }
    bool isPad() const { return profile_.pad; }
    double screenScale() const { return profile_.scale; }
    // A phone with a screen at least 812 points high.
    bool hasNotch() const { return !profile_.pad && screenHeight() >= 812; }
    bool is568() const { return screenHeight() == 568; }
    bool is667() const { return screenHeight() == 667; }
    bool is736() const { return screenHeight() == 736; }
    bool is896() const { return screenHeight() == 896; }
    const DeviceProfile& profile() const { return profile_; }

private:
    DeviceProfile profile_;
};

} // namespace gurnbox
