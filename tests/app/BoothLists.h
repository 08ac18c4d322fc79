#pragma once
// What the booth lists in its tests: real distortion classes, the first one
// the pass-through, each with a live instance for the grid; and real colour
// filters of the catalogue. The first entry of each list starts selected.
#include <vector>

#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox::testing {

inline std::vector<DistorionFilter> distortions(int count)
{
    const char* classes[] = {"NormalEffect", "LFFBigNoseEffect", "LFFChipmunk", "LFFFishEye", "LFFBigMouth"};
    std::vector<DistorionFilter> list;
    for (int i = 0; i < count; ++i) {
        DistorionFilter entry;
        const QString className = classes[i % 5];
        entry.distortion = Distortion{QString("D%1").arg(i), QString("Distortion %1").arg(i), className};
        entry.isSelected = i == 0;
        entry.objEffectFilter = gpu::FilterRegistry::shared().create(className);
        list.push_back(entry);
    }
    return list;
}

inline std::vector<PhotoEffect> colourEffects()
{
    std::vector<PhotoEffect> list;
    for (const auto& record : FilterEngine::instance().filters()) {
        if (!FilterEngine::instantiate(record, QSize(16, 16)))
            continue;
        PhotoEffect entry;
        entry.effect = record;
        entry.isSelected = list.empty();
        list.push_back(entry);
        if (list.size() == 3)
            break;
    }
    return list;
}

} // namespace gurnbox::testing
