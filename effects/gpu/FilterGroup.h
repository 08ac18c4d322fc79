#pragma once
#include <vector>

#include "effects/gpu/GpuNode.h"

namespace gurnbox::gpu {

// Several filters acting as one: input goes to every initial filter, output
// comes from the terminal filter. Targets of the group are targets of the
// terminal filter.
class FilterGroup : public GpuFilter {
public:
    using GpuOutput::addTarget;

    void addFilter(const GpuFilterPtr& filter);
    size_t filterCount() const { return filters_.size(); }
    GpuFilterPtr filterAt(size_t index) const;
    const std::vector<GpuFilterPtr>& filters() const { return filters_; }

    // Adds the filters as one chain, each output feeding the next at location
    // 0; the first becomes the initial filter and the last the terminal one.
    void addChainOf(const std::vector<GpuFilterPtr>& chain);

    void setInitialFilters(std::vector<GpuFilterPtr> filters);
    const std::vector<GpuFilterPtr>& initialFilters() const { return initial_; }
    void setTerminalFilter(const GpuFilterPtr& filter);
    GpuFilterPtr terminalFilter() const { return terminal_; }

    // GpuOutput: delegated to the terminal filter.
    void addTarget(const std::shared_ptr<GpuInput>& target, int location) override;
    void removeTarget(const std::shared_ptr<GpuInput>& target) override;
    void removeAllTargets() override;
    bool isTarget(const GpuInput* node) const override;
    std::vector<Target> targets() const override;
    void forceProcessingAtSize(QSize size) override;
    // Only the terminal filter draws a part: the others feed it whole frames.
    void setOutputWindow(QRect window) override;
    FramebufferPtr outputFramebuffer() const override;
    quint64 renderedFrames() const override;

    // GpuInput: forwarded to every initial filter.
    int nextAvailableTextureIndex() const override;
    void setInputFramebuffer(FramebufferPtr framebuffer, int index) override;
    void setInputRotation(Rotation rotation, int index) override;
    void newFrameReady(FrameTime time, int index) override;
    void inputConnected(int index) override;
    void inputDisconnected(int index) override;

private:
    std::vector<GpuFilterPtr> filters_;
    std::vector<GpuFilterPtr> initial_;
    GpuFilterPtr terminal_;
};

} // namespace gurnbox::gpu
