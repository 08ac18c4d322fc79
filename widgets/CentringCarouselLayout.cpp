/*
 * Pure geometry in content coordinates; nearestItem picks only among the items that visibleItems
 * returns.
 */
#include "widgets/CentringCarouselLayout.h"

#include <cmath>

namespace gurnbox {

double CentringCarouselLayout::centringOffset(int index, double viewWidth) const
{
    // Item centre minus half the view; with the defaults, item 2 in a 360-wide view gives 2 * 88 +
    // 36 - 180 = 32.
    return index * (itemWidth + spacing) + itemWidth / 2 - viewWidth / 2;
}

QList<int> CentringCarouselLayout::visibleItems(double contentOffset, double viewWidth, int count) const
{
    QList<int> visible;
    for (int i = 0; i < count; ++i) {
        const double left = i * (itemWidth + spacing);
        // Strict comparisons, so an item that only touches an edge of the view is not counted.
        if (left + itemWidth > contentOffset && left < contentOffset + viewWidth)
            visible.append(i);
    }
    return visible;
}

int CentringCarouselLayout::nearestItem(double contentOffset, double viewWidth, int count) const
{
    const double marker = contentOffset + viewWidth / 2;
    int nearest = -1;
    double best = 0;
    for (int i : visibleItems(contentOffset, viewWidth, count)) {
        const double distance = std::abs(i * (itemWidth + spacing) + itemWidth / 2 - marker);
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

} // namespace gurnbox
