// The style catalogue: reading the JSON, the fixed category order, lookups,
// the hand-off route, and the catalogue the app ships.
#include <QSet>
#include <gtest/gtest.h>

#include "effects/engine/EffectCatalog.h"
#include "platform/Resources.h"
#include "styling/catalog/LocalStyles.h"
#include "styling/catalog/StyleCatalog.h"
#include "styling/catalog/StyleRoute.h"

using namespace gurnbox;

namespace {

// Lists the category names in catalogue order; a category without a name shows as "?" so it still
// counts and the comparison fails visibly.
QStringList categoryTitles(const StyleCatalog& catalog)
{
    QStringList names;
    for (const auto& category : catalog.arrAllAffirmations)
        names << category->categoryName.value_or("?");
    return names;
}

TEST(StyleCatalogTest, ReadsCategoriesInTheFixedOrder)
{
    StyleCatalog catalog;
    // The JSON mixes shapes on purpose: a key outside the fixed list, a category given as an
    // object, an item whose name is a number, and a list holding a stray string.
    catalog.loadFromJson(R"({
        "Retro": [{"name": "Disco", "gpt_prompt": "p1"}],
        "Unknown": [{"name": "Ignored", "gpt_prompt": "p"}],
        "Cartoon": [{"name": 42, "extra": true}, {"name": "Toon", "gpt_prompt": "p2"}],
        "Pop Culture": {"name": "Not a list", "gpt_prompt": "p"},
        "Fantasy & Sci-Fi": [{"name": "Elf", "gpt_prompt": "p"}, "stray"],
        "Featured": [{"name": "Toon", "gpt_prompt": "featured"}]
    })");
    // Only Featured, Cartoon and Retro reach the ordered list, in the fixed order rather than the
    // JSON's; Unknown is still kept in the dictionary by key.
    EXPECT_EQ(categoryTitles(catalog), (QStringList{"Featured", "Cartoon", "Retro"}));
    EXPECT_TRUE(catalog.dictAllAffirmations.contains("Unknown"));

    const auto& cartoon = catalog.arrAllAffirmations[1];
    EXPECT_EQ(cartoon->key, "Cartoon");
    // The image name is taken from the key, and a fresh category is unselected with no
    // description.
    EXPECT_EQ(cartoon->categoryImage, "Cartoon");
    EXPECT_FALSE(cartoon->selected);
    EXPECT_FALSE(cartoon->description);
    // The item whose name is 42 is kept, not dropped, with an empty name and prompt, so Cartoon
    // holds two items.
    ASSERT_EQ(cartoon->arrAffirmations.size(), 2u);
    EXPECT_EQ(cartoon->arrAffirmations[0]->name, "");
    EXPECT_EQ(cartoon->arrAffirmations[0]->gptPrompt, "");
    EXPECT_EQ(cartoon->arrAffirmations[1]->gptPrompt, "p2");

    // A name in two categories belongs to the earlier one of the fixed list.
    EXPECT_EQ(catalog.categoryOfItem("Toon"), "Featured");
    EXPECT_EQ(catalog.categoryOfItem("Disco"), "Retro");
    // Lookup is case-sensitive, so "disco" yields an empty string.
    EXPECT_EQ(catalog.categoryOfItem("disco"), "");
    // An item of a category held only in the dictionary gives an empty string too.
    EXPECT_EQ(catalog.categoryOfItem("Ignored"), "");
}

TEST(StyleCatalogTest, OnlyTwoCategoriesAndBrokenFiles)
{
    StyleCatalog two;
    two.loadFromJson(R"({"Retro": [], "Cartoon": [{"name": "A", "gpt_prompt": "b"}]})");
    // The JSON lists Retro first, yet Cartoon comes out first, and an empty category is still
    // listed.
    EXPECT_EQ(categoryTitles(two), (QStringList{"Cartoon", "Retro"}));

    // Empty text, a top-level array, truncated JSON and a bare string each leave both containers
    // empty; streaming broken names the failing input.
    for (const char* broken : {"", "[1, 2]", "{\"Cartoon\": [", "\"text\""}) {
        StyleCatalog catalog;
        catalog.loadFromJson(broken);
        EXPECT_TRUE(catalog.arrAllAffirmations.empty()) << broken;
        EXPECT_TRUE(catalog.dictAllAffirmations.isEmpty()) << broken;
    }
    StyleCatalog missing;
    // A file that cannot be opened just leaves the catalogue empty.
    missing.loadFromFile("/nonexistent/NEW_Veduziva_Categories.json");
    EXPECT_TRUE(missing.arrAllAffirmations.empty());
}

TEST(StyleCatalogTest, RoutesLikeThePhotoHandOff)
{
    // Gurn Funny matches only with its exact case and otherwise falls back to ImageEdit, while
    // Gurn Effects matches in any case; other names and no name go to ImageEdit.
    EXPECT_EQ(routeForCategory(QString("Gurn Funny")), StyleRoute::Distortion);
    EXPECT_EQ(routeForCategory(QString("gurn funny")), StyleRoute::ImageEdit);
    EXPECT_EQ(routeForCategory(QString("Gurn Effects")), StyleRoute::ColourFilter);
    EXPECT_EQ(routeForCategory(QString("GURN effects")), StyleRoute::ColourFilter);
    EXPECT_EQ(routeForCategory(QString("Cartoon")), StyleRoute::ImageEdit);
    EXPECT_EQ(routeForCategory(std::nullopt), StyleRoute::ImageEdit);

    StyleCatalog catalog;
    catalog.loadFromJson(R"({"Gurn Funny": [{"name": "Swirl"}], "Gurn Effects": [{"name": "Swirl"}, {"name": "Dusk"}],
                             "Cartoon": [{"name": "Toon", "gpt_prompt": "p"}]})");
    // Swirl sits under both Gurn categories and routes as a distortion; an item found nowhere
    // routes like a missing category.
    EXPECT_EQ(routeForItem(catalog, "Swirl"), StyleRoute::Distortion);
    EXPECT_EQ(routeForItem(catalog, "Dusk"), StyleRoute::ColourFilter);
    EXPECT_EQ(routeForItem(catalog, "Toon"), StyleRoute::ImageEdit);
    EXPECT_EQ(routeForItem(catalog, "Nowhere"), StyleRoute::ImageEdit);

    const std::vector<Distortion> distortions{{"1", "Swirl", "LFFSwirlEffect"}, {"2", "Bigmouth", "LFFBigMouth"}};
    // The ToApply lookups are lenient, so "Big Mouth" finds Bigmouth and "swirl" finds Swirl,
    // while NameMatch::Exact finds neither; filters behave the same with "DUSK".
    EXPECT_EQ(distortionToApply(distortions, "Big Mouth")->className, "LFFBigMouth");
    EXPECT_EQ(distortionToApply(distortions, "swirl")->className, "LFFSwirlEffect");
    EXPECT_EQ(findDistortion(distortions, "swirl", NameMatch::Exact), nullptr);
    EXPECT_EQ(findDistortion(distortions, "Big Mouth", NameMatch::Exact), nullptr);
    const std::vector<FilterWrapper> filters{{"1", "Dusk", "Filter1", std::nullopt}};
    EXPECT_EQ(colourFilterToApply(filters, "DUSK")->className, "Filter1");
    EXPECT_EQ(findColourFilter(filters, "DUSK", NameMatch::Exact), nullptr);
}

TEST(StyleCatalogTest, ShippedCatalogueIsCompleteAndEveryLocalStyleResolves)
{
    StyleCatalog catalog;
    catalog.loadStyleCatalog();
    // The shipped file must hold every category of categoryNames, in that order.
    EXPECT_EQ(categoryTitles(catalog), StyleCatalog::categoryNames());

    const EffectCatalog effects = EffectCatalog::load(Resources::path("Filters.plist"));
    QSet<QString> names;
    for (const auto& category : catalog.arrAllAffirmations) {
        const QString title = *category->categoryName;
        SCOPED_TRACE(title.toStdString());
        // Each category carries 6 to 12 styles, and every name is unique across the whole
        // catalogue.
        EXPECT_GE(category->arrAffirmations.size(), 6u);
        EXPECT_LE(category->arrAffirmations.size(), 12u);
        for (const auto& item : category->arrAffirmations) {
            SCOPED_TRACE(item->name.toStdString());
            EXPECT_FALSE(item->name.isEmpty());
            EXPECT_FALSE(names.contains(item->name)) << "each style name is its own key";
            names.insert(item->name);
            // Each style must resolve along its category's route: distortions by exact name in
            // Filters.plist and by the lenient lookup, colour filters by exact name, and image
            // edits by a prompt of at least 120 characters.
            switch (routeForCategory(title)) {
            case StyleRoute::Distortion:
                EXPECT_NE(findDistortion(effects.distortions, item->name, NameMatch::Exact), nullptr);
                EXPECT_NE(distortionToApply(effects.distortions, item->name), nullptr);
                break;
            case StyleRoute::ColourFilter:
                EXPECT_NE(findColourFilter(effects.filters, item->name, NameMatch::Exact), nullptr);
                break;
            case StyleRoute::ImageEdit:
                // A prompt worth sending: it says what to do and what to keep.
                EXPECT_GE(item->gptPrompt.size(), 120) << item->gptPrompt.toStdString();
                break;
            }
        }
    }
}

} // namespace
