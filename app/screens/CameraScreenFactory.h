#pragma once
#include <QObject>
#include <functional>

#include "platform/EffectImage.h"

namespace gurnbox {

class AppDelegate;
class ParentViewController;

// Makes the still-photo camera screen ("CameraVC") for whoever wants its
// photo. The camera screen installs its maker once, at start-up; a build
// without one has no camera screen, and make() says none.
class CameraScreenFactory {
public:
    // Hands the photo over on the main thread once the camera screen has
    // closed; never called after `receiver` has gone.
    using PhotoHandler = std::function<void(const EffectImage& photo)>;
    using Maker =
        std::function<ParentViewController*(AppDelegate& app, QObject* receiver, PhotoHandler didSelectPhoto)>;

    static void install(Maker maker);
    static ParentViewController* make(AppDelegate& app, QObject* receiver, PhotoHandler didSelectPhoto);
};

} // namespace gurnbox
