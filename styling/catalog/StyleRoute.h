#pragma once
#include <QString>
#include <optional>

#include "styling/catalog/StyleCatalog.h"

namespace gurnbox {

// Where a photo goes once the user has supplied it for a style.
enum class StyleRoute {
    Distortion,   // applied at once by the effect engine
    ColourFilter, // applied at once by the effect engine
    ImageEdit,    // sent to the image-edit service behind the daily quota
};

// The route for a style of the given category: "Gurn Funny" compared
// exactly, "Gurn Effects" ignoring case, anything else (no category
// included) goes to the image-edit service.
StyleRoute routeForCategory(const std::optional<QString>& categoryName);
// The route for the style named itemName: its category is the first one in
// catalogue order holding a style of exactly that name.
StyleRoute routeForItem(const StyleCatalog& catalog, const QString& itemName);

} // namespace gurnbox
