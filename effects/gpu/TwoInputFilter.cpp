/*
 * Extends the single-input filter with a second input at location 1. It counts connections per
 * location and records which inputs have delivered a frame this cycle, then renders only once the
 * first input, and any connected second input, are ready. With no second input connected it draws
 * the first input through a passthrough program. stageWith describes the pass as a PointStage for
 * joining, and OneStageFilter is a pass built from one stage function whose first parameter drives
 * the stageValue uniform.
 */
#include "effects/gpu/TwoInputFilter.h"

#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StandardShaders.h"

namespace gurnbox::gpu {

TwoInputFilter::TwoInputFilter(const std::string& fragmentShader)
    : TwoInputFilter(shaders::twoInputVertex, fragmentShader)
{
}

TwoInputFilter::TwoInputFilter(const std::string& vertexShader, const std::string& fragmentShader)
    : ShaderFilter(vertexShader, fragmentShader)
{
    // renderPass binds the second input to unit 3.
    setInt(uniformLocation("inputImageTexture2"), 3);
    auto& context = GpuContext::shared();
    context.runSync([&] {
        if (!context.isAvailable())
            return;
        // Drawn in place of the filter's program when nothing is at location 1; it samples unit 2
        // like the first input.
        passthrough_ = context.programs().program(shaders::vertex, shaders::passthroughFragment);
        passthroughUniforms_.set(passthrough_->uniform("inputImageTexture"), 2);
    });
}

int TwoInputFilter::nextAvailableTextureIndex() const
{
    // Gives the first free location: 0 until something is connected there, then 1.
    return connected_[0] > 0 ? 1 : 0;
}

void TwoInputFilter::inputConnected(int index)
{
    if (index == 0 || index == 1)
        ++connected_[index];
}

void TwoInputFilter::inputDisconnected(int index)
{
    if ((index == 0 || index == 1) && connected_[index] > 0)
        --connected_[index];
    // The last disconnect at location 1 drops its frame, so later frames go through the
    // passthrough.
    if (index == 1 && connected_[1] == 0)
        secondInput_.reset();
}

void TwoInputFilter::setInputFramebuffer(FramebufferPtr framebuffer, int index)
{
    if (index == 1)
        secondInput_ = std::move(framebuffer);
    else
        ShaderFilter::setInputFramebuffer(std::move(framebuffer), index);
}

void TwoInputFilter::setInputRotation(Rotation rotation, int index)
{
    if (index == 1)
        secondRotation_ = rotation;
    else
        ShaderFilter::setInputRotation(rotation, index);
}

bool TwoInputFilter::satisfied(int index) const
{
    const auto& framebuffer = index == 0 ? firstInput_ : secondInput_;
    // A still picture's texture stays valid for every later frame; rendered
    // and camera frames must arrive again each cycle.
    return framebuffer && (received_[index] || framebuffer->isPersistent());
}

void TwoInputFilter::newFrameReady(FrameTime time, int index)
{
    if (index != 0 && index != 1)
        return;
    received_[index] = true;
    // A second input that is not connected is not waited for.
    const bool overlayReady = connected_[1] == 0 || satisfied(1);
    if (!satisfied(0) || !overlayReady)
        return;
    // The flags are cleared before drawing so the next cycle waits for fresh frames. E.g. a camera
    // at 0 and a persistent still at 1: each camera frame renders at once.
    received_[0] = received_[1] = false;
    newFrame(time);
}

std::optional<PointStage> TwoInputFilter::stageWith(std::string function, double value) const
{
    PointStage stage;
    stage.function = std::move(function);
    stage.value = float(value);
    // With nothing connected the pass copies its picture, so a joined chain can leave it out.
    if (connected_[1] == 0) {
        stage.passesThrough = true;
        return stage;
    }
    // A turned second input cannot be read at the picture's own coordinate, so the pass does not
    // join.
    if (secondRotation_ != Rotation::None)
        return std::nullopt;
    // A persistent texture becomes the stage's still overlay; any other frame is re-rendered each
    // cycle and must come in as the live frame.
    if (secondInput_ && secondInput_->isPersistent())
        stage.overlay = secondInput_;
    else
        stage.readsLiveFrame = true;
    return stage;
}

void TwoInputFilter::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    const QSize size = frameToDraw();
    if (size.isEmpty())
        return;
    auto target = prepareOutput(size);
    // Passthrough when nothing is connected at location 1 or no frame has arrived there.
    if (!secondInput_ || connected_[1] == 0) {
        renderPass({passthrough_.get(), &passthroughUniforms_, firstInput_->texture(), vertices, textureCoordinates},
                   *target);
    } else {
        // The second input gets its own coordinates for its rotation, fed through attribute 2.
        const auto second = quadTextureCoordinates(secondRotation_);
        renderPass({program_.get(), &uniforms_, firstInput_->texture(), vertices, textureCoordinates,
                    secondInput_->texture(), second.data()},
                   *target);
    }
    setOutputFramebuffer(std::move(target));
}

OneStageFilter::OneStageFilter(std::string stage, const EffectParameters& parameters)
    : TwoInputFilter(onePointStageShader(stage)), stage_(std::move(stage))
{
    valueUniform_ = uniformLocation("stageValue");
    // Without parameters nothing is declared and the value stays as initialised.
    if (parameters.empty())
        return;
    // Only the first parameter is exposed; it drives the stage value.
    declareNumber(
        parameters.front().name, [this](double v) { setValue(v); }, [this] { return value_; });
    applyDefaults(parameters);
}

std::optional<PointStage> OneStageFilter::pointStage() const
{
    return stageWith(stage_, value_);
}

void OneStageFilter::setValue(double value)
{
    value_ = value;
    // value_ is kept as well, so pointStage hands a joined chain the same value this pass draws
    // with.
    setFloat(valueUniform_, value);
}

} // namespace gurnbox::gpu
