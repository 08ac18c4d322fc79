/*
 * Free functions giving item sizes and centred-carousel positions from the view width; index and
 * offset agree because both measure from the centred inset.
 */
#include "widgets/CollectionLayouts.h"

#include <algorithm>
#include <cmath>

namespace gurnbox::CollectionLayouts {

QSizeF stripItemSize(double width, double height)
{
    return QSizeF(std::max(0.0, (width - 10) / 3.04), std::max(0.0, height));
}

QSizeF gridItemSize(double width)
{
    // At 358 points, (358 + 10) / 122 floors to 3 columns, and the next line gives floor(338 / 3)
    // = 112 wide and 150 high.
    const int columns = std::max(3, int(std::floor((width + gridSpacing) / (gridPhoneCell.width() + gridSpacing))));
    const double cellWidth = std::max(0.0, std::floor((width - gridSpacing * (columns - 1)) / columns));
    return QSizeF(cellWidth, std::round(cellWidth * gridPhoneCell.height() / gridPhoneCell.width()));
}

double centredInset(double viewWidth, double itemWidth)
{
    return std::max(0.0, (viewWidth - itemWidth) / 2);
}

int centredPageIndex(double contentOffset, double viewWidth, double itemWidth, int count)
{
    if (count <= 0 || itemWidth <= 0)
        return 0;
    const double centre = contentOffset + viewWidth / 2 - centredInset(viewWidth, itemWidth);
    // Clamped so that overscrolling past either end reports the first or the last item.
    return std::clamp(int(std::floor(centre / itemWidth)), 0, count - 1);
}

double centredOffsetForPage(int index, double itemWidth)
{
    return std::max(0, index) * itemWidth;
}

} // namespace gurnbox::CollectionLayouts
