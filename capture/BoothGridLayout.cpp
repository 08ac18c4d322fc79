/*
 * Maps grid slots to distortion indices and pages, and places cells in a paging view's content
 * coordinates, where each page is one view width further right. Slot arithmetic skips page 1, the
 * promotion page. Every frame is derived from `cellSize`, which switches between the two-by-two
 * and one-row layouts through `inOneRow`.
 */
#include "capture/BoothGridLayout.h"

#include <algorithm>
#include <cmath>

namespace gurnbox {

BoothGridLayout::BoothGridLayout(int distortionCount) : distortionCount_(std::max(0, distortionCount)) {}

std::optional<int> BoothGridLayout::distortionAt(int slot) const
{
    if (slot < 0 || slot >= slotCount() || isPromotionSlot(slot))
        return std::nullopt;
    // Slots 4–7 were already rejected as promotion slots, so later slots shift back one page: slot
    // 9 gives distortion 5.
    const int index = slot < slotsPerPage ? slot : slot - slotsPerPage;
    if (index >= distortionCount_)
        return std::nullopt;
    return index;
}

std::vector<int> BoothGridLayout::distortionSlotsOnPage(int page) const
{
    std::vector<int> found;
    // The end is clamped to `slotCount`, so a partial last page stops early; the `slot >= 0` test
    // skips slots of a negative page.
    for (int slot = page * slotsPerPage; slot < std::min(slotCount(), (page + 1) * slotsPerPage); ++slot)
        if (slot >= 0 && distortionAt(slot))
            found.push_back(slot);
    return found;
}

int BoothGridLayout::visiblePage(double offsetX, double pageWidth) const
{
    if (pageWidth <= 0)
        return 0;
    // Adding half a page rounds to the nearest page: with width 390, offset 200 gives floor(590 /
    // 390) = 1.
    const int page = int(std::floor((offsetX + pageWidth * 0.5) / pageWidth));
    return std::clamp(page, 0, pageCount() - 1);
}

namespace {
// 15 points at the sides and 10 between cells; 10 above, and room for the
// page dots below.
QSizeF twoByTwoCell(QSizeF view)
{
    // A 390 × 844 view gives (350 / 2, 422 − 30) = 175 × 392, higher than wide, so it stays two by
    // two.
    return QSizeF((view.width() - 40) / 2, view.height() / 2 - 30);
}
} // namespace

bool BoothGridLayout::inOneRow(QSizeF view)
{
    const QSizeF cell = twoByTwoCell(view);
    return cell.width() > cell.height();
}

QSizeF BoothGridLayout::cellSize(QSizeF view)
{
    if (inOneRow(view))
        return QSizeF((view.width() - 30 - 10 * (slotsPerPage - 1)) / slotsPerPage, view.height() - 50);
    return twoByTwoCell(view);
}

QRectF BoothGridLayout::cellFrame(int slot, QSizeF view)
{
    const QSizeF cell = cellSize(view);
    const double page = pageOfSlot(slot) * view.width() + 15;
    if (inOneRow(view))
        return QRectF(QPointF(page + (slot % slotsPerPage) * (cell.width() + 10), 10), cell);
    const double x = page + (columnOfSlot(slot) == 1 ? cell.width() + 10 : 0);
    const double y = 10 + (rowOfSlot(slot) == 1 ? cell.height() + 10 : 0);
    return QRectF(QPointF(x, y), cell);
}

QRectF BoothGridLayout::promotionFrame(QSizeF view)
{
    // The promotion view starts at slot 4's top-left corner and spans a whole view.
    return QRectF(cellFrame(promotionPage * slotsPerPage, view).topLeft(), view);
}

} // namespace gurnbox
