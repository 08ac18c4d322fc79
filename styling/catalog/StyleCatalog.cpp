/*
 * Reads the style catalogue JSON into categories of styles. loadStyleCatalog finds the bundled
 * file, loadFromFile reads it, and loadFromJson parses it. The parser keeps the whole object and
 * builds one category per known name, in categoryNames order. findItem and categoryOfItem then
 * search that built list.
 */
#include "styling/catalog/StyleCatalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace gurnbox {

const QStringList& StyleCatalog::categoryNames()
{
    static const QStringList names{
        "Featured",         "Gurn Funny",          "Funny Faces",     "Cartoon",         "Retro",
        "Fantasy & Sci-Fi", "Classic Art",         "3D Models",       "Sketch & Doodle", "Pop Culture",
        "Dark & Moody",     "Minimalist and Flat", "Vintage & Retro", "Gurn Effects",
    };
    return names;
}

void StyleCatalog::loadStyleCatalog()
{
    const QString path = Resources::path(QStringLiteral("NEW_Veduziva_Categories.json"));
    // An empty path means the resource was not found. The catalogue is then left as it was, and
    // nothing is logged.
    if (path.isEmpty())
        return;
    logLine(lcStyles, QStringLiteral("Style catalogue: %1").arg(path));
    loadFromFile(path);
}

void StyleCatalog::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logProblem(lcStyles, QStringLiteral("Style catalogue unreadable: %1").arg(file.errorString()));
        return;
    }
    loadFromJson(file.readAll());
}

void StyleCatalog::loadFromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A parse error also yields a non-object document, so both cases leave the catalogue as it
    // was.
    if (!doc.isObject()) {
        logProblem(lcStyles, QStringLiteral("Style catalogue is not a JSON object"));
        return;
    }
    dictAllAffirmations = doc.object();
    // The list is rebuilt from scratch on each successful load, so loading twice does not
    // duplicate categories.
    arrAllAffirmations.clear();
    for (const QString& name : categoryNames()) {
        const QJsonValue value = dictAllAffirmations.value(name);
        // Names missing from the file, or holding non-array values, are skipped. Keys of the
        // object that are not in categoryNames stay in dictAllAffirmations but never become
        // categories.
        if (!value.isArray())
            continue;
        const QJsonArray elements = value.toArray();
        // A category is taken whole or not at all: one stray non-object
        // element means the value is not the list of styles we expect.
        const bool allObjects =
            std::all_of(elements.begin(), elements.end(), [](const QJsonValue& v) { return v.isObject(); });
        if (!allObjects)
            continue;
        auto category = std::make_shared<CategoryDataModel>();
        category->key = name;
        category->categoryName = name;
        category->categoryImage = name;
        for (const QJsonValue& element : elements) {
            const QJsonObject object = element.toObject();
            const QJsonValue itemName = object.value(QStringLiteral("name"));
            const QJsonValue prompt = object.value(QStringLiteral("gpt_prompt"));
            // A style without a string "name" or "gpt_prompt" still gets an entry, with empty text
            // in that field.
            category->arrAffirmations.push_back(
                std::make_shared<CategoryItem>(itemName.isString() ? itemName.toString() : QString(),
                                               prompt.isString() ? prompt.toString() : QString()));
        }
        arrAllAffirmations.push_back(std::move(category));
    }
}

StyleCatalog::Found StyleCatalog::findItem(const QString& itemName) const
{
    // Searches categories, then styles, by exact case-sensitive comparison; the first hit is
    // returned.
    for (const auto& category : arrAllAffirmations)
        for (const auto& item : category->arrAffirmations)
            if (item->name == itemName)
                return {category, item};
    return {};
}

QString StyleCatalog::categoryOfItem(const QString& itemName) const
{
    const Found found = findItem(itemName);
    if (!found.category)
        return {};
    return found.category->categoryName.value_or(QString());
}

} // namespace gurnbox
