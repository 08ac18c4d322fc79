/*
 * Connects the live commands' --faces to the camera. When on, the constructor makes sure the model
 * copy exists, loads the model (a failure is only a note), and attaches a LiveFaceFollowing to the
 * camera. follow registers effects with it. stop detaches it from the camera, lets queued GPU work
 * finish, and stops all following.
 */
#include "cli/LiveFaces.h"

#include "cli/FacesOption.h"
#include "cli/Output.h"
#include "effects/gpu/GpuContext.h"
#include "faces/FaceFinder.h"

namespace gurnbox::cli {

QCommandLineOption liveFacesOption()
{
    return QCommandLineOption("faces", "Follow the faces in front of the camera.");
}

LiveFaces::LiveFaces(const std::shared_ptr<VideoCamera>& camera, bool on) : camera_(camera)
{
    // When off, following_ stays null, and follow and stop do nothing.
    if (!on)
        return;
    keepFaceModelCopy();
    if (const Outcome<void> loaded = faces::loadFaceModel(); !loaded)
        printNote(loaded.error());
    // The follower is attached even when loading failed, so the effects are still registered.
    following_ = std::make_shared<LiveFaceFollowing>();
    camera_->setFaceFollowing(following_);
}

LiveFaces::~LiveFaces()
{
    stop();
}

void LiveFaces::follow(const gpu::GpuFilterPtr& effect, const QString& className)
{
    if (following_ && effect)
        following_->follow(effect, className);
}

void LiveFaces::stop()
{
    // Returns at once after the first call, so the destructor's own call does nothing after an
    // explicit stop.
    if (!following_)
        return;
    camera_->setFaceFollowing(nullptr);
    // An empty task run synchronously returns only after the GPU work queued before it, so frames
    // under way finish before following ends.
    gpu::GpuContext::shared().runSync([] {});
    following_->stopFollowingAll();
    following_.reset();
}

} // namespace gurnbox::cli
