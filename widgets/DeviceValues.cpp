/*
 * Keeps one shared DeviceValues and the profile the app was started as. Both are function-local
 * statics that begin as the default phone. setProfile replaces both. followWindow passes the
 * started profile and the window's size through forWindow, overwrites the shared values and emits
 * on the shared DeviceLayoutChanges only when the layout name differs. Screens read through
 * current(), whose reference stays the same object while its contents are reassigned.
 */
#include "widgets/DeviceValues.h"

#include <QCoreApplication>

namespace gurnbox {

namespace {
DeviceValues& storage()
{
    // Built on first use, so a read before any setProfile sees the 844 phone.
    static DeviceValues values(DeviceProfile::defaultPhone());
    return values;
}

DeviceProfile& started()
{
    // followWindow starts from this profile rather than from storage. Resizing a phone window to a
    // pad's width and back therefore returns to the chosen phone, not to the default.
    static DeviceProfile profile = DeviceProfile::defaultPhone();
    return profile;
}

// The narrowest pad's width in points.
constexpr double padWidth = 768;
} // namespace

std::optional<DeviceProfile> DeviceProfile::named(const QString& name)
{
    // Widths and scales of the phones that have each height, so layouts see
    // real proportions and snapshots real pixel counts (896: the 3x model).
    if (name == "568")
        return DeviceProfile{name, {320, 568}, false, 2};
    if (name == "667")
        return DeviceProfile{name, {375, 667}, false, 2};
    if (name == "736")
        return DeviceProfile{name, {414, 736}, false, 3};
    if (name == "812")
        return DeviceProfile{name, {375, 812}, false, 3};
    if (name == "844")
        return DeviceProfile{name, {390, 844}, false, 3};
    if (name == "896")
        return DeviceProfile{name, {414, 896}, false, 3};
    if (name == "pad")
        return DeviceProfile{name, {820, 1180}, true, 2};
    // A landscape desktop window; pictures drawn for it are crisp on a
    // HiDPI screen.
    if (name == "desktop")
        return DeviceProfile{name, {1280, 800}, false, 2, true};
    return std::nullopt;
}

DeviceProfile DeviceProfile::forWindow(const DeviceProfile& started, QSizeF window)
{
    // A narrow window keeps the started phone's own size, not the window's. For example, a
    // 500-wide window for an app started as "667" stays 375 x 667, and one started as "pad" gets
    // the 844 phone.
    if (window.width() < padWidth)
        return started.pad || started.desktop ? defaultPhone() : started;
    // From 768 wide, a 1280 x 700 window picks "desktop" and a square or portrait one picks "pad".
    // The size becomes the window's, while the pad flag and scale come from the named profile.
    DeviceProfile profile = *named(window.width() > window.height() ? "desktop" : "pad");
    profile.screenSize = window;
    return profile;
}

DeviceProfile DeviceProfile::defaultPhone()
{
    return *named("844");
}

const DeviceValues& DeviceValues::current()
{
    return storage();
}

void DeviceValues::setProfile(const DeviceProfile& profile)
{
    started() = profile;
    storage() = DeviceValues(profile);
}

bool DeviceValues::followWindow(QSizeF points)
{
    // An empty size, meaning a side of zero or less, leaves the current values and the signal
    // untouched.
    if (points.isEmpty())
        return false;
    const DeviceProfile next = DeviceProfile::forWindow(started(), points);
    // Compared before the overwrite, and only by name. A pad window widened from 820 to 900
    // replaces the values without a signal.
    const bool changed = !next.sameLayoutAs(storage().profile_);
    storage() = DeviceValues(next);
    if (changed)
        emit changes().changed();
    return changed;
}

DeviceLayoutChanges& DeviceValues::changes()
{
    static DeviceLayoutChanges changes;
    return changes;
}

DeviceValues::DeviceValues(const DeviceProfile& profile) : profile_(profile) {}

QString DeviceValues::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

} // namespace gurnbox
