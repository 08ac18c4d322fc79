/*
 * Turns a parsed property list into the catalogue's two record lists, keeping file order and
 * skipping malformed entries with a log line. load reads the file and hands the result to
 * fromVariant, which walks the top-level "Filters" and "Distortions" lists. Each entry's
 * identifier must be a dictionary, and its "free" value is taken as the id. Filters are kept when
 * they have a class name, a configuration dictionary or both. Distortions need a class name.
 */
#include "effects/engine/EffectCatalog.h"

#include "effects/engine/PropertyList.h"
#include "platform/Log.h"

namespace gurnbox {
namespace {

// The identifier always sits in a dictionary under "free".
std::optional<QString> identifier(const QVariantMap& entry, const QString& key)
{
    const QVariant id = entry.value(key);
    if (id.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    // A dictionary without "free" is still accepted, and its id is then an empty string.
    return id.toMap().value("free").toString();
}

QString describe(const QString& list, int index, const QVariantMap& entry)
{
    const QString name = entry.value("name").toString();
    // Names the entry by list and position, adding its name when present, e.g. Distortions[2]
    // "Swirl".
    return name.isEmpty() ? QStringLiteral("%1[%2]").arg(list).arg(index)
                          : QStringLiteral("%1[%2] \"%3\"").arg(list).arg(index).arg(name);
}

// A list only when it really is one: Qt would turn a lone string into a
// one-element list.
QVariantList listAt(const QVariantMap& top, const QString& key)
{
    const QVariant value = top.value(key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

} // namespace

EffectCatalog EffectCatalog::fromVariant(const QVariant& root)
{
    EffectCatalog catalog;
    // A root that is not a dictionary gives an empty map, so both lists come out empty.
    const QVariantMap top = root.toMap();

    const QVariantList filters = listAt(top, "Filters");
    for (int i = 0; i < filters.size(); ++i) {
        // An entry that is not a dictionary becomes an empty map and is then skipped for lacking
        // an identifier.
        const QVariantMap entry = filters[i].toMap();
        const auto id = identifier(entry, "filterId");
        // Only a real dictionary counts as a configuration; anything else under "config" is
        // treated as absent.
        const bool hasConfig = entry.value("config").typeId() == QMetaType::QVariantMap;
        const QString className = entry.value("className").toString();
        if (!id) {
            logProblem(lcEffects, QStringLiteral("Catalogue entry %1 skipped: filterId is not a dictionary")
                                      .arg(describe("Filters", i, entry)));
            continue;
        }
        // A filter needs a class, a configuration or both; the id check runs first, so an entry
        // failing both checks is logged only once.
        if (className.isEmpty() && !hasConfig) {
            logProblem(lcEffects, QStringLiteral("Catalogue entry %1 skipped: no className or config")
                                      .arg(describe("Filters", i, entry)));
            continue;
        }
        // The configuration stays nullopt unless present, so an entry with only a className
        // carries none.
        FilterWrapper record{*id, entry.value("name").toString(), className, std::nullopt};
        if (hasConfig)
            record.configuration = entry.value("config").toMap();
        catalog.filters.push_back(std::move(record));
    }

    const QVariantList distortions = listAt(top, "Distortions");
    for (int i = 0; i < distortions.size(); ++i) {
        const QVariantMap entry = distortions[i].toMap();
        const auto id = identifier(entry, "distortionId");
        const QString className = entry.value("className").toString();
        if (!id) {
            logProblem(lcEffects, QStringLiteral("Catalogue entry %1 skipped: distortionId is not a dictionary")
                                      .arg(describe("Distortions", i, entry)));
            continue;
        }
        // Unlike filters, a distortion cannot stand on a configuration alone.
        if (className.isEmpty()) {
            logProblem(
                lcEffects,
                QStringLiteral("Catalogue entry %1 skipped: no className").arg(describe("Distortions", i, entry)));
            continue;
        }
        // Distortions take no configuration, so any "config" under them is ignored.
        catalog.distortions.push_back({*id, entry.value("name").toString(), className});
    }
    return catalog;
}

EffectCatalog EffectCatalog::load(const QString& path)
{
    // An empty path or an unreadable file gives an empty catalogue, and nothing is logged here.
    if (path.isEmpty())
        return {};
    const auto root = readPropertyList(path);
    if (!root)
        return {};
    return fromVariant(*root);
}

} // namespace gurnbox
