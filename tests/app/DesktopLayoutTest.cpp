// The layouts on a desktop window of any size: the photo grid keeps its
// cells' shape and gains columns as the window widens.
#include <QDir>

#include "app/NavigationController.h"
#include "app/screens/PhotosVC.h"
#include "tests/app/EndToEndFixture.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::testing;

using DesktopLayoutTest = EndToEndFixture;

TEST_F(DesktopLayoutTest, ThePhotoGridKeepsItsCellShapeFromAPhoneToAFullHdWindow)
{
    QDir(dir.path()).mkpath("Photos");
    ASSERT_TRUE(test::gradientImage(300, 400).save(dir.filePath("Photos/face.png")));
    qputenv("GURNBOX_PICTURES", dir.filePath("Photos").toUtf8());
    preferences->setBool("isOnBoardingScreenAppeared", true);
    ASSERT_NO_FATAL_FAILURE(start());
    AppDelegate& app = host->app();
    auto* photos = new PhotosVC(app);
    photos->selectedEffect = app.styleCatalog().findItem("Big Mouth").item;
    qobject_cast<NavigationController*>(host->appWindow().rootViewController())->pushViewController(photos, false);
    QQuickItem* grid = waitForName("collFaces");
    ASSERT_NE(grid, nullptr);

    const struct {
        int windowWidth;
        int columns;
    } cases[] = {{390, 3}, {800, 6}, {1920, 15}};
    const double phoneShape = 112.0 / 150.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowWidth);
        host->window()->resize(c.windowWidth, 844);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->width() == c.windowWidth - 32 + 10; }, 3000));
        // Cells are drawn 10 points smaller than their slots (the gaps).
        const double cellWidth = grid->property("cellWidth").toDouble() - 10;
        const double cellHeight = grid->property("cellHeight").toDouble() - 10;
        EXPECT_NEAR(cellWidth / cellHeight, phoneShape, 0.01);
        EXPECT_EQ(int(grid->width() / grid->property("cellWidth").toDouble()), c.columns);
    }
    qunsetenv("GURNBOX_PICTURES");
}
