#pragma once
#include <QList>

namespace gurnbox {

// A horizontal strip that can centre any of its items under a fixed marker
// at the middle of the view. Offsets are those of the strip's content, in
// which item i starts at i * (itemWidth + spacing); side insets of half the
// view less half an item let the first and the last item reach the middle.
struct CentringCarouselLayout {
    double itemWidth = 72;
    double spacing = 16;

    double sideInset(double viewWidth) const { return viewWidth / 2 - itemWidth / 2; }
    // The content offset that puts item `index` under the marker.
    double centringOffset(int index, double viewWidth) const;
    // Items at least partly inside the view, in index order.
    QList<int> visibleItems(double contentOffset, double viewWidth, int count) const;
    // The visible item whose centre is nearest the marker; on equal
    // distances the first visible one. -1 when none is visible.
    int nearestItem(double contentOffset, double viewWidth, int count) const;
};

} // namespace gurnbox
