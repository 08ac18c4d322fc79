/*
 * Draws one distortion over a picture once per found face, feeding each draw's output into the
 * next draw, with the parameters fitted to that face.
 */
#include "faces/FittedDistortion.h"

#include "effects/engine/FilterEngine.h"
#include "faces/FaceFit.h"

namespace gurnbox::faces {

std::optional<EffectImage> applyToFaces(const EffectDisplayLists& lists, const Distortion& distortion,
                                        EffectImage picture, const std::vector<FoundFace>& faces)
{
    const gpu::EffectParameters described = FilterEngine::parametersOfClass(distortion.className);
    if (faces.empty() || !canBeFitted(described))
        return lists.makeDistortionEntry(distortion, std::move(picture)).filteredImage;
    // The size is taken before the picture is moved into drawn, and every face is fitted against
    // this same size.
    const QSize size = picture.pixelSize();
    std::optional<EffectImage> drawn = std::move(picture);
    for (const FoundFace& face : faces) {
        const FittedValues values = fittedValues(described, face, size);
        // The callback sets the fitted properties on the instance for this draw; properties that
        // were not fitted keep their defaults.
        drawn = lists
                    .makeDistortionEntry(distortion, std::move(*drawn),
                                         [&values](gpu::GpuFilter& instance) {
                                             for (const FittedValue& value : values)
                                                 instance.setProperty(value.name, value.value);
                                         })
                    .filteredImage;
        // A failed draw ends the loop, and later faces are not drawn.
        if (!drawn)
            return std::nullopt;
    }
    return drawn;
}

} // namespace gurnbox::faces
