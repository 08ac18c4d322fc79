#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/EffectImage.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::runCli;

class EffectCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        input = dir.filePath("face.png");
        ASSERT_TRUE(test::gradientImage(60, 80).save(input));
    }
    QStringList global() const { return {"--data", dir.filePath("data")}; }
    QTemporaryDir dir;
    QString input;
};

TEST_F(EffectCommands, EffectsJsonListsTheCatalogue)
{
    const auto result = runCli(global() + QStringList{"effects", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
    ASSERT_TRUE(root.value("filters").isArray());
    const QJsonArray distortions = root.value("distortions").toArray();
    ASSERT_FALSE(distortions.isEmpty());
    const QJsonObject first = distortions.first().toObject();
    EXPECT_EQ(first.value("className").toString(), "NormalEffect");
    EXPECT_TRUE(first.contains("id"));
    EXPECT_TRUE(first.contains("name"));
    for (const auto& f : root.value("filters").toArray())
        EXPECT_TRUE(f.toObject().value("config").isBool());
}

TEST_F(EffectCommands, ApplyWritesTheFormatOfTheExtensionUpright)
{
    for (const QString suffix : {"png", "jpg", "ppm"}) {
        const QString out = dir.filePath("out." + suffix);
        const auto result = runCli(global() + QStringList{"apply", "--effect", "NORMAL", input, "-o", out});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        auto written = EffectImage::load(out);
        ASSERT_TRUE(written) << suffix.toStdString();
        EXPECT_EQ(written->pixelSize(), QSize(60, 80));
    }
    const QString png = dir.filePath("out.png");
    EXPECT_EQ(test::maxChannelDifference(QImage(png), QImage(input)), 0);
}

TEST_F(EffectCommands, ApplyErrorsExitWithTheirCodesAndTouchNothing)
{
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        const char* says;
    };
    const QString out = dir.filePath("never.png");
    const Case cases[] = {
        {"unknown effect", {"apply", "--effect", "Normall", input, "-o", out}, 2, "nearest: Normal"},
        {"missing input", {"apply", "--effect", "Normal", dir.filePath("none.png"), "-o", out}, 1, "cannot read"},
        {"not a picture", {"apply", "--effect", "Normal", dir.filePath("bad.png"), "-o", out}, 1, "cannot read"},
        {"unwritable output", {"apply", "--effect", "Normal", input, "-o", dir.filePath("no/such/dir/x.png")}, 1,
         "cannot write"},
        {"unknown format", {"apply", "--effect", "Normal", input, "-o", dir.filePath("x.gif")}, 1, "cannot write"},
        {"output over input", {"apply", "--effect", "Normal", input, "-o", input}, 1, "refusing to write over"},
        {"no output", {"apply", "--effect", "Normal", input}, 2, "-o OUTPUT"},
        {"unknown command", {"frobnicate"}, 2, "unknown command"},
    };
    QFile bad(dir.filePath("bad.png"));
    bad.open(QIODevice::WriteOnly);
    bad.write("definitely not a png");
    bad.close();
    const QByteArray original = [&] {
        QFile f(input);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const auto& c : cases) {
        const auto result = runCli(global() + c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << c.what << ": " << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << c.what << " says one line: " << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    QFile f(input);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), original);
}

TEST_F(EffectCommands, PreviewsWritesEveryEntryAndTheCounts)
{
    const QString folder = dir.filePath("previews");
    const auto result = runCli(global() + QStringList{"previews", "-o", folder});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("COUNT BEFORE: "));
    EXPECT_TRUE(result.err.contains("COUNT AFTER: "));
    const QStringList distortions = QDir(folder + "/distortions").entryList({"*.png"});
    ASSERT_FALSE(distortions.isEmpty());
    EXPECT_TRUE(distortions.first().startsWith("01-"));
    EXPECT_FALSE(QImage(folder + "/distortions/" + distortions.first()).isNull());
}
