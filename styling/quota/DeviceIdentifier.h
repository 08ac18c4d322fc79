#pragma once
#include <QString>

namespace gurnbox {

// The per-device identifier of the quota record: SHA-256 of an app-specific
// prefix and the machine id, as hexadecimal. It survives reinstalls (the
// machine id does) and does not reveal the machine id itself, which other
// software uses as a key. Empty when the machine has no id.
class DeviceIdentifier {
public:
    static QString current();
    // The identifier for a given machine id (tests).
    static QString fromMachineId(const QByteArray& machineId);
};

} // namespace gurnbox
