#pragma once
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace gurnbox {

// Where the booth's preview grid puts things. The grid has four slots more
// than there are distortions, four to a page, two by two (in one row on a
// page wide enough that two by two would make its cells wider than high: a
// landscape window's, where the camera's upright picture would be cut to a
// strip); the second page
// (page 1) holds the sibling-app promotion instead of previews, so slots
// 0–3 stand for distortions 0–3 and slot i from 8 on for distortion i − 4.
// With fewer than four distortions the slots of the missing ones stay empty.
class BoothGridLayout {
public:
    static constexpr int slotsPerPage = 4;
    static constexpr int promotionPage = 1;

    explicit BoothGridLayout(int distortionCount);

    int distortionCount() const { return distortionCount_; }
    int slotCount() const { return distortionCount_ + slotsPerPage; }
    int pageCount() const { return (slotCount() + slotsPerPage - 1) / slotsPerPage; }

    static int pageOfSlot(int slot) { return slot / slotsPerPage; }
    // Where a slot sits on its page, two by two.
    static int columnOfSlot(int slot) { return slot % 2; }
    static int rowOfSlot(int slot) { return (slot / 2) % 2; }
    // Whether a page of `view` size holds its cells in one row.
    static bool inOneRow(QSizeF view);
    static bool isPromotionSlot(int slot) { return pageOfSlot(slot) == promotionPage; }

    // The distortion a slot stands for; none on the promotion page and for
    // a distortion that does not exist.
    std::optional<int> distortionAt(int slot) const;
    // The slots of a page that stand for a distortion, in slot order.
    std::vector<int> distortionSlotsOnPage(int page) const;

    // The page a paging view shows at a horizontal offset: the one whose
    // middle is nearest, kept within the grid.
    int visiblePage(double offsetX, double pageWidth) const;

    // Frames inside a paging view of `view` size (one page), in the view's
    // content coordinates.
    static QSizeF cellSize(QSizeF view);
    static QRectF cellFrame(int slot, QSizeF view);
    // The promotion view: from the first promotion slot's origin, a page large.
    static QRectF promotionFrame(QSizeF view);
    // The preview inside a cell: one point larger each way, so no gap shows
    // at the cell's edges.
    static QRectF previewFrame(QSizeF cell) { return QRectF(0, 0, cell.width() + 1, cell.height() + 1); }

private:
    int distortionCount_;
};

} // namespace gurnbox
