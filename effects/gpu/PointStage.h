#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effects/gpu/Framebuffer.h"
#include "effects/gpu/Uniforms.h"

namespace gurnbox::gpu {

// One pass of a filter that works out every output pixel from the same pixel
// of its picture (and from its own still texture, read at the frame's
// coordinate or wherever the colour says). Passes like this in a row can be
// drawn by one program with no frame between them (PointChainFilter).
struct PointStage {
    // GLSL that defines
    //   vec4 stage(vec4 color, sampler2D overlay, vec2 overlayAt, float value)
    // and whatever it calls.
    std::string function;
    float value = 0;
    // Further uniforms `function` reads, which it declares itself
    // ("uniform vec3 name;"), with their values.
    struct Uniform {
        std::string name;
        UniformSet::Value value;
    };
    std::vector<Uniform> uniforms;
    // The still texture the stage reads; none for a one-input stage.
    FramebufferPtr overlay;
    // The stage reads the frame its pass takes at location 1, rendered anew
    // every cycle by another filter; joined, that frame comes to the joined
    // filter's location 1 instead.
    bool readsLiveFrame = false;
    // A two-input pass with nothing at its second input leaves the picture
    // as it is: such a stage draws nothing.
    bool passesThrough = false;
};

// A filter that can say which stage it draws.
class PointStagePass {
public:
    virtual ~PointStagePass() = default;
    // None while the pass cannot join others (e.g. while its second input is
    // turned).
    virtual std::optional<PointStage> pointStage() const = 0;
};

// The fragment shader that draws one stage as a pass of its own, its
// texture at location 1 and its value in the uniform "stageValue".
std::string onePointStageShader(std::string_view stage);
// The same for a one-input pass whose stage reads only its own uniforms and
// the pixel's position (`overlayAt`: the picture's texture coordinate).
std::string oneInputPointStageShader(std::string_view stage);

} // namespace gurnbox::gpu
