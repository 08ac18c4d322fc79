#include "capture/PortraitCameraFrame.h"

#include "effects/gpu/StandardShaders.h"

namespace gurnbox {
namespace {

// The code a portrait camera would deliver the same picture with: the
// mirrored front camera's 5, else the back camera's 2.
gpu::Rotation portraitCode(gpu::Rotation upright)
{
    return upright == gpu::Rotation::FlipHorizontal ? gpu::Rotation::RotateRightFlipVertical
                                                    : gpu::Rotation::RotateRight;
}

// Where the portrait texture's point (x, y) lies in the picture its code
// turns it into: the inverse of gpu::textureCoordinate for codes 2 and 5.
QPointF pictureAt(double x, double y, gpu::Rotation portrait)
{
    return portrait == gpu::Rotation::RotateRight ? QPointF(1 - y, x) : QPointF(y, x);
}

} // namespace

PortraitCameraFrame::PortraitCameraFrame() : ShaderFilter(gpu::shaders::passthroughFragment) {}

QSize PortraitCameraFrame::outputFrameSize() const
{
    if (forcedSize_.isValid())
        return forcedSize_;
    // A live effect drawn at its preview's size, smaller than the camera's
    // frames, is fed at that size: turning costs no more than drawing.
    for (const auto& t : targets_)
        if (auto effect = std::dynamic_pointer_cast<gpu::GpuOutput>(t.node); effect && effect->forcedSize().isValid())
            return gpu::rotatedSize(effect->forcedSize(), gpu::Rotation::RotateLeft);
    return gpu::rotatedSize(gpu::rotatedSize(inputSize(), inputRotation_), gpu::Rotation::RotateLeft);
}

void PortraitCameraFrame::newFrame(gpu::FrameTime time)
{
    // The picture the camera shows (its own code applied) at each corner of
    // the portrait texture.
    const gpu::Rotation portrait = portraitCode(inputRotation_);
    std::array<float, 8> coordinates{};
    const auto& corners = gpu::quadVertices();
    for (size_t i = 0; i < 4; ++i) {
        const QPointF picture = pictureAt((corners[2 * i] + 1) / 2, (corners[2 * i + 1] + 1) / 2, portrait);
        const QPointF texture = gpu::textureCoordinate(picture.x(), picture.y(), inputRotation_);
        coordinates[2 * i] = float(texture.x());
        coordinates[2 * i + 1] = float(texture.y());
    }
    renderToTexture(corners.data(), coordinates.data());
    informTargetsAboutNewFrame(time);
}

void PortraitCameraFrame::onInputRotationChanged(gpu::Rotation)
{
    // A camera switched between front and back: the targets follow.
    for (const auto& t : targets_)
        t.node->setInputRotation(rotationForTargets(), t.location);
}

gpu::Rotation PortraitCameraFrame::rotationForTargets() const
{
    return portraitCode(inputRotation_);
}

} // namespace gurnbox
