#pragma once
#include <memory>
#include <string>
#include <vector>

#include "effects/gpu/PointStage.h"
#include "effects/gpu/TwoInputFilter.h"

namespace gurnbox::gpu {

// Point stages in a row drawn by one program: each pixel goes through every
// stage in turn, rounded between stages to the 8 bits a frame between them
// would have kept, so the result is the one the separate passes draw, at the
// cost of a single full-frame pass. A stage that reads a frame rendered by
// another filter takes it at this filter's location 1 (one such stage at
// most); the stages' still textures need no input.
class PointChainFilter : public TwoInputFilter {
public:
    // The most still textures one program reads: the units left beside the
    // picture's and the live frame's in the eight OpenGL ES 2 guarantees.
    static constexpr int maxOverlays = 4;

    // None when the stages cannot share a program: too many textures, more
    // than one live frame, or a program that does not build (the passes then
    // draw one by one).
    static std::shared_ptr<PointChainFilter> create(const std::vector<PointStage>& stages);
    // The program's fragment shader; stages that pass through are left out.
    static std::string fragmentShader(const std::vector<PointStage>& stages);

    explicit PointChainFilter(const std::vector<PointStage>& stages);

    // A chain of passes with every run of two or more point-stage passes
    // drawn by one PointChainFilter; the others stay as they are. A pass
    // whose second input is rendered by one of `neighbours` joins too: that
    // filter then feeds the joined one instead. Off, the chain comes back
    // unchanged (tests compare the two).
    static std::vector<GpuFilterPtr> joinPointStages(const std::vector<GpuFilterPtr>& passes,
                                                     const std::vector<GpuFilterPtr>& neighbours = {});
    static void setJoining(bool on);

protected:
    void renderToTexture(const float* vertices, const float* textureCoordinates) override;

private:
    std::vector<FramebufferPtr> overlays_;
};

} // namespace gurnbox::gpu
