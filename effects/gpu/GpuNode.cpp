/*
 * Implements the edges of the GPU node graph, a by-name property registry, and one-shot filtering
 * of a still picture. Changes to a node's target list run through runSync, so they are serialised
 * with rendering on the processing thread. When a node renders, setOutputFramebuffer stores the
 * frame and bumps the frame count, and informTargetsAboutNewFrame passes the frame on to every
 * target. Properties map a name to a setter and a getter closure that subclasses declare.
 */
#include "effects/gpu/GpuNode.h"

#include <algorithm>

#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"
#include "platform/Log.h"

namespace gurnbox::gpu {

GpuOutput::~GpuOutput() = default;

// The location is the target's own next free texture index.
void GpuOutput::addTarget(const std::shared_ptr<GpuInput>& target)
{
    if (target)
        addTarget(target, target->nextAvailableTextureIndex());
}

void GpuOutput::addTarget(const std::shared_ptr<GpuInput>& target, int location)
{
    // A filter is both an output and an input, so the cross-cast catches a node connected to
    // itself.
    if (!target || target.get() == dynamic_cast<GpuInput*>(this))
        return;
    GpuContext::shared().runSync([&] {
        // A node already present is ignored even when a different location is asked for.
        if (isTarget(target.get()))
            return;
        targets_.push_back({target, location});
        target->inputConnected(location);
        target->setInputRotation(rotationForTargets(), location);
    });
}

void GpuOutput::removeTarget(const std::shared_ptr<GpuInput>& target)
{
    GpuContext::shared().runSync([&] {
        auto found = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.node == target; });
        if (found == targets_.end())
            return;
        // The location is read before erase invalidates the iterator.
        const int location = found->location;
        targets_.erase(found);
        target->inputDisconnected(location);
    });
}

void GpuOutput::removeAllTargets()
{
    GpuContext::shared().runSync([&] {
        // The list is emptied before the callbacks run, so a target that looks at this node during
        // inputDisconnected sees no targets.
        auto old = std::move(targets_);
        targets_.clear();
        for (auto& t : old)
            t.node->inputDisconnected(t.location);
    });
}

bool GpuOutput::isTarget(const GpuInput* node) const
{
    return std::any_of(targets_.begin(), targets_.end(), [node](const Target& t) { return t.node.get() == node; });
}

std::vector<Target> GpuOutput::targets() const
{
    return targets_;
}

void GpuOutput::forceProcessingAtSize(QSize size)
{
    // An invalid or empty size, for example 0×480, is stored as a default QSize, which turns the
    // forcing off.
    forcedSize_ = size.isValid() && !size.isEmpty() ? size : QSize();
}

std::optional<EffectImage> GpuOutput::imageFromCurrentFramebuffer(ImageOrientation orientation) const
{
    QImage pixels;
    // The read back happens on the processing thread, where the GL context is current.
    GpuContext::shared().runSync([&] {
        if (auto framebuffer = outputFramebuffer())
            pixels = framebuffer->read();
    });
    // No frame rendered yet, or a failed read, gives no image.
    if (pixels.isNull())
        return std::nullopt;
    return EffectImage(std::move(pixels), 1.0, orientation);
}

void GpuOutput::informTargetsAboutNewFrame(FrameTime time)
{
    const auto framebuffer = outputFramebuffer();
    // Copy: a target may change the graph while it renders.
    const auto current = targets_;
    // Every target receives its framebuffer before any target is told to draw, so a target fed at
    // two locations has both inputs set when it draws.
    for (const auto& t : current)
        t.node->setInputFramebuffer(framebuffer, t.location);
    for (const auto& t : current)
        t.node->newFrameReady(time, t.location);
}

void GpuOutput::setOutputFramebuffer(FramebufferPtr framebuffer)
{
    output_ = std::move(framebuffer);
    // imageByFilteringImage compares this count to see whether a render took place.
    ++frames_;
}

void GpuOutput::declareProperty(const QString& name, std::function<void(const QVariant&)> set,
                                std::function<QVariant()> get)
{
    // Declaring a name again replaces the earlier pair.
    properties_[name] = {std::move(set), std::move(get)};
}

void GpuOutput::declareNumber(const QString& name, std::function<void(double)> set, std::function<double()> get)
{
    declareProperty(
        name, [set = std::move(set)](const QVariant& v) { set(v.toDouble()); },
        [get = std::move(get)] { return QVariant(get()); });
}

void GpuOutput::applyDefaults(const EffectParameters& parameters)
{
    // Parameters with a null initial value are skipped; an undeclared name is only logged and does
    // not stop the rest.
    for (const EffectParameter& parameter : parameters)
        if (!parameter.initial.isNull() && !setProperty(parameter.name, parameter.initial))
            logProblem(lcGpu, QStringLiteral("Described property %1 is not declared").arg(parameter.name));
}

bool GpuOutput::setProperty(const QString& name, const QVariant& value)
{
    auto found = properties_.find(name);
    // A property with no setter is read-only and reports false, the same as an unknown name.
    if (found == properties_.end() || !found->second.set)
        return false;
    found->second.set(value);
    return true;
}

std::optional<QVariant> GpuOutput::property(const QString& name) const
{
    auto found = properties_.find(name);
    if (found == properties_.end() || !found->second.get)
        return std::nullopt;
    return found->second.get();
}

QStringList GpuOutput::propertyNames() const
{
    QStringList names;
    // std::map keeps the names sorted.
    for (const auto& [name, _] : properties_)
        names << name;
    return names;
}

std::shared_ptr<GpuInput> GpuFilter::asInput()
{
    // Aliasing constructor: it shares the GpuOutput ownership but points at the GpuInput base, so
    // the node must already be owned by a shared_ptr.
    return std::shared_ptr<GpuInput>(shared_from_this(), static_cast<GpuInput*>(this));
}

std::optional<EffectImage> GpuFilter::imageByFilteringImage(EffectImage image)
{
    if (image.isNull())
        return std::nullopt;
    // Read before the image is moved into the source.
    const double scale = image.scale();
    const ImageOrientation orientation = image.orientation();
    auto source = std::make_shared<StillImageSource>(std::move(image));
    if (!source->isValid())
        return std::nullopt;
    auto self = asInput();
    const quint64 before = renderedFrames();
    source->addTarget(self);
    source->processImage();
    std::optional<EffectImage> result;
    // An unchanged count means processImage rendered nothing through this node, so no stale frame
    // is returned.
    if (renderedFrames() != before)
        result = imageFromCurrentFramebuffer(orientation);
    source->removeTarget(self);
    if (result)
        result = EffectImage(result->bitmap(), scale, orientation);
    return result;
}

} // namespace gurnbox::gpu
