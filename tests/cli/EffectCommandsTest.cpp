/*
 * Runs the gurnbox command-line program through test::runCli and checks what effects, apply,
 * previews, sheet, quota, help and version print, write and exit with. Each test gets a fresh
 * 60x80 gradient input from the fixture, and global() adds --data so anything the commands keep
 * stays in the temporary folder. Results are checked by reading files back, parsing JSON from
 * standard output, and matching standard-error text and exit codes: 2 marks a usage error and 1 a
 * failure at run time. Some tests steer the child through its environment: font configuration, EGL
 * platform and logging rules.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "platform/EffectImage.h"
#include "platform/Version.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::runCli;

class EffectCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QTemporaryDir can fail to create its folder; every path below depends on it.
        ASSERT_TRUE(dir.isValid());
        input = dir.filePath("face.png");
        ASSERT_TRUE(test::gradientImage(60, 80).save(input));
    }
    // Comes first on each command line, so data such as the library goes under the temporary
    // folder and never touches the user's own.
    QStringList global() const { return {"--data", dir.filePath("data")}; }
    QTemporaryDir dir;
    QString input;
};

TEST_F(EffectCommands, EffectsJsonGivesEveryEntryTheSameKeys)
{
    // The --json listing gives "filters" and "distortions" arrays; both must be non-empty, and
    // NormalEffect must head the distortions.
    const auto result = runCli(global() + QStringList{"effects", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
    const QJsonArray filters = root.value("filters").toArray();
    const QJsonArray distortions = root.value("distortions").toArray();
    ASSERT_FALSE(filters.isEmpty());
    ASSERT_FALSE(distortions.isEmpty());
    EXPECT_EQ(distortions.first().toObject().value("className").toString(), "NormalEffect");
    // QJsonObject::keys() returns keys sorted, so this alphabetical list must match exactly, and
    // any missing or extra key fails.
    const QStringList keys{"className", "config", "followsFaces", "id", "name", "parameters"};
    int configured = 0;
    for (const auto& f : filters) {
        const QJsonObject entry = f.toObject();
        EXPECT_EQ(entry.keys(), keys);
        // A filter is built from its configuration or from its class.
        EXPECT_NE(entry.value("config").isObject(), entry.value("className").isString())
            << entry.value("name").toString().toStdString();
        // A bool adds 0 or 1, so this counts the configured filters.
        configured += entry.value("config").isObject();
        // A configured filter has no class of its own to set anything on.
        if (entry.value("config").isObject()) {
            EXPECT_EQ(entry.value("parameters").toArray(), QJsonArray());
        }
    }
    EXPECT_GT(configured, 0);
    for (const auto& d : distortions) {
        const QJsonObject entry = d.toObject();
        EXPECT_EQ(entry.keys(), keys);
        EXPECT_TRUE(entry.value("config").isNull());
        EXPECT_TRUE(entry.value("className").isString());
    }
    // Fitted to faces: the distortions with a point to move, never a filter.
    auto follows = [&](const QString& name) {
        for (const QJsonArray& list : {filters, distortions})
            for (const auto& e : list)
                if (e.toObject().value("name").toString() == name)
                    return e.toObject().value("followsFaces").toBool();
        ADD_FAILURE() << name.toStdString() << " not listed";
        return false;
    };
    EXPECT_TRUE(follows("Bug Eyes"));
    EXPECT_TRUE(follows("Bobble Head"));
    EXPECT_FALSE(follows("Mirror"));
    EXPECT_FALSE(follows("Noir"));
    const auto text = runCli(global() + QStringList{"effects"});
    // The text listing gives the display name, spaces and the class name, and adds "(fixed
    // position)" only to effects that do not follow faces.
    EXPECT_TRUE(text.out.contains(QRegularExpression("Mirror +LFFMirrorEffect \\(fixed position\\)\n")));
    EXPECT_TRUE(text.out.contains(QRegularExpression("Bug Eyes +LFFBugEyedEffect\n")));
}

TEST_F(EffectCommands, EffectsJsonDescribesEachEntrysParameters)
{
    const auto result = runCli(global() + QStringList{"effects", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
    // Finds an entry by class name in the named list and returns its parameters, failing the test
    // if the class is not listed.
    auto parametersOf = [&](const char* list, const char* className) {
        for (const auto& e : root.value(list).toArray())
            if (e.toObject().value("className").toString() == className)
                return e.toObject().value("parameters").toArray();
        ADD_FAILURE() << className << " not listed";
        return QJsonArray();
    };
    // Returns the parameter with that name, or an empty object, whose values then fail the checks
    // that follow.
    auto named = [](const QJsonArray& parameters, const char* name) {
        for (const auto& p : parameters)
            if (p.toObject().value("name").toString() == name)
                return p.toObject();
        return QJsonObject();
    };

    const QJsonArray swirl = parametersOf("distortions", "LFFSwirlEffect");
    EXPECT_EQ(swirl.size(), 3);
    const QJsonObject radius = named(swirl, "radius");
    // Sorted keys again: every number parameter carries exactly these six.
    EXPECT_EQ(radius.keys(), (QStringList{"about", "default", "kind", "max", "min", "name"}));
    EXPECT_EQ(radius.value("kind").toString(), "number");
    EXPECT_EQ(radius.value("default").toDouble(), 0.5);
    // The default must lie within the range: min below 0.5, and max at or above it.
    EXPECT_LT(radius.value("min").toDouble(), 0.5);
    EXPECT_GE(radius.value("max").toDouble(), 0.5);
    EXPECT_FALSE(radius.value("about").toString().isEmpty());
    // Points are [x, y], their range the picture unless the effect needs less.
    const QJsonObject center = named(swirl, "center");
    EXPECT_EQ(center.value("kind").toString(), "point");
    EXPECT_EQ(center.value("default").toArray(), (QJsonArray{0.5, 0.5}));
    EXPECT_EQ(center.value("min").toArray(), (QJsonArray{0.0, 0.0}));
    EXPECT_EQ(center.value("max").toArray(), (QJsonArray{1.0, 1.0}));
    // A value that follows the picture until set has no default.
    const QJsonObject texel = named(parametersOf("distortions", "LFFSmoothToonEffect"), "texelWidth");
    EXPECT_TRUE(texel.value("default").isNull());
    EXPECT_TRUE(texel.value("min").isDouble());

    // Entries with nothing to set give an empty array, not a missing key.
    EXPECT_EQ(parametersOf("distortions", "NormalEffect"), QJsonArray());
    EXPECT_EQ(parametersOf("filters", "Filter01"), QJsonArray());
}

TEST_F(EffectCommands, ApplyWritesTheFormatOfTheExtensionUpright)
{
    for (const QString suffix : {"png", "jpg", "bmp", "ppm"}) {
        const QString out = dir.filePath("out." + suffix);
        // The effect is named in capitals here and as Normal below, and both must resolve. Each
        // extension writes a file that reads back at the input's 60x80.
        const auto result = runCli(global() + QStringList{"apply", "--effect", "NORMAL", input, "-o", out});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        auto written = EffectImage::load(out);
        ASSERT_TRUE(written) << suffix.toStdString();
        EXPECT_EQ(written->pixelSize(), QSize(60, 80));
    }
    const QString png = dir.filePath("out.png");
    // Normal leaves the pixels alone and PNG is lossless, so the output equals the input exactly.
    EXPECT_EQ(test::maxChannelDifference(QImage(png), QImage(input)), 0);
    // A lossless format without alpha reads back in as an input, pixel for pixel.
    const QString bmp = dir.filePath("out.bmp");
    const auto again =
        runCli(global() + QStringList{"apply", "--effect", "Normal", bmp, "-o", dir.filePath("again.png")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(test::maxChannelDifference(QImage(dir.filePath("again.png")), QImage(input)), 0);
}

// Every case must exit with its code, say its phrase, and say it on exactly one line. Afterwards
// the output was never created and the input's bytes are unchanged.
TEST_F(EffectCommands, ApplyErrorsExitWithTheirCodesAndTouchNothing)
{
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        const char* says;
    };
    const QString out = dir.filePath("never.png");
    // Covers bad effects, inputs and outputs, writing over the input (directly or through a link
    // either way, or through a linked folder), an output folder checked before the missing input
    // is read, mistyped commands, and options missing their values.
    const Case cases[] = {
        {"unknown effect", {"apply", "--effect", "Normall", input, "-o", out}, 2, "nearest: Normal"},
        {"missing input", {"apply", "--effect", "Normal", dir.filePath("none.png"), "-o", out}, 1, "cannot read"},
        {"not a picture", {"apply", "--effect", "Normal", dir.filePath("bad.png"), "-o", out}, 1, "cannot read"},
        {"unwritable output",
         {"apply", "--effect", "Normal", input, "-o", dir.filePath("no/such/dir/x.png")},
         1,
         "cannot write"},
        {"unknown format", {"apply", "--effect", "Normal", input, "-o", dir.filePath("x.gif")}, 1, "cannot write"},
        {"output over input", {"apply", "--effect", "Normal", input, "-o", input}, 1, "refusing to write over"},
        // Symbolic links lead to the input just as well.
        {"output is a link to the input",
         {"apply", "--effect", "Normal", input, "-o", dir.filePath("link.png")},
         1,
         "refusing to write over"},
        {"output folder is a link to the input's folder",
         {"apply", "--effect", "Normal", input, "-o", dir.filePath("same-folder/face.png")},
         1,
         "refusing to write over"},
        {"input is a link to the output",
         {"apply", "--effect", "Normal", dir.filePath("input-link.png"), "-o", input},
         1,
         "refusing to write over"},
        {"output folder missing, checked before the work",
         {"apply", "--effect", "Normal", dir.filePath("none.png"), "-o", dir.filePath("no/such/dir/x.png")},
         1,
         "does not exist"},
        {"no output", {"apply", "--effect", "Normal", input}, 2, "-o OUTPUT"},
        {"unknown command", {"frobnicate"}, 2, "unknown command \"frobnicate\" (commands: "},
        {"mistyped command", {"aply"}, 2, "did you mean apply?"},
        {"display name before class name",
         {"apply", "--effect", "fisheye", input, "-o", out},
         2,
         "nearest: Fish Eye, "},
        {"option without its value", {"apply", input, "-o", out, "--effect"}, 2, "apply: --effect needs a name"},
        {"output without its value", {"apply", "--effect", "Normal", input, "-o"}, 2, "apply: -o needs a file"},
        {"global option without its value", {"--data"}, 2, "--data needs a folder"},
        {"empty global option", {"--resources="}, 2, "--resources needs a folder"},
    };
    // bad.png and the links are made after the cases are written down; the cases hold only paths,
    // so everything just has to exist before the loop.
    QFile bad(dir.filePath("bad.png"));
    bad.open(QIODevice::WriteOnly);
    bad.write("definitely not a png");
    bad.close();
    // link.png points at the input; same-folder points at the temporary folder, so
    // same-folder/face.png is the input; input-link.png points at the input and is read while the
    // input is the output.
    ASSERT_TRUE(QFile::link(input, dir.filePath("link.png")));
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("same-folder")));
    ASSERT_TRUE(QFile::link(input, dir.filePath("input-link.png")));
    // The input's bytes are kept so that the end of the test can show no case wrote into it.
    const QByteArray original = [&] {
        QFile f(input);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const auto& c : cases) {
        const auto result = runCli(global() + c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << c.what << ": " << result.err.toStdString();
        // Counting newlines in standard error holds each failure to a single line.
        EXPECT_EQ(result.err.count('\n'), 1) << c.what << " says one line: " << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    QFile f(input);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), original);
}

// With --verbose, previews writes its log lines by category. It writes one numbered PNG per
// distortion under distortions/, and shows no progress when standard error is not a terminal.
TEST_F(EffectCommands, PreviewsWritesEveryEntryAndTheCounts)
{
    const QString folder = dir.filePath("previews");
    const auto result = runCli(global() + QStringList{"previews", "-o", folder, "--verbose"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("gurnbox.effects: COUNT BEFORE: "));
    EXPECT_TRUE(result.err.contains("gurnbox.effects: COUNT AFTER: "));
    // Not a terminal: no progress.
    EXPECT_FALSE(result.err.contains("previews: distortion")) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains('\r'));
    const QStringList distortions = QDir(folder + "/distortions").entryList({"*.png"});
    ASSERT_FALSE(distortions.isEmpty());
    // File names are numbered, starting at 01-.
    EXPECT_TRUE(distortions.first().startsWith("01-"));
    EXPECT_FALSE(QImage(folder + "/distortions/" + distortions.first()).isNull());
}

// Only a command that draws text reads the font configuration. Fontconfig
// writes its cache for the configured font folder into the configured cache
// folder the first time anything asks it for fonts: the folder stays empty
// through the text-free commands and fills when the contact sheet draws the
// effects' names.
TEST_F(EffectCommands, OnlyTheContactSheetReadsTheFontConfiguration)
{
    // The cache folder is named in the configuration but not created here; the checks below rely
    // on it holding nothing until fontconfig writes there.
    const QString cache = dir.filePath("font-cache");
    QFile config(dir.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The configuration uses the source tree's resources/fonts folder and sends the cache to the
    // test's folder.
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig><dir>%1/resources/fonts</dir><cachedir>%2</cachedir></fontconfig>\n")
                     .arg(GURNBOX_SOURCE_DIR, cache)
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FONTCONFIG_FILE makes fontconfig in the child read this configuration instead of the
    // system's.
    environment.insert("FONTCONFIG_FILE", config.fileName());

    const QStringList textFree[] = {
        {"effects"},
        {"styles"},
        {"quota"},
        {"library"},
        {"reminder", "status"},
        {"apply", "--effect", "Swirl", input, "-o", dir.filePath("swirl.jpg")},
    };
    for (const QStringList& command : textFree) {
        const auto result = runCli(global() + command, environment);
        EXPECT_EQ(result.exitCode, 0) << command.join(' ').toStdString() << ": " << result.err.toStdString();
        // The check runs after each command, so a failure names the first command that read the
        // font configuration.
        EXPECT_TRUE(QDir(cache).isEmpty()) << command.join(' ').toStdString() << " read the font configuration";
    }

    const QString sheet = dir.filePath("effects.png");
    const auto drawn = runCli(global() + QStringList{"sheet", "-o", sheet}, environment);
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    EXPECT_FALSE(QDir(cache).isEmpty()) << "the sheet's names are drawn with fonts";
    // The sheet's path comes last, whole, after the counts.
    const QStringList lines = drawn.out.trimmed().split('\n');
    EXPECT_TRUE(lines.last().startsWith("wrote ")) << drawn.out.toStdString();
    // The line ends with the count of colour filters and then the sheet's full path.
    EXPECT_TRUE(lines.last().endsWith(" colour filters) to " + sheet)) << drawn.out.toStdString();
    EXPECT_FALSE(drawn.out.contains("no picture")) << drawn.out.toStdString();
    // A sheet wider than 1000 pixels shows the effects were actually laid out.
    EXPECT_GT(QImageReader(sheet).size().width(), 1000);

    // A sheet that could not be written is refused before any work.
    const auto refused = runCli(global() + QStringList{"sheet", "-o", dir.filePath("effects.txt")});
    // A .txt name is refused with exit 1, and the message names the extensions the sheet can be
    // written as.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(".bmp or .ppm file name")) << refused.err.toStdString();
}

TEST_F(EffectCommands, HelpVersionAndUsageNameTheCommand)
{
    const auto longHelp = runCli({"--help"});
    const auto shortHelp = runCli({"-h"});
    ASSERT_EQ(longHelp.exitCode, 0);
    EXPECT_EQ(shortHelp.exitCode, 0);
    // -h and --help must print the same text.
    EXPECT_EQ(shortHelp.out, longHelp.out);
    EXPECT_TRUE(longHelp.out.contains("--verbose"));

    const auto version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version line is the program name and kVersion, ending in one newline.
    EXPECT_EQ(version.out, QStringLiteral("gurnbox %1\n").arg(kVersion));

    struct Case {
        QStringList args;
        const char* usage;
    };
    const Case cases[] = {
        {{"apply", "-h"}, "Usage: gurnbox apply [options] INPUT -o OUTPUT\n"},
        {{"previews", "--help"}, "Usage: gurnbox previews [options] -o DIR\n"},
        {{"effects", "--help"}, "Usage: gurnbox effects [options]\n"},
        {{"library", "delete", "--help"}, "Usage: gurnbox library delete [options] PICTURE\n"},
    };
    for (const auto& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.exitCode, 0) << c.usage;
        EXPECT_TRUE(result.out.startsWith(c.usage)) << result.out.toStdString();
        // Usage says "gurnbox", never the path the binary was started from, which runCli takes
        // from GURNBOX_CLI.
        EXPECT_FALSE(result.out.contains(GURNBOX_CLI)) << "names the binary's path";
    }
}

// With no GL context nothing can run: the command says why, exits 1, and
// neither writes nor keeps the unchanged photo.
TEST_F(EffectCommands, EffectsThatCannotRunReportNoImage)
{
    QProcessEnvironment noGl = QProcessEnvironment::systemEnvironment();
    // A made-up EGL platform leaves the child with no EGL display and so no GL context.
    noGl.insert("GURNBOX_EGL_PLATFORM", "bogus");
    const QString out = dir.filePath("out.png");
    // Shader, mesh and style runs each ask --save to keep the result, and previews asks for a
    // folder; none of them may produce anything.
    const QStringList runs[] = {
        {"apply", "--effect", "Swirl", "--save", input, "-o", out},
        {"apply", "--effect", "Puppy Face", "--save", input, "-o", out},
        {"apply", "--style", "Noir", "--save", input, "-o", out},
        {"previews", "-o", dir.filePath("previews")},
    };
    for (const auto& args : runs) {
        const auto result = runCli(global() + args, noGl);
        EXPECT_EQ(result.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("no GL context (no EGL display)")) << result.err.toStdString();
        EXPECT_FALSE(result.out.contains("wrote")) << result.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    // previews must not even create its folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("previews")));
    // The library stays empty, so --save kept nothing.
    const auto library = runCli(global() + QStringList{"library", "--json"});
    EXPECT_TRUE(QJsonDocument::fromJson(library.out.toUtf8()).object().value("sections").toArray().isEmpty())
        << library.out.toStdString();
}

TEST_F(EffectCommands, ConsoleLinesOnlyWithVerboseAndByCategory)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these two variables keeps the outer environment from changing what quota prints or
    // logs.
    environment.remove("QT_LOGGING_RULES");
    environment.remove("GURNBOX_DOCSTORE");
    const auto quiet = runCli(global() + QStringList{"quota"}, environment);
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    // Without --verbose, standard error stays empty.
    EXPECT_EQ(quiet.err, QString());
    EXPECT_TRUE(quiet.out.contains("credits:"));

    // --verbose works before the command here and after it below.
    const auto verbose = runCli(global() + QStringList{"--verbose", "quota"}, environment);
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_TRUE(verbose.err.contains("gurnbox.quota: Device ID: ")) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.contains("gurnbox.quota: ✅ Existing user found")) << verbose.err.toStdString();

    // This rule turns off info messages in the gurnbox.quota category, which then stay silent even
    // with --verbose.
    environment.insert("QT_LOGGING_RULES", "gurnbox.quota.info=false");
    const auto silenced = runCli(global() + QStringList{"quota", "--verbose"}, environment);
    EXPECT_EQ(silenced.exitCode, 0);
    EXPECT_FALSE(silenced.err.contains("gurnbox.quota")) << silenced.err.toStdString();
}

// PNG, WebP and TIFF in and out, transparency kept; - for the standard streams.
TEST_F(EffectCommands, PicturesInEveryFormatAndThroughTheStandardStreams)
{
    // The left half is given alpha y * 3, from 0 at the top to 237 on the last row. The right half
    // keeps the gradient fully opaque.
    QImage translucent = test::gradientImage(60, 80).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y)
        for (int x = 0; x < translucent.width(); ++x)
            if (x < 30)
                translucent.setPixelColor(x, y, QColor(200, 40, 90, y * 3));
    const QString png = dir.filePath("translucent.png");
    ASSERT_TRUE(translucent.save(png));
    // Returns the largest alpha difference over the 60x80 picture; the formats may lose at most 2.
    auto alphaDifference = [&](const QImage& written) {
        int worst = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 60; ++x)
                worst = std::max(worst, std::abs(qAlpha(written.pixel(x, y)) - qAlpha(translucent.pixel(x, y))));
        return worst;
    };
    for (const QString suffix : {"png", "webp", "tif", "tiff"}) {
        const QString out = dir.filePath("out." + suffix);
        const auto result = runCli(global() + QStringList{"apply", "--effect", "Normal", png, "-o", out});
        ASSERT_EQ(result.exitCode, 0) << suffix.toStdString() << ": " << result.err.toStdString();
        const QImage written(out);
        ASSERT_EQ(written.size(), QSize(60, 80)) << suffix.toStdString();
        EXPECT_TRUE(written.hasAlphaChannel()) << suffix.toStdString();
        EXPECT_LE(alphaDifference(written), 2) << suffix.toStdString();
        // ... and each reads back in as an input.
        const auto again =
            runCli(global() + QStringList{"apply", "--effect", "Normal", out, "-o", dir.filePath("again.png")});
        EXPECT_EQ(again.exitCode, 0) << suffix.toStdString() << ": " << again.err.toStdString();
    }

    QFile source(png);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // "-" stands for standard input and for standard output; the PNG's bytes go to runCli as its
    // last argument to feed standard input.
    const auto piped = runCli(global() + QStringList{"apply", "--effect", "Normal", "--save", "-", "-o", "-"},
                              QProcessEnvironment::systemEnvironment(), 120000, source.readAll());
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    // The result on standard output must decode as PNG, so nothing else may be mixed into that
    // stream.
    const QImage fromStdout = QImage::fromData(piped.outBytes, "PNG");
    ASSERT_EQ(fromStdout.size(), QSize(60, 80));
    EXPECT_LE(alphaDifference(fromStdout), 2);
    // What the command says goes to standard error, never into the picture.
    EXPECT_TRUE(piped.err.contains("saved ")) << piped.err.toStdString();
}

// Progress shows on a terminal, on one line redrawn in place.
TEST_F(EffectCommands, PreviewsCountOnATerminal)
{
    // runCliOnTerminal runs the command on a terminal, so progress is shown.
    const auto result = test::runCliOnTerminal(global() + QStringList{"previews", "-o", dir.filePath("previews")});
    ASSERT_EQ(result.exitCode, 0) << result.out.toStdString();
    // Each progress line starts with \r, so it is redrawn over the one before.
    EXPECT_TRUE(result.out.contains("\rpreviews: distortion 1 of ")) << result.out.left(400).toStdString();
    EXPECT_TRUE(result.out.contains("\rpreviews: colour filter 1 of "));
    EXPECT_TRUE(result.out.contains("wrote ")) << "the result line follows the cleared progress";
}

TEST_F(EffectCommands, PhotosUpToTheGpuLimitAreProcessedLargerOnesRefused)
{
    // 48 megapixels: past Qt's default decode limit of 128 MB.
    const QString big = dir.filePath("big.jpg");
    // 8000x6000 is 48,000,000 pixels; at 4 bytes each in RGB32 that is 192,000,000 bytes decoded.
    QImage photo(8000, 6000, QImage::Format_RGB32);
    photo.fill(QColor(200, 120, 80));
    ASSERT_TRUE(photo.save(big, "JPG", 80));
    const QString out = dir.filePath("big-out.jpg");
    auto result = runCli(global() + QStringList{"apply", "--effect", "Swirl", big, "-o", out});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The output keeps the full 8000x6000, so the photo was not scaled down to get through.
    EXPECT_EQ(QImageReader(out).size(), QSize(8000, 6000));

    // One pixel wider than any GPU here takes: refused, naming both sizes.
    const QString wide = dir.filePath("wide.png");
    // 70000x1 in Grayscale8 is small on disk, but its width alone is over the limit.
    ASSERT_TRUE(QImage(70000, 1, QImage::Format_Grayscale8).save(wide));
    result = runCli(global() + QStringList{"apply", "--effect", "Normal", wide, "-o", dir.filePath("wide-out.png")});
    EXPECT_EQ(result.exitCode, 1);
    // The refusal names the picture's size and the limit it passed.
    EXPECT_TRUE(result.err.contains("70000x1 pixels")) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("limit of")) << result.err.toStdString();
}

// What apply takes in: a whole raster picture, by its content, of a size its
// output format can hold, and no endless stream.
TEST_F(EffectCommands, ApplyReadsOnlyWholeRasterPicturesThatFitTheOutput)
{
    const QString out = dir.filePath("never.png");
    QFile svg(dir.filePath("vector.jpg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    // An SVG saved under a .jpg name that pulls in the real input through a file link. apply must
    // recognise it by its content and refuse it, not render it.
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="60" )"
              R"(height="80"><image xlink:href="file://)" +
              input.toUtf8() + R"(" width="60" height="80"/></svg>)");
    svg.close();
    // 16384 pixels wide, one more than the 16383 the WebP message names, so only the WebP case
    // refuses it.
    ASSERT_TRUE(test::gradientImage(16384, 2).save(dir.filePath("wide.png")));

    struct Case {
        const char* what;
        // The shell command whose output is piped into the program.
        QString feed; // a shell pipeline into standard input, if any
        QStringList args;
        const char* says;
    };
    // GURNBOX_CLI is the binary's path; these cases start it with QProcess directly so that some
    // can be fed through a shell pipeline.
    const QString cli = QStringLiteral(GURNBOX_CLI);
    const Case cases[] = {
        {"endless zeros on standard input",
         "head -c 3000000000 /dev/zero",
         {"apply", "--effect", "Normal", "-", "-o", out},
         "cannot read the picture on standard input: not a picture in a format this program reads"},
        {"a picture followed by endless bytes",
         "(cat '" + input + "'; head -c 3000000000 /dev/zero)",
         {"apply", "--effect", "Normal", "-", "-o", out},
         "standard input goes on past 17 MB, more than the picture it starts with can take; stopped reading"},
        {"a vector picture named like a photo",
         {},
         {"apply", "--effect", "Normal", svg.fileName(), "-o", out},
         "SVG is a format this program does not read (raster pictures only)"},
        {"wider than WebP holds",
         {},
         {"apply", "--effect", "Normal", dir.filePath("wide.png"), "-o", dir.filePath("x.webp")},
         "a WebP picture holds at most 16383 pixels a side, and the result is 16384x2"},
        // Its size says 0 bytes and it reads more: like a file cut short or
        // grown while it is read.
        {"a file whose length is not its size",
         {},
         {"apply", "--effect", "Normal", "/proc/version", "-o", out},
         "cannot read /proc/version: the file changed while it was read"},
    };
    for (const Case& c : cases) {
        QProcess process;
        QStringList args = global() + c.args;
        if (c.feed.isEmpty()) {
            process.start(cli, args);
        } else {
            // The binary is put in front of the arguments because sh -c takes the words after the
            // script as $0 and then $@. "$0" "$@" then runs the binary with its arguments at the
            // end of the pipe.
            args.prepend(cli);
            process.start("sh", QStringList{"-c", c.feed + " | \"$0\" \"$@\""} + args);
        }
        // The 60-second limit fails a run that keeps reading the endless input instead of giving
        // up.
        ASSERT_TRUE(process.waitForFinished(60000)) << c.what;
        // Every case is a failure at run time, exit 1.
        EXPECT_EQ(process.exitCode(), 1) << c.what;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(err.contains(c.says)) << c.what << ": " << err.toStdString();
    }
    // Neither output may exist after the refusals.
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.webp")));
}
