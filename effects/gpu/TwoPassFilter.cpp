#include "effects/gpu/TwoPassFilter.h"

#include <algorithm>

#include "effects/gpu/GpuContext.h"
#include "effects/gpu/PointChainFilter.h"
#include "effects/gpu/PointStage.h"
#include "effects/gpu/StandardShaders.h"
#include "effects/gpu/TwoInputFilter.h"

namespace gurnbox::gpu {

TwoPassFilter::TwoPassFilter(const std::string& firstVertex, const std::string& firstFragment,
                             const std::string& secondVertex, const std::string& secondFragment)
    : ShaderFilter(firstVertex, firstFragment)
{
    replaceStagePrograms(firstVertex, firstFragment, secondVertex, secondFragment);
    auto& context = GpuContext::shared();
    context.runSync([&] {
        if (!context.isAvailable())
            return;
        copy_ = context.programs().program(shaders::vertex, shaders::passthroughFragment);
        copyUniforms_.set(copy_->uniform("inputImageTexture"), 2);
    });
}

void TwoPassFilter::replaceStagePrograms(const std::string& firstVertex, const std::string& firstFragment,
                                         const std::string& secondVertex, const std::string& secondFragment)
{
    auto& context = GpuContext::shared();
    context.runSync([&] {
        if (!context.isAvailable())
            return;
        program_ = context.programs().program(firstVertex, firstFragment);
        second_ = context.programs().program(secondVertex, secondFragment);
        uniforms_.set(program_->uniform("inputImageTexture"), 2);
        secondUniforms_.set(second_->uniform("inputImageTexture"), 2);
        firstWidthOffset_ = program_->uniform("texelWidthOffset");
        firstHeightOffset_ = program_->uniform("texelHeightOffset");
        secondWidthOffset_ = second_->uniform("texelWidthOffset");
        secondHeightOffset_ = second_->uniform("texelHeightOffset");
    });
}

GLint TwoPassFilter::secondStageUniformLocation(const char* name) const
{
    GLint location = -1;
    if (second_)
        GpuContext::shared().runSync([&] { location = second_->uniform(name); });
    return location;
}

void TwoPassFilter::setSecondStageFloat(GLint location, double value)
{
    secondUniforms_.set(location, float(value));
}
void TwoPassFilter::setSecondStageInt(GLint location, int value)
{
    secondUniforms_.set(location, value);
}
void TwoPassFilter::setSecondStageFloatArray(GLint location, std::vector<float> values)
{
    secondUniforms_.set(location, std::move(values));
}

void TwoPassFilter::setFloatInBothStages(const char* name, double value)
{
    setFloat(uniformLocation(name), value);
    setSecondStageFloat(secondStageUniformLocation(name), value);
}

void TwoPassFilter::updateTexelOffsets(QSize frame)
{
    if (frame.isEmpty())
        return;
    // The first stage samples the incoming texture, whose axes a rotation may
    // have exchanged; the second samples the upright intermediate frame.
    const bool swapped = swapsWidthAndHeight(inputRotation_);
    const float across = float(texelSpacing_ / (swapped ? frame.height() : frame.width()));
    uniforms_.set(firstWidthOffset_, swapped ? 0.0f : across);
    uniforms_.set(firstHeightOffset_, swapped ? across : 0.0f);
    secondUniforms_.set(secondWidthOffset_, 0.0f);
    secondUniforms_.set(secondHeightOffset_, float(texelSpacing_ / frame.height()));
}

void TwoPassFilter::renderBothStages(GLuint source, const float* vertices, const float* textureCoordinates,
                                     const FramebufferPtr& target)
{
    auto intermediate = GpuContext::shared().framebuffers().fetch(target->size());
    renderPass({program_.get(), &uniforms_, source, vertices, textureCoordinates}, *intermediate);
    const auto plain = quadTextureCoordinates(Rotation::None);
    renderPass({second_.get(), &secondUniforms_, intermediate->texture(), quadVertices().data(), plain.data()},
               *target);
}

void TwoPassFilter::renderReduced(GLuint source, const float* vertices, const float* textureCoordinates,
                                  const FramebufferPtr& target)
{
    auto& pool = GpuContext::shared().framebuffers();
    const auto plain = quadTextureCoordinates(Rotation::None);
    const QSize full = target ? target->size() : outputFrameSize();
    // The first halving also turns the input upright.
    QSize size = full;
    FramebufferPtr reduced;
    for (int i = 0; i < halvings_; ++i) {
        size = QSize(std::max(1, (size.width() + 1) / 2), std::max(1, (size.height() + 1) / 2));
        auto next = pool.fetch(size);
        if (reduced)
            renderPass({copy_.get(), &copyUniforms_, reduced->texture(), quadVertices().data(), plain.data()}, *next);
        else
            renderPass({copy_.get(), &copyUniforms_, source, vertices, textureCoordinates}, *next);
        reduced = std::move(next);
    }
    // Offsets in the full frame's texels keep every tap where it would fall
    // at full size.
    uniforms_.set(firstWidthOffset_, float(texelSpacing_ / full.width()));
    uniforms_.set(firstHeightOffset_, 0.0f);
    secondUniforms_.set(secondWidthOffset_, 0.0f);
    secondUniforms_.set(secondHeightOffset_, float(texelSpacing_ / full.height()));
    auto blurred = pool.fetch(size);
    renderBothStages(reduced->texture(), quadVertices().data(), plain.data(), blurred);
    if (!target) {
        setOutputFramebuffer(std::move(blurred));
        return;
    }
    renderPass({copy_.get(), &copyUniforms_, blurred->texture(), quadVertices().data(), plain.data()}, *target);
}

namespace {

// Whether a target samples this filter's frame at its own output pixel's
// coordinate and draws at the full size whatever size the frame comes at:
// then its own sampling scales a reduced frame up as a full-size copy would
// have. A two-input filter's second input is drawn over its own frame; a
// point pass set to draw at the full size draws it from any size.
bool scalesUpItself(const Target& t, QSize full)
{
    if (t.location == 1)
        return dynamic_cast<const TwoInputFilter*>(t.node.get()) != nullptr;
    const auto* output = dynamic_cast<const GpuOutput*>(t.node.get());
    const bool pointPass =
        dynamic_cast<const PointStagePass*>(t.node.get()) || dynamic_cast<const PointChainFilter*>(t.node.get());
    return t.location == 0 && pointPass && output && output->forcedSize() == full;
}

} // namespace

void TwoPassFilter::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    const QSize size = frameToDraw();
    if (size.isEmpty())
        return;
    applyPixelScale(pixelScaleFactor());
    const bool reduced = halvings_ > 0 && size.width() > 1 && size.height() > 1;
    // Every target scales the reduced result up itself, which saves a
    // full-size pass.
    if (reduced && !targets_.empty() &&
        std::all_of(targets_.begin(), targets_.end(), [&](const Target& t) { return scalesUpItself(t, size); })) {
        renderReduced(firstInput_->texture(), vertices, textureCoordinates, nullptr);
        return;
    }
    // Both stages are sized from the target: always the whole frame.
    auto target = prepareOutput(size, false);
    if (reduced) {
        renderReduced(firstInput_->texture(), vertices, textureCoordinates, target);
    } else {
        updateTexelOffsets(size);
        renderBothStages(firstInput_->texture(), vertices, textureCoordinates, target);
    }
    setOutputFramebuffer(std::move(target));
}

} // namespace gurnbox::gpu
