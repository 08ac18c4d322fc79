/*
 * Checks how photo lists turn into JSON and back, and how records are grouped into category
 * sections. Encoding must leave absent fields out and keep empty strings. Decoding must accept
 * nulls, whole-number doubles and extra keys. One bad record fails the whole list with a non-empty
 * error. Grouping orders sections by their largest id and keeps list order inside each section.
 */
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "library/CategorySection.h"
#include "library/PhotoModel.h"
#include "tests/library/LibraryFixture.h"

using namespace gurnbox;
using gurnbox::test::photo;

TEST(PhotoModel, AbsentFieldsAreLeftOutAndStayAbsent)
{
    PhotoModel full;
    full.id = 1700000123;
    full.category = "Cartoon";
    full.name = "Pixar";
    full.gptPrompt = "Make it \"3D\"";
    full.image = "1700000123_Pixar.jpg";
    PhotoModel bare = photo(42, std::nullopt);
    // Empty strings must survive as present values, unlike the absent fields of `bare`.
    PhotoModel emptyTexts = photo(7, QString(""), QString(""));

    const QByteArray bytes = encodePhotoList({full, bare, emptyTexts});
    const auto decoded = decodePhotoList(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (QList<PhotoModel>{full, bare, emptyTexts}));

    EXPECT_EQ(bare.toJson(), QJsonDocument::fromJson(R"({"id":42})").object());
    EXPECT_EQ(emptyTexts.toJson(), QJsonDocument::fromJson(R"({"id":7,"category":"","image":""})").object());
    // Absent fields are omitted rather than written as JSON null.
    EXPECT_FALSE(bytes.contains("null"));
}

TEST(PhotoModel, DecodesWhatOthersMayHaveWritten)
{
    struct Case {
        const char* json;
        qint64 id;
        std::optional<QString> category;
    };
    // A null counts as absent, `5.0` is accepted as the integer 5, and unknown keys are ignored.
    // 9007199254740993 is 2^53+1, which a double cannot hold, so the decoder must keep integer ids
    // exact.
    const Case cases[] = {
        {R"([{"id":5}])", 5, std::nullopt},
        {R"([{"id":5,"category":null,"name":null}])", 5, std::nullopt},
        {R"([{"id":5.0,"category":""}])", 5, QString("")},
        {R"([{"id":-3,"category":"Retro","extra":[1,2]}])", -3, QString("Retro")},
        {R"([{"id":9007199254740993}])", 9007199254740993LL, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto list = decodePhotoList(c.json);
        ASSERT_TRUE(list) << c.json;
        ASSERT_EQ(list->size(), 1) << c.json;
        EXPECT_EQ(list->front().id, c.id) << c.json;
        EXPECT_EQ(list->front().category, c.category) << c.json;
    }
}

TEST(PhotoModel, ADamagedListFailsAsAWhole)
{
    // Each entry breaks one rule: the top level is not an array, the id is missing, a string,
    // fractional or out of range, a field has the wrong type, or an element is not an object.
    const char* cases[] = {
        "",
        "not json",
        R"({"id":1})",
        R"([{"name":"no id"}])",
        R"([{"id":"5"}])",
        R"([{"id":1.5}])",
        R"([{"id":1e300}])",
        R"([{"id":1},{"id":2,"name":3}])",
        R"([{"id":1},"text"])",
        R"([{"id":1,"image":{"path":"a.jpg"}}])",
    };
    for (const char* json : cases) {
        const auto decoded = decodePhotoList(json);
        EXPECT_FALSE(decoded) << json;
        EXPECT_FALSE(decoded.error().isEmpty()) << json;
    }
    // An empty array is a valid empty list, not a failure.
    const auto empty = decodePhotoList("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST(CategorySections, GroupByCategoryNewestGroupFirst)
{
    struct Case {
        const char* what;
        QList<PhotoModel> newestFirst;
        QList<CategorySection> expected;
    };
    const PhotoModel a = photo(50, QString("Cartoon")), b = photo(40, QString("Retro")),
                     c = photo(30, QString("Cartoon")), noCategory = photo(45, std::nullopt),
                     empty = photo(44, QString("")), namedUncategorized = photo(20, QString("Uncategorized"));
    // Worked case: `{a, noCategory, empty, b}` gives Cartoon (max id 50), then Uncategorized (45)
    // for the absent category, then "" (44) as its own section, then Retro (40). `{c, b, a}` still
    // puts Cartoon first because its largest id is 50, and keeps c before a. For -5 and -1, B (-1)
    // is larger and comes first.
    const Case cases[] = {
        {"empty library", {}, {}},
        {"groups keep list order", {a, b, c}, {{"Cartoon", {a, c}}, {"Retro", {b}}}},
        {"missing category vs empty text",
         {a, noCategory, empty, b},
         {{"Cartoon", {a}}, {"Uncategorized", {noCategory}}, {"", {empty}}, {"Retro", {b}}}},
        {"a category literally called Uncategorized joins the records without one",
         {noCategory, namedUncategorized},
         {{"Uncategorized", {noCategory, namedUncategorized}}}},
        // An older record moved to the front still orders its group by the
        // group's largest id.
        {"order by largest id, not by position", {c, b, a}, {{"Cartoon", {c, a}}, {"Retro", {b}}}},
        {"ties keep first appearance",
         {photo(9, QString("X")), photo(9, QString("Y")), photo(9, QString("Z"))},
         {{"X", {photo(9, QString("X"))}}, {"Y", {photo(9, QString("Y"))}}, {"Z", {photo(9, QString("Z"))}}}},
        {"negative ids order too",
         {photo(-5, QString("A")), photo(-1, QString("B"))},
         {{"B", {photo(-1, QString("B"))}}, {"A", {photo(-5, QString("A"))}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupIntoSections(c.newestFirst), c.expected) << c.what;
}
