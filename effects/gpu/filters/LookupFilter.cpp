#include "effects/gpu/filters/LookupFilter.h"

#include "effects/gpu/filters/LookupStage.glsl.h"

namespace gurnbox::gpu {

LookupFilter::LookupFilter() : TwoInputFilter(onePointStageShader(glsl::LookupStage))
{
    intensityUniform_ = uniformLocation("stageValue");
    declareNumber(
        "intensity", [this](double v) { setIntensity(v); }, [this] { return intensity_; });
    applyDefaults(parameters());
}

const EffectParameters& LookupFilter::parameters()
{
    static const EffectParameters list{EffectParameter::number(
        "intensity", 1.0, 0.0, 1.0, "how much of the looked-up colour replaces the picture's: 0 none, 1 all")};
    return list;
}

std::optional<PointStage> LookupFilter::pointStage() const
{
    return stageWith(std::string(glsl::LookupStage), intensity_);
}

void LookupFilter::setIntensity(double intensity)
{
    intensity_ = intensity;
    setFloat(intensityUniform_, intensity);
}

} // namespace gurnbox::gpu
