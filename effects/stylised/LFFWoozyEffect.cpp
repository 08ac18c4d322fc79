/*
 * Runs a two-stage blur that pairs one shared vertex shader with a chosen fragment shader.
 * blurSize_ is written into both stages' blurSize uniforms, multiplied by the pixel-scale factor.
 * After the normal render, extra rounds feed the output back through both stages on fresh
 * framebuffers until blurPasses rounds have run in all.
 */
#include "effects/stylised/LFFWoozyEffect.h"

#include "effects/gpu/GpuContext.h"
#include "effects/stylised/LFFWoozyEffect.frag.glsl.h"
#include "effects/stylised/LFFWoozyEffect.vert.glsl.h"
#include "effects/stylised/StylisedEffects.h"

namespace gurnbox {

const std::string& LFFWoozyEffect::blurVertexShader()
{
    static const std::string text(glsl::LFFWoozyEffectVertex);
    return text;
}

const std::string& LFFWoozyEffect::blurFragmentShader()
{
    static const std::string text(glsl::LFFWoozyEffectFragment);
    return text;
}

LFFWoozyEffect::LFFWoozyEffect() : LFFWoozyEffect(blurFragmentShader()) {}

LFFWoozyEffect::LFFWoozyEffect(const std::string& fragmentShader)
    : TwoPassFilter(blurVertexShader(), fragmentShader, blurVertexShader(), fragmentShader)
{
    // The offset locations belong to the first stage and are set only before the extra rounds.
    roundWidthOffset_ = uniformLocation("texelWidthOffset");
    roundHeightOffset_ = uniformLocation("texelHeightOffset");
    firstBlurSize_ = uniformLocation("blurSize");
    secondBlurSize_ = secondStageUniformLocation("blurSize");
    setPixelScale({tunedOnSampleFace});
    declareNumber(
        "blurSize", [this](double v) { setBlurSize(v); }, [this] { return blurSize_; });
    declareProperty(
        "blurPasses", [this](const QVariant& v) { setBlurPasses(v.toUInt()); },
        [this] { return QVariant(blurPasses_); });
    // This comes after the declarations, so blurSize starts at 4 and blurPasses at 0.
    applyDefaults(parameters());
}

const gpu::EffectParameters& LFFWoozyEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::number("blurSize", 4.0, 0.0, 16.0,
                  "reach of the blur in pixels of the sample faces (more on bigger pictures); 0 none"),
        P::count("blurPasses", 0, 0, 8, "how many times the blur runs; 0 and 1 both mean once"),
    };
    return list;
}

void LFFWoozyEffect::setBlurSize(double size)
{
    blurSize_ = size;
    // The new size takes effect at once. For example, size 4 at factor 2 writes 8 into both
    // stages.
    applyPixelScale(pixelScaleFactor());
}

void LFFWoozyEffect::applyPixelScale(double factor)
{
    setFloat(firstBlurSize_, blurSize_ * factor);
    setSecondStageFloat(secondBlurSize_, blurSize_ * factor);
}

void LFFWoozyEffect::renderToTexture(const float* vertices, const float* textureCoordinates)
{
    gpu::TwoPassFilter::renderToTexture(vertices, textureCoordinates);
    // A blurPasses of 0 or 1 keeps the single render. Extra rounds are also skipped when rendering
    // is prevented or no output exists.
    if (blurPasses_ <= 1 || preventRendering_ || !output_)
        return;
    // Further rounds blur the upright result again: plain quad, rotation 0,
    // so the first stage steps across the output's own width.
    const QSize size = output_->size();
    // texelSpacing_ divided by the output width gives the first stage's horizontal step in texture
    // units.
    uniforms_.set(roundWidthOffset_, float(texelSpacing_ / size.width()));
    uniforms_.set(roundHeightOffset_, 0.0f);
    const auto plain = gpu::quadTextureCoordinates(gpu::Rotation::None);
    auto current = output_;
    // With blurPasses 3 this makes two extra renders. Each takes a framebuffer of the output's
    // size from the shared pool and reads the previous round's result.
    for (unsigned round = 1; round < blurPasses_; ++round) {
        auto next = gpu::GpuContext::shared().framebuffers().fetch(size);
        renderBothStages(current->texture(), gpu::quadVertices().data(), plain.data(), next);
        current = std::move(next);
    }
    // The extra rounds replace this frame's output rather than add frames.
    output_ = std::move(current);
}

} // namespace gurnbox
