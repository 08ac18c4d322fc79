// The burst's 2 × 2 sheet: where the four pictures go and what surrounds them.
#include <gtest/gtest.h>

#include "capture/recording/BurstSheet.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

std::vector<EffectImage> fourColours(QSize size)
{
    // The pictures are red, green, blue and black in that order, and the tests expect each colour
    // in its own cell.
    std::vector<EffectImage> pictures;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::black)})
        pictures.emplace_back(test::solidImage(size.width(), size.height(), colour));
    return pictures;
}

} // namespace

TEST(BurstSheet, FourPicturesInTheOrderTakenOnAWhiteCard)
{
    const auto sheet = composeBurstSheet(fourColours({400, 300}));
    ASSERT_TRUE(sheet) << sheet.error().toStdString();
    const BurstSheetLayout layout = BurstSheetLayout::forPicture({400, 300});
    // The 3 % margin comes from the shorter side, 300 × 0.03 = 9. The sheet is 2 × 400 + 3 × 9 =
    // 827 wide and 2 × 300 + 27 = 627 high: margins on both outer edges and one between the
    // pictures.
    const int margin = 9; // 3 % of the shorter side
    EXPECT_EQ(sheet->pixelSize(), QSize(2 * 400 + 3 * margin, 2 * 300 + 3 * margin));
    const QImage image = sheet->bitmap();
    const QColor expected[] = {Qt::red, Qt::green, Qt::blue, Qt::black};
    for (int i = 0; i < 4; ++i) {
        const QRect cell = layout.cells[size_t(i)];
        EXPECT_EQ(cell.size(), QSize(400, 300));
        // Both corners and the centre of each cell are checked, so a shifted or cropped picture
        // would show up.
        for (const QPoint p : {cell.topLeft(), cell.bottomRight(), cell.center()})
            EXPECT_EQ(image.pixelColor(p), expected[i]) << "picture " << i;
        // The margin just outside each cell is the card's white.
        EXPECT_EQ(image.pixelColor(cell.topLeft() - QPoint(1, 1)), QColor(Qt::white)) << "picture " << i;
        EXPECT_EQ(image.pixelColor(cell.bottomRight() + QPoint(1, 1)), QColor(Qt::white)) << "picture " << i;
    }
}

TEST(BurstSheet, FullSizeStillsAreScaledToBoundedCellsAndOddOnesFillTheirCell)
{
    const BurstSheetLayout big = BurstSheetLayout::forPicture({4000, 3000});
    // A 4000 × 3000 still is scaled to 1600 × 1200 cells. Its margin is 3 % of 1200, which is 36.
    // QRect::bottomRight is one pixel inside the right and bottom edges, so 36 + 1 = 37 reaches
    // the sheet's corner.
    EXPECT_EQ(big.cells[0].size(), QSize(1600, 1200));
    EXPECT_EQ(big.cells[3].bottomRight() + QPoint(37, 37), QPoint(big.sheetSize.width(), big.sheetSize.height()));

    // A taller picture among wider ones is cut to its cell, not letterboxed.
    auto pictures = fourColours({400, 300});
    // A 100 × 300 picture in a 400 × 300 cell is scaled to fill the cell and cut, so even the
    // cell's corners come out blue.
    pictures[2] = EffectImage(test::solidImage(100, 300, Qt::blue));
    const auto sheet = composeBurstSheet(pictures);
    ASSERT_TRUE(sheet);
    const QRect cell = BurstSheetLayout::forPicture({400, 300}).cells[2];
    for (const QPoint p : {cell.topLeft(), cell.bottomRight()})
        EXPECT_EQ(sheet->bitmap().pixelColor(p), QColor(Qt::blue));
}

TEST(BurstSheet, TakesExactlyFourPictures)
{
    auto three = fourColours({40, 30});
    three.pop_back();
    const auto sheet = composeBurstSheet(three);
    ASSERT_FALSE(sheet);
    // The error names the rule, and the test looks for the word "four" in it.
    EXPECT_TRUE(sheet.error().contains("four")) << sheet.error().toStdString();
    auto withEmpty = fourColours({40, 30});
    // A default-constructed EffectImage in any slot also makes composition fail.
    withEmpty[1] = EffectImage();
    EXPECT_FALSE(composeBurstSheet(withEmpty));
}
