#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "effects/gpu/EffectParameter.h"
#include "effects/gpu/Framebuffer.h"
#include "effects/gpu/Rotation.h"
#include "platform/EffectImage.h"

namespace gurnbox::gpu {

// When a frame was taken. Still pictures have no time ("indefinite").
struct FrameTime {
    double seconds = 0;
    bool indefinite = true;
    static FrameTime still() { return {}; }
    static FrameTime at(double seconds) { return {seconds, false}; }
};

// Something that takes frames: a filter or a group.
class GpuInput {
public:
    virtual ~GpuInput() = default;
    // Where a source connected "at the next free location" lands.
    virtual int nextAvailableTextureIndex() const { return 0; }
    virtual void setInputFramebuffer(FramebufferPtr framebuffer, int index) = 0;
    // A source reports its rotation code when it connects (and when it changes).
    virtual void setInputRotation(Rotation rotation, int index) = 0;
    virtual void newFrameReady(FrameTime time, int index) = 0;
    virtual void inputConnected(int index) {}
    virtual void inputDisconnected(int index) {}
};

struct Target {
    std::shared_ptr<GpuInput> node;
    int location = 0;
};

// Something that gives frames: a source, a filter or a group. Graph changes
// and rendering are serialised on the processing queue.
class GpuOutput : public std::enable_shared_from_this<GpuOutput> {
public:
    virtual ~GpuOutput();

    void addTarget(const std::shared_ptr<GpuInput>& target);
    virtual void addTarget(const std::shared_ptr<GpuInput>& target, int location);
    virtual void removeTarget(const std::shared_ptr<GpuInput>& target);
    virtual void removeAllTargets();
    virtual bool isTarget(const GpuInput* node) const;
    virtual std::vector<Target> targets() const;

    // Renders at this size from the next frame on; an empty size undoes it.
    virtual void forceProcessingAtSize(QSize size);
    QSize forcedSize() const { return forcedSize_; }
    // Draws only this part of the frame (output pixels, row 0 at the top)
    // from the next frame on, into a framebuffer of the part's size: a view
    // that shows only part of the frame spends nothing on the rest. Each
    // pixel drawn is the one the whole frame has there. A node that cannot
    // draw a part draws the whole frame, so the output's size says which it
    // was. An empty rectangle draws the whole frame again.
    virtual void setOutputWindow(QRect window) { outputWindow_ = window; }
    QRect outputWindow() const { return outputWindow_; }

    // The last rendered frame, and how many frames this node has rendered.
    virtual FramebufferPtr outputFramebuffer() const { return output_; }
    virtual quint64 renderedFrames() const { return frames_; }
    // The last frame as a picture with the given orientation tag, or none
    // when nothing was rendered yet.
    std::optional<EffectImage> imageFromCurrentFramebuffer(ImageOrientation orientation = ImageOrientation::Up) const;

    // Properties settable by name (catalogue configurations use them).
    bool setProperty(const QString& name, const QVariant& value);
    std::optional<QVariant> property(const QString& name) const;
    QStringList propertyNames() const;

protected:
    // The rotation this output delivers to a target at a location.
    virtual Rotation rotationForTargets() const { return Rotation::None; }
    // Hands the output framebuffer to every target, then tells each of them.
    void informTargetsAboutNewFrame(FrameTime time);
    void setOutputFramebuffer(FramebufferPtr framebuffer);

    void declareProperty(const QString& name, std::function<void(const QVariant&)> set, std::function<QVariant()> get);
    // Shorthand for a double property.
    void declareNumber(const QString& name, std::function<void(double)> set, std::function<double()> get);
    // Sets every declared property to its described default (those that
    // follow the picture stay as they are).
    void applyDefaults(const EffectParameters& parameters);

    std::vector<Target> targets_;
    QSize forcedSize_;
    QRect outputWindow_;
    FramebufferPtr output_;
    quint64 frames_ = 0;

private:
    struct Property {
        std::function<void(const QVariant&)> set;
        std::function<QVariant()> get;
    };
    std::map<QString, Property> properties_;
};

// A node that is both: every filter and group.
class GpuFilter : public GpuOutput, public GpuInput {
public:
    // Filters one still picture synchronously: a still source is connected,
    // processed and taken away again. The result keeps the input's scale and
    // orientation tag; none when the node yields no frame. A caller that
    // moves its only copy in has the pixels freed once they are uploaded.
    std::optional<EffectImage> imageByFilteringImage(EffectImage image);
    std::shared_ptr<GpuInput> asInput();
};

using GpuFilterPtr = std::shared_ptr<GpuFilter>;

} // namespace gurnbox::gpu
