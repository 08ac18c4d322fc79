/*
 * Builds effects from JSON descriptions with BaseFilter::createWithFilter and checks each
 * resulting pass graph against a table of expected results: the passes made, the edges between
 * them with their input locations, the initial and terminal passes, the texture sources, the exact
 * log lines and whether an image can be filtered. Before each test the fixture points the resource
 * root at a temporary folder of its own images and turns off the joining of point-pass chains, and
 * it restores both afterwards, so the parser's graph stays visible pass by pass. A final test
 * checks that a one-pass graph filters like that pass alone.
 */
#include <QJsonDocument>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "effects/engine/EffectClasses.h"
#include "effects/gpu/PointChainFilter.h"
#include "effects/gpu/TwoInputFilter.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

// Readable failure output for the texts and lists compared below.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A resource folder of our own: a texture in two sizes (8 and 4 pixels wide,
// so the size tells which was loaded) and a lookup table with no thumbnail.
class ConfigParser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registers the effect classes so the className strings in the configurations resolve.
        registerAllEffects();
        // Saved so TearDown can put the root back for the tests that follow.
        previousRoot_ = Resources::root();
        ASSERT_TRUE(folder_.isValid());
        // Texture names in the configurations resolve against this folder once the root is set
        // below; tex.png and thumb_tex.png differ only in width, and lut.png has no thumb_
        // partner.
        test::solidImage(8, 8, Qt::gray).save(folder_.filePath("tex.png"));
        test::solidImage(4, 4, Qt::gray).save(folder_.filePath("thumb_tex.png"));
        test::solidImage(512, 512, Qt::gray).save(folder_.filePath("lut.png"));
        Resources::setRoot(folder_.path());
        // The graphs as described: a chain of point passes would otherwise
        // be drawn by one joined pass (the joined programs have tests of
        // their own).
        gpu::PointChainFilter::setJoining(false);
    }
    void TearDown() override
    {
        // Joining is turned back on and the saved root restored, since both settings outlive this
        // fixture.
        gpu::PointChainFilter::setJoining(true);
        Resources::setRoot(previousRoot_);
    }

    QTemporaryDir folder_;
    QString previousRoot_;
};

// Wraps a JSON text as the effect record the builder takes; the expected log lines all begin with
// "Effect Test:", the name given here.
FilterWrapper record(const char* json)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(QByteArray(json), &error);
    // A text that is not valid JSON fails the current case here.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return {"test", "Test", "", document.toVariant().toMap()};
}

QString nameOf(const BaseFilter& effect, const QStringList& names, const void* node)
{
    // Matches by identity: a target node is named after the listed pass that is the same object
    // seen as a GpuInput, and any node not among the names shows as "?".
    for (const auto& name : names)
        if (auto pass = effect.passNamed(name); pass && static_cast<gpu::GpuInput*>(pass.get()) == node)
            return name;
    return "?";
}

// Every edge between the named passes as "from>to@location", sorted.
QStringList edges(const BaseFilter& effect, const QStringList& names)
{
    QStringList out;
    for (const auto& from : names)
        if (auto pass = effect.passNamed(from))
            for (const auto& target : pass->targets())
                out << QString("%1>%2@%3").arg(from, nameOf(effect, names, target.node.get())).arg(target.location);
    // Sorting makes the comparison independent of the order the parser connected passes in; for
    // example the chain a, {b at location 1}, c yields "a>b@0" and "b>c@1".
    out.sort();
    return out;
}

bool hasTextureInput(const BaseFilter& effect, const QString& pass)
{
    // Only passes built as two-input filters can carry a texture; a pass of any other class, or a
    // name with no pass, counts as having no texture input.
    auto twoInput = std::dynamic_pointer_cast<gpu::TwoInputFilter>(effect.passNamed(pass));
    return twoInput && twoInput->hasSecondInput();
}

// One configuration and its expected outcome; members left at their defaults expect nothing: no
// log lines, passes, edges, initial or terminal pass, or textures, and no image.
struct Case {
    const char* title;
    const char* config;
    QStringList log{};
    int passes = 0;
    QStringList edges{};
    QStringList initial{};
    QString terminal{};
    int textures = 0;
    bool yieldsImage = false;
    // Builds with an 8×8 size, under which blend textures load their thumb_ file.
    bool thumbnail = false;
    // Extra checks run on the built effect after the common ones.
    std::function<void(const BaseFilter&)> more{};
};

} // namespace

TEST_F(ConfigParser, BuildsTheDescribedGraphOrLogsAndKeepsThePartialOne)
{
    // Passes whose names are outside this list would appear as "?" in edges and in the initial and
    // terminal lists.
    const QStringList names{"a", "b", "c", "a_lookup", "b_blend"};
    // The expected results require that a repeated chain element adds no edge to itself and loses
    // its location, that an empty chain is accepted without a log line, and that an element naming
    // no pass is logged once per occurrence while its neighbours are joined directly.
    const Case cases[] = {
        {.title = "no chains: the only pass is the effect",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}},
                      "initialFilters": ["a"], "terminalFilter": "a"})",
         .passes = 1,
         .initial = {"a"},
         .terminal = "a",
         .yieldsImage = true},
        {.title = "a location on an element is the next pass's input",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}, "b": {"className": "OpacityFilter"},
                                 "c": {"className": "MultiplyBlendFilter"}},
                      "chains": [["a", {"name": "b", "textureLocation": 1}, "c"]],
                      "initialFilters": ["a", "c"], "terminalFilter": "c"})",
         .passes = 3,
         .edges = {"a>b@0", "b>c@1"},
         .initial = {"a", "c"},
         .terminal = "c",
         .yieldsImage = true},
        {.title = "a dictionary as the first element",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}, "b": {"className": "ScreenBlendFilter"}},
                      "chains": [[{"name": "a", "textureLocation": 1}, "b"]],
                      "initialFilters": ["a", "b"], "terminalFilter": "b"})",
         .passes = 2,
         .edges = {"a>b@1"},
         .initial = {"a", "b"},
         .terminal = "b",
         .yieldsImage = true},
        {.title = "a repeated pass is connected once",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}, "b": {"className": "ContrastFilter"}},
                      "chains": [["a", {"name": "a", "textureLocation": 1}, "b"], []],
                      "initialFilters": ["a"], "terminalFilter": "b"})",
         .passes = 2,
         .edges = {"a>b@0"},
         .initial = {"a"},
         .terminal = "b",
         .yieldsImage = true},
        {.title = "a chain element naming no pass is skipped",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}, "b": {"className": "ContrastFilter"}},
                      "chains": [["ghost", "a", "ghost", "b"]], "initialFilters": ["a"], "terminalFilter": "b"})",
         .log = {"Effect Test: Chain element names no pass: ghost", "Effect Test: Chain element names no pass: ghost"},
         .passes = 2,
         .edges = {"a>b@0"},
         .initial = {"a"},
         .terminal = "b",
         .yieldsImage = true},
        {.title = "two passes share one texture source",
         .config = R"({"passes": {"a": {"className": "MultiplyBlendFilter", "textureName": "tex.png"},
                                 "b": {"className": "ScreenBlendFilter", "textureName": "tex.png"}},
                      "chains": [["a", "b"]], "initialFilters": ["a"], "terminalFilter": "b"})",
         .passes = 2,
         .edges = {"a>b@0"},
         .initial = {"a"},
         .terminal = "b",
         .textures = 1,
         .yieldsImage = true,
         .more =
             [](const BaseFilter& effect) {
                 EXPECT_TRUE(hasTextureInput(effect, "a"));
                 EXPECT_TRUE(hasTextureInput(effect, "b"));
                 // The one texture source feeds both passes, so it has exactly two targets.
                 EXPECT_EQ(effect.gpuTextures().value("tex.png")->targets().size(), 2u);
             }},
        {.title = "a thumbnail loads thumb_ for a blend but the plain lookup table",
         .config = R"({"passes": {"a": {"className": "MultiplyBlendFilter", "textureName": "tex.png"},
                                 "b": {"className": "LookupFilter", "textureName": "lut.png"}},
                      "chains": [["a", "b"]], "initialFilters": ["a"], "terminalFilter": "b"})",
         .passes = 2,
         .edges = {"a>b@0"},
         .initial = {"a"},
         .terminal = "b",
         .textures = 2,
         .yieldsImage = true,
         .thumbnail = true,
         .more =
             [](const BaseFilter& effect) {
                 // In thumbnail mode the blend got the 4-pixel thumb_tex.png, while the lookup
                 // pass, whose table has no thumb_ file, still has its texture input.
                 EXPECT_EQ(effect.gpuTextures().value("tex.png")->size(), QSize(4, 4));
                 EXPECT_TRUE(hasTextureInput(effect, "b"));
             }},
        {.title = "a shared name takes the image chosen by the first pass walked",
         .config = R"({"passes": {"a_lookup": {"className": "LookupFilter", "textureName": "lut.png"},
                                 "b_blend": {"className": "MultiplyBlendFilter", "textureName": "lut.png"}},
                      "chains": [["a_lookup", "b_blend"]], "initialFilters": ["a_lookup"], "terminalFilter": "b_blend"})",
         .passes = 2,
         .edges = {"a_lookup>b_blend@0"},
         .initial = {"a_lookup"},
         .terminal = "b_blend",
         .textures = 1,
         .yieldsImage = true,
         .thumbnail = true,
         .more = [](const BaseFilter& effect) { EXPECT_TRUE(hasTextureInput(effect, "b_blend")); }},
        {.title = "a missing texture leaves the second input open",
         .config = R"({"passes": {"a": {"className": "MultiplyBlendFilter", "textureName": "absent.png"}},
                      "initialFilters": ["a"], "terminalFilter": "a"})",
         .log = {"Effect Test: Missing texture image thumb_absent.png"},
         .passes = 1,
         .initial = {"a"},
         .terminal = "a",
         .yieldsImage = true,
         .thumbnail = true,
         .more = [](const BaseFilter& effect) { EXPECT_FALSE(hasTextureInput(effect, "a")); }},
        {.title = "an absolute texture name reads nothing outside the resources",
         .config = R"({"passes": {"a": {"className": "LookupFilter", "textureName": ")" GURNBOX_SOURCE_DIR
                   R"(/resources/textures/lookup_19.png"}}, "initialFilters": ["a"], "terminalFilter": "a"})",
         .log = {"Effect Test: Missing texture image " GURNBOX_SOURCE_DIR "/resources/textures/lookup_19.png"},
         .passes = 1,
         .initial = {"a"},
         .terminal = "a",
         .yieldsImage = true,
         .more = [](const BaseFilter& effect) { EXPECT_FALSE(hasTextureInput(effect, "a")); }},
        {.title = "params are set by property name; unknown or unfitting ones are logged",
         .config = R"({"passes": {"a": {"className": "ContrastFilter", "params": {"contrast": 1.5, "glow": 2}},
                                 "b": {"className": "SaturationFilter", "params": {"saturation": "lots"}},
                                 "c": {"className": "AlphaBlendFilter", "params": {"mix": "0.25"}}},
                      "chains": [["a", "b"]], "initialFilters": ["a"], "terminalFilter": "b"})",
         .log = {"Effect Test: Unknown property glow of pass a",
                 "Effect Test: Invalid value for property saturation of pass b"},
         .passes = 3,
         .edges = {"a>b@0"},
         .initial = {"a"},
         .terminal = "b",
         .yieldsImage = true,
         .more =
             [](const BaseFilter& effect) {
                 // A number given for a known property is set directly, while the unknown glow is
                 // only logged.
                 EXPECT_DOUBLE_EQ(effect.passNamed("a")->property("contrast")->toDouble(), 1.5);
                 // The rejected string leaves saturation at 1.0.
                 EXPECT_DOUBLE_EQ(effect.passNamed("b")->property("saturation")->toDouble(), 1.0);
                 // A numeric string is accepted for mix with no log line, as the case's two
                 // expected lines show.
                 EXPECT_DOUBLE_EQ(effect.passNamed("c")->property("mix")->toDouble(), 0.25);
             }},
        {.title = "an invalid class name stops the parse with no edges, textures or ends",
         .config = R"({"passes": {"a": {"className": "MultiplyBlendFilter", "textureName": "tex.png"},
                                 "b": {"className": "NoSuchFilter"}, "c": {"className": "ColorInvertFilter"}},
                      "chains": [["a", "c"]], "initialFilters": ["a"], "terminalFilter": "c"})",
         .log = {"Effect Test: Invalid filter class name NoSuchFilter"},
         // Passes are walked in key order, so only "a" was made.
         .passes = 1},
        {.title = "missing initial filters leave passes and chains but no ends",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}, "b": {"className": "ContrastFilter"}},
                      "chains": [["a", "b"]], "terminalFilter": "b"})",
         .log = {"Effect Test: Invalid initial filters for filter"},
         .passes = 2,
         .edges = {"a>b@0"}},
        {.title = "empty initial filters",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}}, "initialFilters": [],
                      "terminalFilter": "a"})",
         .log = {"Effect Test: Invalid initial filters for filter"},
         .passes = 1},
        {.title = "initial filters naming no pass",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}}, "initialFilters": ["ghost"],
                      "terminalFilter": "a"})",
         .log = {"Effect Test: Initial filter names no pass: ghost", "Effect Test: Invalid initial filters for filter"},
         .passes = 1},
        {.title = "a missing terminal filter leaves the group without output",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}}, "initialFilters": ["a"]})",
         .log = {"Effect Test: Invalid terminal filter"},
         .passes = 1,
         .initial = {"a"}},
        {.title = "a terminal filter naming no pass",
         .config = R"({"passes": {"a": {"className": "ColorInvertFilter"}}, "initialFilters": ["a"],
                      "terminalFilter": "ghost"})",
         .log = {"Effect Test: Invalid terminal filter"},
         .passes = 1,
         .initial = {"a"}},
        {.title = "an empty chain and no passes",
         .config = R"({"chains": [[]], "initialFilters": ["a"], "terminalFilter": "a"})",
         .log = {"Effect Test: Initial filter names no pass: a", "Effect Test: Invalid initial filters for filter"}},
        {.title = "no configuration at all",
         .config = "{}",
         .log = {"Effect Test: Invalid initial filters for filter"}},
    };

    // One small input, used by every case only to check whether the effect yields an image.
    const EffectImage input(test::gradientImage(8, 8));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Made before the effect is built, once per case, so the lines compared below are that
        // case's alone.
        LogCapture log;
        const auto effect = c.thumbnail ? BaseFilter::createWithFilter(record(c.config), QSize(8, 8))
                                        : BaseFilter::createWithFilter(record(c.config));
        EXPECT_EQ(log.lines(), c.log);
        // Counts every pass made, including ones left out of all chains, such as c in the params
        // case.
        EXPECT_EQ(int(effect->filterCount()), c.passes);
        EXPECT_EQ(edges(*effect, names), c.edges);
        QStringList initial;
        // Initial passes in the order the effect holds them, turned into names.
        for (const auto& pass : effect->initialFilters())
            initial << nameOf(*effect, names, static_cast<gpu::GpuInput*>(pass.get()));
        EXPECT_EQ(initial, c.initial);
        // A missing terminal pass compares as an empty name, the default of Case::terminal.
        EXPECT_EQ(effect->terminalFilter()
                      ? nameOf(*effect, names, static_cast<gpu::GpuInput*>(effect->terminalFilter().get()))
                      : QString(),
                  c.terminal);
        EXPECT_EQ(effect->gpuTextures().size(), c.textures);
        // Every case whose initial or terminal pass is missing expects no image.
        EXPECT_EQ(effect->imageByFilteringImage(input).has_value(), c.yieldsImage);
        if (c.more)
            c.more(*effect);
    }
}

TEST_F(ConfigParser, SinglePassEffectFiltersLikeThatPass)
{
    // The single pass serves as both the initial and the terminal filter.
    const auto effect = BaseFilter::createWithFilter(record(R"({"passes": {"only": {"className": "ColorInvertFilter"}},
                                                                "initialFilters": ["only"], "terminalFilter": "only"})"));
    QImage expected = test::gradientImage(16, 9);
    // Inverted in place as the reference; a difference of up to 1 per channel allows for rounding.
    expected.invertPixels();
    const auto output = effect->imageByFilteringImage(EffectImage(test::gradientImage(16, 9)));
    ASSERT_TRUE(output);
    EXPECT_LE(test::maxChannelDifference(output->bitmap(), expected), 1);
}
