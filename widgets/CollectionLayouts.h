#pragma once
#include <QSizeF>

namespace gurnbox {

// Item geometry of the collection views the screens use.
namespace CollectionLayouts {

// A horizontal strip showing about three items: ((width - 10) / 3.04) x height.
QSizeF stripItemSize(double width, double height);
// A grid with 10-point gaps whose cells keep the phone's shape at every
// width: 112 x 150 in the phone's 358-point grid of three columns. A wider
// grid gets more columns rather than wider (or thinner) cells; never fewer
// than three.
QSizeF gridItemSize(double width);
constexpr double gridSpacing = 10;
constexpr QSizeF gridPhoneCell{112, 150};

// A centred paging carousel: the side inset that centres one item, and the
// index of the item under the visible centre for a scroll offset.
double centredInset(double viewWidth, double itemWidth);
int centredPageIndex(double contentOffset, double viewWidth, double itemWidth, int count);
// The scroll offset that centres item `index`.
double centredOffsetForPage(int index, double itemWidth);

} // namespace CollectionLayouts
} // namespace gurnbox
