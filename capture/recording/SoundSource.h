#pragma once
#include <QByteArray>
#include <functional>
#include <memory>

#include "capture/recording/ClipWriter.h"

namespace gurnbox {

// Where a recording's sound comes from: the microphone, or a test's tone.
class SoundSource {
public:
    using Deliver = std::function<void(QByteArray samples)>;
    virtual ~SoundSource() = default;

    virtual ClipSound format() const = 0;
    // Delivers samples (ClipSound's, on the thread the source chooses) until
    // stop(); false when the sound cannot start.
    virtual bool start(Deliver deliver) = 0;
    virtual void stop() = 0;
};

// The desktop's default microphone through Qt Multimedia, or none when the
// machine has none or it takes no 16-bit sound. Main thread.
std::unique_ptr<SoundSource> openDefaultMicrophone();

} // namespace gurnbox
