#pragma once

namespace gurnbox {

// Crash reporting, analytics and the remote-configuration client. This build
// has no such services: configuring them says so in the console, and logged
// events go to the console too. The document store needs no set-up here; the
// quota opens it on first use.
class CloudServices {
public:
    static void configure();
    static void logEvent(const char* name);
};

} // namespace gurnbox
