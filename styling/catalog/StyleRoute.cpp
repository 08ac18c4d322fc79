/*
 * Maps a style's category to the way its photo is processed. When only the style name is known,
 * the category is looked up in the catalogue first.
 */
#include "styling/catalog/StyleRoute.h"

#include "styling/catalog/LocalStyles.h"

namespace gurnbox {

StyleRoute routeForCategory(const std::optional<QString>& categoryName)
{
    if (!categoryName)
        return StyleRoute::ImageEdit;
    if (*categoryName == gurnFunnyCategory)
        return StyleRoute::Distortion;
    if (categoryName->compare(gurnEffectsCategory, Qt::CaseInsensitive) == 0)
        return StyleRoute::ColourFilter;
    return StyleRoute::ImageEdit;
}

StyleRoute routeForItem(const StyleCatalog& catalog, const QString& itemName)
{
    const auto found = catalog.findItem(itemName);
    // A style not in the catalogue goes to the image-edit service.
    if (!found.category)
        return StyleRoute::ImageEdit;
    return routeForCategory(found.category->categoryName);
}

} // namespace gurnbox
