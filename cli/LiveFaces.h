#pragma once
#include <QCommandLineOption>
#include <memory>

#include "capture/LiveFaceFollowing.h"
#include "capture/VideoCamera.h"

namespace gurnbox::cli {

// The live booth commands' --faces: the camera's distortions follow the faces
// in front of it, as the booth's "Follow faces" does. The model is read
// before the camera starts, so every frame counted is a frame followed;
// when it cannot be read, one line says so and the effects stay put.
QCommandLineOption liveFacesOption();

class LiveFaces {
public:
    // Nothing is followed unless `on`.
    LiveFaces(const std::shared_ptr<VideoCamera>& camera, bool on);
    // Stops following before the camera goes (see stop()).
    ~LiveFaces();
    LiveFaces(const LiveFaces&) = delete;
    LiveFaces& operator=(const LiveFaces&) = delete;

    bool on() const { return following_ != nullptr; }
    void follow(const gpu::GpuFilterPtr& effect, const QString& className);
    // Once the camera has stopped: the frames under way are drawn, then the
    // tracker's thread ends here rather than as the program does.
    void stop();

private:
    std::shared_ptr<VideoCamera> camera_;
    std::shared_ptr<LiveFaceFollowing> following_;
};

} // namespace gurnbox::cli
