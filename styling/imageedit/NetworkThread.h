#pragma once
#include <QObject>

namespace gurnbox {

// The thread the image-edit transfers run on, so that a caller's thread
// never waits for the network and completions never run on it. Started on
// first use and kept for the rest of the process.
class NetworkThread {
public:
    // An object living on that thread: invoke work on it.
    static QObject* context();
};

} // namespace gurnbox
