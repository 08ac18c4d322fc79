// The desktop photo library: which folder, which files, in which order, and
// the thumbnails of the grid.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "capture/PhotoCreationDate.h"
#include "capture/PicturesLibrary.h"
#include "capture/ThumbnailCache.h"
#include "platform/PreferencesStore.h"
#include "tests/capture/ExifJpeg.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

QImage filled(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The file must be opened before setFileTime can change it. An ASSERT failing here returns only
// from this helper, not from the test.
void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// GURNBOX_PICTURES is cleared before and after each test, so a folder set by one test cannot leak
// into another. Each test gets its own temporary folder.
class PicturesLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { qunsetenv("GURNBOX_PICTURES"); }
    void TearDown() override { qunsetenv("GURNBOX_PICTURES"); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PicturesLibraryTest, EveryImageBelowTheFolderNewestFirstByTheTakenDate)
{
    QDir(dir.path()).mkpath("2024/holiday");
    const QDateTime base(QDate(2025, 6, 1), QTime(12, 0));
    // Taken long ago but copied today: the EXIF date counts, not the file's.
    ASSERT_TRUE(writeJpegWithExif(path("2024/holiday/old.jpg"), filled(40, 30, Qt::red), "2019:03:04 10:11:12"));
    setModified(path("2024/holiday/old.jpg"), base.addDays(10));
    ASSERT_TRUE(filled(40, 30, Qt::green).save(path("newest.png")));
    setModified(path("newest.png"), base.addDays(2));
    ASSERT_TRUE(writeJpegWithExif(path("taken.JPG"), filled(40, 30, Qt::blue), "2025:06:02 08:00:00"));
    setModified(path("taken.JPG"), base.addDays(-100));
    // Same moment: ordered by path.
    ASSERT_TRUE(filled(8, 8, Qt::gray).save(path("b.png")));
    ASSERT_TRUE(filled(8, 8, Qt::gray).save(path("a.png")));
    setModified(path("a.png"), base);
    setModified(path("b.png"), base);
    // A damaged date falls back to the file's time.
    ASSERT_TRUE(writeJpegWithExif(path("zeroed.jpg"), filled(8, 8, Qt::black), "0000:00:00 00:00:00"));
    setModified(path("zeroed.jpg"), base.addDays(-1));
    QFile notes(path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    QStringList order;
    for (const auto& asset : PicturesLibrary::fetchAssets(dir.path()))
        order << QDir(dir.path()).relativeFilePath(asset.path);
    // The subfolder picture is included and notes.txt is not.
    EXPECT_EQ(order, (QStringList{"newest.png", "taken.JPG", "a.png", "b.png", "zeroed.jpg", "2024/holiday/old.jpg"}));
    EXPECT_EQ(photoCreationDate(path("2024/holiday/old.jpg")), QDateTime(QDate(2019, 3, 4), QTime(10, 11, 12)));
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(PicturesLibrary::fetchAssets(path("missing")).empty());
}

TEST_F(PicturesLibraryTest, TheChosenFolderWinsOverTheSettingWhichWinsOverPictures)
{
    PreferencesStore preferences(path("preferences.json"));
    PicturesLibrary library(preferences);
    // With neither the variable nor a saved choice, the library still names a folder.
    EXPECT_FALSE(library.folder().isEmpty());

    qputenv("GURNBOX_PICTURES", path("missing").toUtf8());
    EXPECT_EQ(library.folder(), path("missing"));
    EXPECT_FALSE(library.isAuthorized()) << "a missing folder is access not granted";

    QDir(dir.path()).mkpath("mine");
    // chooseFolder refuses a folder that does not exist and keeps the previous one.
    EXPECT_FALSE(library.chooseFolder(path("gone")));
    EXPECT_TRUE(library.chooseFolder(path("mine")));
    EXPECT_EQ(library.folder(), path("mine"));
    EXPECT_TRUE(library.isAuthorized());
    // Kept for the next run.
    PreferencesStore reread(path("preferences.json"));
    // The variable still names the missing folder here, yet the chosen folder saved in
    // preferences.json is what a new library returns.
    EXPECT_EQ(PicturesLibrary(reread).folder(), path("mine"));
}

TEST_F(PicturesLibraryTest, ThumbnailsAreUprightSquaresThatFillTheCell)
{
    // Stored left red, right blue, tagged "rotate 90 degrees clockwise":
    // shown upright the red half is on top.
    QImage halves(1600, 1000, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 0; x < halves.width() / 2; ++x)
            halves.setPixelColor(x, y, Qt::red);
    ASSERT_TRUE(writeJpegWithExif(path("turned.jpg"), halves, std::nullopt, 6));

    // The upright picture is 1000 × 1600. The square thumbnail is cropped to fill 200 × 200, so
    // the red top half covers the upper rows and the blue bottom half the lower ones.
    const QImage thumb = PicturesLibrary::thumbnail(path("turned.jpg"), 200);
    ASSERT_EQ(thumb.size(), QSize(200, 200));
    EXPECT_GT(QColor(thumb.pixel(100, 20)).red(), 200);
    EXPECT_GT(QColor(thumb.pixel(100, 180)).blue(), 200);
    // The full picture keeps its tag for the effects.
    const auto full = PicturesLibrary::fullImage(path("turned.jpg"));
    ASSERT_TRUE(full);
    // The full image keeps the stored 1600 × 1000 pixels with orientation Right; the turn is left
    // to the effects.
    EXPECT_EQ(full->pixelSize(), QSize(1600, 1000));
    EXPECT_EQ(full->orientation(), ImageOrientation::Right);

    QFile broken(path("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    // A file that cannot be decoded gives a null thumbnail and no full image.
    EXPECT_TRUE(PicturesLibrary::thumbnail(path("broken.jpg"), 200).isNull());
    EXPECT_FALSE(PicturesLibrary::fullImage(path("broken.jpg")));
}

TEST_F(PicturesLibraryTest, TheCacheMakesEachThumbnailOnceOffTheMainThread)
{
    ASSERT_TRUE(filled(400, 300, Qt::green).save(path("one.png")));
    ThumbnailCache cache(200);
    QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);
    // The first request returns nothing and starts the work. A second request while the work is
    // running must not start another, so exactly one thumbnailReady is expected, and the 50 ms
    // wait gives a second signal time to show up.
    EXPECT_FALSE(cache.thumbnail(path("one.png")));
    EXPECT_FALSE(cache.thumbnail(path("one.png"))) << "asked again while being made";
    ASSERT_TRUE(ready.wait(5000));
    QTest::qWait(50);
    EXPECT_EQ(ready.count(), 1);
    const auto made = cache.thumbnail(path("one.png"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->size(), QSize(200, 200));
}
