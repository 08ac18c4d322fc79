// The preview grid's slots, pages and frames, and the booth's mode table.
#include <gtest/gtest.h>

#include "capture/BoothGridLayout.h"
#include "capture/BoothModes.h"

using namespace gurnbox;

TEST(BoothGridLayoutTest, NineDistortionsMakeThirteenSlotsOnFourPagesWithThePromotionSecond)
{
    // Nine distortions fill page 0 with four, page 1 is the promotion with four empty slots, and
    // the other five spill onto pages 2 and 3: 4 + 4 + 4 + 1 = 13 slots on 4 pages.
    const BoothGridLayout grid(9);
    EXPECT_EQ(grid.slotCount(), 13);
    EXPECT_EQ(grid.pageCount(), 4);
    // Slot → (page, column, row, distortion or -1 for none).
    const int expected[13][4] = {
        {0, 0, 0, 0},  {0, 1, 0, 1},  {0, 0, 1, 2},  {0, 1, 1, 3},  // page 0
        {1, 0, 0, -1}, {1, 1, 0, -1}, {1, 0, 1, -1}, {1, 1, 1, -1}, // the promotion
        {2, 0, 0, 4},  {2, 1, 0, 5},  {2, 0, 1, 6},  {2, 1, 1, 7},  // slot 11 is distortion 7
        {3, 0, 0, 8},
    };
    // Four slots make a page, in two columns and two rows. Slot s sits on page s / 4, column s % 2
    // and row (s % 4) / 2. Past the promotion page, the distortion index is slot − 4, so slot 11
    // is distortion 7.
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_EQ(BoothGridLayout::pageOfSlot(slot), expected[slot][0]) << slot;
        EXPECT_EQ(BoothGridLayout::columnOfSlot(slot), expected[slot][1]) << slot;
        EXPECT_EQ(BoothGridLayout::rowOfSlot(slot), expected[slot][2]) << slot;
        EXPECT_EQ(grid.distortionAt(slot).value_or(-1), expected[slot][3]) << slot;
        EXPECT_EQ(BoothGridLayout::isPromotionSlot(slot), expected[slot][0] == 1) << slot;
    }
    // Slots out of range, past the end or below zero, give an empty optional, not a distortion.
    EXPECT_FALSE(grid.distortionAt(13));
    EXPECT_FALSE(grid.distortionAt(-1));
    // distortionSlotsOnPage returns slot numbers, not distortion indices: page 2 holds slots 8–11,
    // which are distortions 4–7.
    EXPECT_EQ(grid.distortionSlotsOnPage(2), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(grid.distortionSlotsOnPage(3), (std::vector<int>{12}));
    EXPECT_TRUE(grid.distortionSlotsOnPage(1).empty());
}

TEST(BoothGridLayoutTest, FewerThanFourDistortionsLeaveTheirSlotsEmpty)
{
    const BoothGridLayout grid(2);
    // In both grids the slot count is the distortion count plus four: 9 gives 13, and 2 gives 6.
    EXPECT_EQ(grid.slotCount(), 6);
    EXPECT_EQ(grid.pageCount(), 2);
    EXPECT_EQ(grid.distortionSlotsOnPage(0), (std::vector<int>{0, 1}));
    EXPECT_FALSE(grid.distortionAt(2));
    EXPECT_FALSE(grid.distortionAt(3));
    const BoothGridLayout none(0);
    // With no distortions there is still one page, and it holds no distortion slots.
    EXPECT_EQ(none.pageCount(), 1);
    EXPECT_TRUE(none.distortionSlotsOnPage(0).empty());
}

TEST(BoothGridLayoutTest, TheVisiblePageIsTheNearestAndStaysInsideTheGrid)
{
    const BoothGridLayout grid(9);
    const double w = 390;
    // visiblePage rounds offset / width to the nearest page and keeps it from 0 to pageCount − 1.
    // So 0.49 gives 0, 0.5 gives 1, 2.6 gives 3, 9 is held at 3 and −1 at 0.
    const std::pair<double, int> cases[] = {
        {0, 0}, {0.49 * w, 0}, {0.5 * w, 1}, {w, 1}, {2 * w, 2}, {2.6 * w, 3}, {9 * w, 3}, {-w, 0},
    };
    for (const auto& [offset, page] : cases)
        EXPECT_EQ(grid.visiblePage(offset, w), page) << offset;
    // A zero page width gives page 0 instead of dividing by zero.
    EXPECT_EQ(grid.visiblePage(100, 0), 0);
}

TEST(BoothGridLayoutTest, CellsSitTwoByTwoOnTheirPageAndPreviewsOverlapTheirEdges)
{
    const QSizeF view(390, 600);
    // 175 = (390 − 2 × 15 − 10) / 2: two cells with a 10-point gap inside 15-point side margins.
    // Rows step by 270 + 10 = 280.
    EXPECT_EQ(BoothGridLayout::cellSize(view), QSizeF(175, 270));
    EXPECT_EQ(BoothGridLayout::cellFrame(0, view), QRectF(15, 10, 175, 270));
    // Cell 3 is column 1 and row 1, so it moves one step of 175 + 10 = 185 across and 280 down.
    // Cell 11 adds two page widths, 2 × 390.
    EXPECT_EQ(BoothGridLayout::cellFrame(3, view), QRectF(15 + 185, 10 + 280, 175, 270));
    EXPECT_EQ(BoothGridLayout::cellFrame(11, view), QRectF(2 * 390 + 15 + 185, 290, 175, 270));
    // The promotion frame covers the whole view, moved one page across plus the 15-point margin.
    EXPECT_EQ(BoothGridLayout::promotionFrame(view), QRectF(390 + 15, 10, 390, 600));
    // The preview is one point larger than the cell each way, so it overlaps the cell's edges.
    EXPECT_EQ(BoothGridLayout::previewFrame(QSizeF(175, 270)), QRectF(0, 0, 176, 271));
}

TEST(BoothGridLayoutTest, AWideViewHoldsItsCellsInOneRowSoTheyStayUpright)
{
    const QSizeF view(1280, 640);
    ASSERT_TRUE(BoothGridLayout::inOneRow(view));
    EXPECT_FALSE(BoothGridLayout::inOneRow(QSizeF(390, 600)));
    // Neither the phone view nor the taller 820 × 1000 view qualifies; only the wide 1280 × 640
    // one does.
    EXPECT_FALSE(BoothGridLayout::inOneRow(QSizeF(820, 1000)));
    const QSizeF cell = BoothGridLayout::cellSize(view);
    // 305 = (1280 − 2 × 15 − 3 × 10) / 4: four cells with three gaps, which step by 305 + 10 =
    // 315.
    EXPECT_EQ(cell, QSizeF(305, 590));
    EXPECT_EQ(BoothGridLayout::cellFrame(0, view), QRectF(15, 10, 305, 590));
    EXPECT_EQ(BoothGridLayout::cellFrame(3, view), QRectF(15 + 3 * 315, 10, 305, 590));
    // The last cell ends 15 points inside its page, as on the phone.
    EXPECT_EQ(BoothGridLayout::cellFrame(11, view).right(), 3 * 1280 - 15);
}

TEST(BoothModesTest, EachModeShowsItsFixedSetOfViews)
{
    const BoothVisibility camera = boothVisibility(BoothMode::Camera);
    const BoothVisibility taken = boothVisibility(BoothMode::Taken);
    const BoothVisibility library = boothVisibility(BoothMode::Library);
    // Camera and taken mode are exact opposites, apart from the grid panel.
    const std::pair<bool BoothVisibility::*, const char*> views[] = {
        {&BoothVisibility::btnCross, "btnCross"},           {&BoothVisibility::btnFlash, "btnFlash"},
        {&BoothVisibility::btnFlipCamera, "btnFlipCamera"}, {&BoothVisibility::viewTopGridView, "viewTopGridView"},
        {&BoothVisibility::viewBottom, "viewBottom"},       {&BoothVisibility::cameraFilterView, "cameraFilterView"},
        {&BoothVisibility::imgFinal, "imgFinal"},           {&BoothVisibility::viewSave, "viewSave"},
        {&BoothVisibility::btnCamera, "btnCamera"},
    };
    for (const auto& [view, name] : views)
        EXPECT_NE(camera.*view, taken.*view) << name;
    EXPECT_TRUE(camera.cameraFilterView && camera.btnCamera && !camera.imgFinal);
    // viewGrid is off in all three modes. It is the panel left out of the opposites check.
    EXPECT_FALSE(camera.viewGrid || taken.viewGrid || library.viewGrid);
    // collectionType is 0 for camera and library modes and 1 for taken mode.
    EXPECT_EQ(camera.collectionType, 0);
    EXPECT_EQ(taken.collectionType, 1);
    // The library photo: discard, the photo, the shutter; no camera controls.
    EXPECT_TRUE(library.btnCross && library.imgFinal && library.btnCamera);
    EXPECT_FALSE(library.btnFlash || library.btnFlipCamera || library.viewTopGridView || library.viewBottom ||
                 library.cameraFilterView || library.viewSave);
    EXPECT_EQ(library.collectionType, 0);
}
