/*
 * Lets a set of filters stand in the graph as one filter: the group holds the members, forwards
 * input calls to each initial filter and routes output through the terminal filter. targets_
 * records the group's own targets so they can be moved when the terminal changes, and target
 * changes run synchronously on the GPU context. addChainOf wires the members and sets both ends in
 * one call.
 */
#include "effects/gpu/FilterGroup.h"

#include "effects/gpu/GpuContext.h"

namespace gurnbox::gpu {

void FilterGroup::addFilter(const GpuFilterPtr& filter)
{
    if (filter)
        filters_.push_back(filter);
}

void FilterGroup::addChainOf(const std::vector<GpuFilterPtr>& chain)
{
    // An empty chain leaves the group unchanged; front() and back() below need at least one
    // filter.
    if (chain.empty())
        return;
    for (size_t i = 0; i < chain.size(); ++i) {
        addFilter(chain[i]);
        // Links the previous filter's output to this one at location 0; for filters A, B, C this
        // gives A to B and B to C.
        if (i > 0)
            chain[i - 1]->addTarget(chain[i]->asInput(), 0);
    }
    setInitialFilters({chain.front()});
    setTerminalFilter(chain.back());
}

GpuFilterPtr FilterGroup::filterAt(size_t index) const
{
    return index < filters_.size() ? filters_[index] : nullptr;
}

void FilterGroup::setInitialFilters(std::vector<GpuFilterPtr> filters)
{
    // Null entries are removed so the forwarding loops never call through a null filter.
    std::erase(filters, nullptr);
    initial_ = std::move(filters);
}

void FilterGroup::setTerminalFilter(const GpuFilterPtr& filter)
{
    GpuContext::shared().runSync([&] {
        // Targets already connected to the group move to the new terminal.
        std::vector<Target> moving = targets_;
        if (terminal_)
            for (auto& t : moving)
                terminal_->removeTarget(t.node);
        terminal_ = filter;
        if (terminal_)
            for (auto& t : moving)
                terminal_->addTarget(t.node, t.location);
    });
}

void FilterGroup::addTarget(const std::shared_ptr<GpuInput>& target, int location)
{
    if (!target)
        return;
    GpuContext::shared().runSync([&] {
        // A target already recorded is ignored, so repeated adds never connect it twice.
        for (const auto& t : targets_)
            if (t.node == target)
                return;
        targets_.push_back({target, location});
        if (terminal_)
            terminal_->addTarget(target, location);
    });
}

void FilterGroup::removeTarget(const std::shared_ptr<GpuInput>& target)
{
    GpuContext::shared().runSync([&] {
        std::erase_if(targets_, [&](const Target& t) { return t.node == target; });
        if (terminal_)
            terminal_->removeTarget(target);
    });
}

void FilterGroup::removeAllTargets()
{
    GpuContext::shared().runSync([&] {
        for (auto& t : targets_)
            if (terminal_)
                terminal_->removeTarget(t.node);
        targets_.clear();
    });
}

bool FilterGroup::isTarget(const GpuInput* node) const
{
    for (const auto& t : targets_)
        if (t.node.get() == node)
            return true;
    return false;
}

std::vector<Target> FilterGroup::targets() const
{
    return targets_;
}

void FilterGroup::forceProcessingAtSize(QSize size)
{
    // The group and every member, not just the terminal, are forced to the size.
    GpuOutput::forceProcessingAtSize(size);
    for (auto& filter : filters_)
        filter->forceProcessingAtSize(size);
}

void FilterGroup::setOutputWindow(QRect window)
{
    GpuOutput::setOutputWindow(window);
    if (terminal_)
        terminal_->setOutputWindow(window);
}

FramebufferPtr FilterGroup::outputFramebuffer() const
{
    return terminal_ ? terminal_->outputFramebuffer() : nullptr;
}

quint64 FilterGroup::renderedFrames() const
{
    return terminal_ ? terminal_->renderedFrames() : 0;
}

int FilterGroup::nextAvailableTextureIndex() const
{
    // The first initial filter decides the free texture index; a group without one reports 0.
    return initial_.empty() ? 0 : initial_.front()->nextAvailableTextureIndex();
}

void FilterGroup::setInputFramebuffer(FramebufferPtr framebuffer, int index)
{
    for (auto& filter : initial_)
        filter->setInputFramebuffer(framebuffer, index);
}

void FilterGroup::setInputRotation(Rotation rotation, int index)
{
    for (auto& filter : initial_)
        filter->setInputRotation(rotation, index);
}

void FilterGroup::newFrameReady(FrameTime time, int index)
{
    // Copy: a pass may not change the list, but be safe against it.
    const auto initial = initial_;
    for (auto& filter : initial)
        filter->newFrameReady(time, index);
}

void FilterGroup::inputConnected(int index)
{
    for (auto& filter : initial_)
        filter->inputConnected(index);
}

void FilterGroup::inputDisconnected(int index)
{
    for (auto& filter : initial_)
        filter->inputDisconnected(index);
}

} // namespace gurnbox::gpu
