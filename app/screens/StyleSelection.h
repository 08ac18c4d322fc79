#pragma once
#include <optional>
#include <vector>

#include "effects/CatalogRecords.h"
#include "platform/CategoryItem.h"

namespace gurnbox {

// What the explore screen hands the photo-source screen for a tapped style.
struct StyleSelection {
    CategoryItemPtr selectedEffect;
    std::vector<CategoryItemPtr> allCategoryFilters;
    // For a "Gurn Funny" style: the distortion it stands for.
    std::optional<Distortion> distortion;
    // For a "Gurn Effects" style: the colour filter it stands for.
    std::optional<FilterWrapper> photoEffect;
};

} // namespace gurnbox
