/*
 * Checks the library fixture's image store: a picture is saved as a JPEG named by the fixture
 * clock's seconds and a style, repeats in one second are numbered, path characters in a style
 * become underscores, failures give no name, and deletes are logged. Saved bytes are compared with
 * the picture's own encoding, so the store must write exactly those bytes.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/library/LibraryFixture.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {
class ImageFileStoreTest : public test::LibraryFixture {
protected:
    EffectImage picture{test::gradientImage(64, 48)};

    // Hidden files are listed too, so a dot-named file left over from a save would spoil the
    // comparison.
    QStringList documents() const { return QDir(documentsPath()).entryList(QDir::Files | QDir::Hidden); }
};
} // namespace

TEST_F(ImageFileStoreTest, WritesJpegAtQualityNinetyNamedBySecondAndStyle)
{
    const auto name = files.saveImageFile(picture, "Big Mouth");
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "1700000000_Big Mouth.jpg");
    // The stored bytes must equal the picture's own JPEG encoding at quality 0.9, so the store
    // neither re-encodes nor adds anything.
    EXPECT_EQ(readFile(document(*name)), picture.encoded("jpg", 0.9));
    EXPECT_EQ(documents(), QStringList{*name}) << "no temporary file left behind";

    const auto path = files.imageFilePath(*name);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, document(*name));
    const auto loaded = EffectImage::load(*path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixelSize(), QSize(64, 48));

    // Without a style the name is seconds, underscore, ".jpg".
    ++seconds;
    EXPECT_EQ(files.saveImageFile(picture, ""), "1700000001_.jpg");
}

TEST_F(ImageFileStoreTest, SameSecondSameStyleKeepsEveryPicture)
{
    const EffectImage other(test::solidImage(64, 48, Qt::blue));
    EXPECT_EQ(files.saveImageFile(picture, "Pixar"), "1700000000_Pixar.jpg");
    // Each later save that meets an existing name gets _2, then _3, before the extension, and the
    // first file keeps the first picture's bytes.
    EXPECT_EQ(files.saveImageFile(other, "Pixar"), "1700000000_Pixar_2.jpg");
    EXPECT_EQ(files.saveImageFile(other, "Pixar"), "1700000000_Pixar_3.jpg");
    EXPECT_EQ(readFile(document("1700000000_Pixar.jpg")), picture.encoded("jpg", 0.9));
}

TEST_F(ImageFileStoreTest, StyleNamesCannotSteerThePath)
{
    struct Case {
        QString style;
        QString fileName;
    };
    // As the table shows, '/', '\\' and a newline each become '_' and each pair of dots becomes
    // one '_': "../../" gives four underscores and "...." two. A single dot, as in "cron.d", '%'
    // sequences and non-ASCII letters stay as they are.
    const Case cases[] = {
        {"../../evil", "1700000000_____evil.jpg"},
        {"a/b", "1700000000_a_b.jpg"},
        {"..", "1700000000__.jpg"},
        {"/etc/cron.d/x", "1700000000__etc_cron.d_x.jpg"},
        {"x\\..\\y", "1700000000_x___y.jpg"},
        {"line\nbreak", "1700000000_line_break.jpg"},
        {"....", "1700000000___.jpg"},
        {"%1 %2", "1700000000_%1 %2.jpg"},
        {"Café ☕", "1700000000_Café ☕.jpg"},
    };
    for (const auto& c : cases) {
        const auto name = files.saveImageFile(picture, c.style);
        ASSERT_TRUE(name) << c.style.toStdString();
        EXPECT_EQ(*name, c.fileName) << c.style.toStdString();
        EXPECT_TRUE(QFileInfo::exists(document(*name))) << c.style.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{})
        << "nothing written outside the documents folder";

    // A long name still makes a file name the file system takes.
    const auto longName = files.saveImageFile(picture, QString(400, u'é'));
    // 400 'é' take 800 bytes in UTF-8, so the store has to shorten the name to 255 bytes or fewer.
    ASSERT_TRUE(longName);
    EXPECT_LE(longName->toUtf8().size(), 255);
    EXPECT_TRUE(QFileInfo::exists(document(*longName)));
}

TEST_F(ImageFileStoreTest, FailuresGiveNoName)
{
    // Nothing to encode: no name, no line.
    {
        LogCapture log;
        EXPECT_FALSE(files.saveImageFile(EffectImage(), "Pixar"));
        EXPECT_TRUE(log.lines().isEmpty());
    }
    // The documents folder cannot be made: a file stands in its place.
    writeFile(dir.filePath("blocked"), "a file, not a folder");
    // Here the documents path is an existing file, so the folder cannot be made. The error is
    // logged with its prefix, and the file's content must stay as it was.
    const ImageFileStore blocked(dir.filePath("blocked"), clock);
    LogCapture log;
    EXPECT_FALSE(blocked.saveImageFile(picture, "Pixar"));
    EXPECT_TRUE(log.containsPrefix("Error saving image: "));
    EXPECT_EQ(readFile(dir.filePath("blocked")), "a file, not a folder");
}

TEST_F(ImageFileStoreTest, DeleteSaysWhatHappened)
{
    const auto name = files.saveImageFile(picture, "Pixar");
    ASSERT_TRUE(name);
    LogCapture log;
    // Deleting the same name again fails and logs a line that names the error, so exactly two
    // lines appear.
    EXPECT_TRUE(files.deleteImageFile(*name));
    EXPECT_FALSE(files.deleteImageFile(*name));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_EQ(log.lines()[0], "🗑️ Deleted image from disk: " + *name);
    EXPECT_TRUE(log.lines()[1].startsWith("❌ Failed to delete image: "));
    EXPECT_GT(log.lines()[1].size(), QString("❌ Failed to delete image: ").size()) << "the error is named";
}
