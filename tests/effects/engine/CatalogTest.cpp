/*
 * Tests for EffectCatalog::load and for FilterEngine. The CatalogFile fixture wraps each plist
 * body in a fixed XML head and tail and writes it into a temporary directory. load then reads that
 * file into ordered filter and distortion lists. The catalog tests check file order, the optional
 * configuration, binary plists, silent empty results on unreadable input, and one log line for
 * each skipped entry. The engine tests cover how a FilterWrapper becomes an instance at a given
 * size, what applying an unknown class returns, one shared instance across threads, and name
 * lookups that ignore case.
 */
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "effects/engine/EffectCatalog.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/ShaderFilter.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Log.h"

using namespace gurnbox;

namespace {

// plistHead and plistTail wrap every body that CatalogFile::write stores, so a test body holds
// only the key/value pairs inside the root dict.
const char* plistHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)";
const char* plistTail = "</dict></plist>";

// Builds one element of a Filters array, with the id in a nested dict under the key "free".
// Whatever is passed as extra is spliced in after className, which is how a test adds a config
// dict. For example, filterEntry("f1", "Warm", "Filter28") yields filterId {free: f1}, name Warm
// and className Filter28.
QString filterEntry(const QString& id, const QString& name, const QString& className, const QString& extra = {})
{
    return QStringLiteral("<dict><key>filterId</key><dict><key>free</key><string>%1</string></dict>"
                          "<key>name</key><string>%2</string><key>className</key><string>%3</string>%4</dict>")
        .arg(id, name, className, extra);
}

// Builds a distortion element with the same layout as filterEntry, keyed by distortionId and with
// no extra slot.
QString distortionEntry(const QString& id, const QString& name, const QString& className)
{
    return QStringLiteral("<dict><key>distortionId</key><dict><key>free</key><string>%1</string></dict>"
                          "<key>name</key><string>%2</string><key>className</key><string>%3</string></dict>")
        .arg(id, name, className);
}

class CatalogFile : public ::testing::Test {
protected:
    // Writes head, body and tail as UTF-8 to a file called name inside the temporary directory,
    // and returns that file's path.
    QString write(const QString& body, const QString& name = "Filters.plist")
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write((plistHead + body + plistTail).toUtf8());
        return path;
    }
    // The directory lives as long as the fixture, so every file a test writes disappears with it.
    QTemporaryDir dir;
};

} // namespace

TEST_F(CatalogFile, ReadsBothListsInFileOrder)
{
    // The second filter has an empty className but carries a config dict. The trailing "Other" key
    // is not a list, and load must pass over it.
    const QString path =
        write("<key>Filters</key><array>" + filterEntry("f1", "Warm", "Filter28") +
              filterEntry("f2", "Duo", "", "<key>config</key><dict><key>passes</key><dict/></dict>") +
              "</array><key>Distortions</key><array>" + distortionEntry("d1", "Normal", "NormalEffect") +
              distortionEntry("d2", "Puppy", "PuppyZoomed") + "</array><key>Other</key><true/>");
    const EffectCatalog catalog = EffectCatalog::load(path);
    ASSERT_EQ(catalog.filters.size(), 2u);
    EXPECT_EQ(catalog.filters[0].filterId, "f1");
    EXPECT_EQ(catalog.filters[0].className, "Filter28");
    // configuration is optional: it is empty when the entry has no config key, and holds that
    // dict's keys when it does.
    EXPECT_FALSE(catalog.filters[0].configuration);
    EXPECT_TRUE(catalog.filters[1].configuration);
    EXPECT_TRUE(catalog.filters[1].configuration->contains("passes"));
    ASSERT_EQ(catalog.distortions.size(), 2u);
    EXPECT_EQ(catalog.distortions[1].name, "Puppy");
}

TEST_F(CatalogFile, BinaryPropertyListsLoadToo)
{
    // The binary file is made by libplist from this same XML, so the test shows load reading the
    // binary encoding of an identical document.
    const QString xmlPath =
        write("<key>Distortions</key><array>" + distortionEntry("d1", "Normal", "NormalEffect") + "</array>");
    QFile xml(xmlPath);
    xml.open(QIODevice::ReadOnly);
    const QByteArray bytes = xml.readAll();
    plist_t root = nullptr;
    plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    char* binary = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &binary, &length);
    QFile out(dir.filePath("binary.plist"));
    out.open(QIODevice::WriteOnly);
    out.write(binary, length);
    out.close();
    // The caller owns both the buffer from plist_to_bin and the tree from plist_from_xml, so both
    // are released here.
    free(binary);
    plist_free(root);

    const EffectCatalog catalog = EffectCatalog::load(dir.filePath("binary.plist"));
    ASSERT_EQ(catalog.distortions.size(), 1u);
    EXPECT_EQ(catalog.distortions[0].className, "NormalEffect");
}

TEST_F(CatalogFile, MissingOrUnreadableGivesEmptyListsWithoutAWord)
{
    LogCapture log;
    // Three inputs: a path that does not exist, a file whose Filters value is a string rather than
    // an array, and an empty path.
    for (const QString& path :
         {dir.filePath("absent.plist"), write("<key>Filters</key><string>x</string>", "odd.plist"), QString()}) {
        const EffectCatalog catalog = EffectCatalog::load(path);
        EXPECT_TRUE(catalog.filters.empty());
        EXPECT_TRUE(catalog.distortions.empty());
    }
    QFile garbage(dir.filePath("garbage.plist"));
    garbage.open(QIODevice::WriteOnly);
    garbage.write("not a plist at all");
    garbage.close();
    EXPECT_TRUE(EffectCatalog::load(garbage.fileName()).filters.empty());
    // None of these cases, nor a file that is not a plist at all, may write a log line.
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(CatalogFile, FaultyEntriesAreSkippedWithOneLineEach)
{
    LogCapture log;
    // Three entries are faulty. The first filter's filterId is a plain string rather than a dict
    // with free, the third filter has no className, and the first distortion has no className.
    // Each is dropped, and its name shows up in its own log line, in file order.
    const QString path = write("<key>Filters</key><array>"
                               "<dict><key>filterId</key><string>plain</string><key>name</key><string>Plain</"
                               "string><key>className</key><string>Filter28</string></dict>" +
                               filterEntry("ok", "Good", "Filter28") +
                               "<dict><key>filterId</key><dict><key>free</key><string>n</string></dict><key>name</"
                               "key><string>Nothing</string></dict>"
                               "</array><key>Distortions</key><array>"
                               "<dict><key>distortionId</key><dict><key>free</key><string>d</string></dict><key>name</"
                               "key><string>NoClass</string></dict>" +
                               distortionEntry("d2", "Fine", "NormalEffect") + "</array>");
    const EffectCatalog catalog = EffectCatalog::load(path);
    ASSERT_EQ(catalog.filters.size(), 1u);
    EXPECT_EQ(catalog.filters[0].name, "Good");
    ASSERT_EQ(catalog.distortions.size(), 1u);
    EXPECT_EQ(catalog.distortions[0].name, "Fine");
    ASSERT_EQ(log.lines().size(), 3);
    EXPECT_TRUE(log.lines()[0].contains("\"Plain\""));
    EXPECT_TRUE(log.lines()[1].contains("\"Nothing\""));
    EXPECT_TRUE(log.lines()[2].contains("\"NoClass\""));
}

TEST(FilterEngine, InstantiationRule)
{
    // A configuration wins over the class name, and is built with thumbnail textures at the size.
    FilterWrapper configured{"c", "Configured", "NormalEffect", QVariantMap{{"passes", QVariantMap{}}}};
    // A configuration is given alongside className NormalEffect, and the result is still a
    // BaseFilter carrying the "thumb_" prefix and the requested size.
    auto fromConfig = std::dynamic_pointer_cast<BaseFilter>(FilterEngine::instantiate(configured, {64, 48}));
    ASSERT_TRUE(fromConfig);
    EXPECT_EQ(fromConfig->texturePrefix(), "thumb_");
    EXPECT_EQ(fromConfig->forcedSize(), QSize(64, 48));

    // A class without a thumbnail creator gets its processing size forced.
    auto plain = FilterEngine::instantiate({"n", "Normal", "NormalEffect", std::nullopt}, {30, 40});
    ASSERT_TRUE(std::dynamic_pointer_cast<gpu::ShaderFilter>(plain));
    EXPECT_EQ(plain->forcedSize(), QSize(30, 40));

    // A code-built colour filter is made by its thumbnail creator.
    auto codeBuilt = std::dynamic_pointer_cast<BaseFilter>(
        FilterEngine::instantiate({"b", "Base", "BaseFilter", std::nullopt}, {12, 16}));
    ASSERT_TRUE(codeBuilt);
    EXPECT_EQ(codeBuilt->texturePrefix(), "thumb_");
    EXPECT_EQ(codeBuilt->forcedSize(), QSize(12, 16));

    // Class names match exactly, so lower-case "normaleffect" yields null just as an unknown name
    // does.
    EXPECT_FALSE(FilterEngine::instantiate({"x", "Nope", "NoSuchEffect", std::nullopt}, {10, 10}));
    EXPECT_FALSE(FilterEngine::instantiate({"x", "Nope", "normaleffect", std::nullopt}, {10, 10}));
}

TEST(FilterEngine, ApplyingAnUnknownClassGivesNoImage)
{
    FilterEngine engine;
    EffectImage picture(QImage(4, 4, QImage::Format_RGBA8888));
    EXPECT_FALSE(engine.applyEffect({"x", "Nope", "NoSuchEffect", std::nullopt}, picture, {4, 4}));
    // NormalEffect returns an image of the input's 4x4 size.
    auto same = engine.applyEffect({"n", "Normal", "NormalEffect", std::nullopt}, picture, {4, 4});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->pixelSize(), QSize(4, 4));
}

TEST(FilterEngine, SharedInstanceIsCreatedOnceUnderConcurrentFirstUse)
{
    // Eight threads race on the first call to instance(). Every one must get the same address, and
    // that instance must already hold loaded distortions.
    std::vector<FilterEngine*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &FilterEngine::instance(); });
    for (auto& t : threads)
        t.join();
    for (auto* engine : seen)
        EXPECT_EQ(engine, seen.front());
    EXPECT_FALSE(seen.front()->distortions().empty());
}

TEST(FilterEngine, LookupByDisplayNameIgnoresCase)
{
    FilterEngine engine;
    // The two filters differ only in the case of their names. filterNamed returns the first in
    // list order, which is Filter28.
    engine.setFilters({{"1", "Warm Glow", "Filter28", std::nullopt}, {"2", "warm glow", "Filter20", std::nullopt}});
    engine.setDistortions({{"d", "Big Eyes", "LFFBugEyedEffect"}});
    ASSERT_TRUE(engine.filterNamed("WARM GLOW"));
    EXPECT_EQ(engine.filterNamed("WARM GLOW")->className, "Filter28");
    EXPECT_EQ(engine.distortionNamed("big eyes")->className, "LFFBugEyedEffect");
    EXPECT_FALSE(engine.filterNamed("Cold"));
}
