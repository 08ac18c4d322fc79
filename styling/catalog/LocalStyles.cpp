/*
 * Looks up distortion and colour-filter records by the name of a local style. Both finders share
 * one linear search that returns a pointer into the caller's vector. That pointer is valid only
 * while the vector is unchanged.
 */
#include "styling/catalog/LocalStyles.h"

namespace gurnbox {
namespace {

bool sameName(const QString& a, const QString& b, NameMatch match)
{
    if (match == NameMatch::Exact)
        return a == b;
    // For example, "BIGMOUTH" and "Bigmouth" compare equal here.
    return a.toLower() == b.toLower();
}

template <typename Record>
const Record* findByName(const std::vector<Record>& records, const QString& name, NameMatch match)
{
    // The first match in vector order wins; later duplicates are never reached.
    for (const Record& record : records)
        if (sameName(record.name, name, match))
            return &record;
    return nullptr;
}

} // namespace

const Distortion* findDistortion(const std::vector<Distortion>& distortions, const QString& itemName, NameMatch match)
{
    return findByName(distortions, itemName, match);
}

const FilterWrapper* findColourFilter(const std::vector<FilterWrapper>& filters, const QString& itemName,
                                      NameMatch match)
{
    return findByName(filters, itemName, match);
}

const Distortion* distortionToApply(const std::vector<Distortion>& distortions, const QString& itemName)
{
    // Only the exact text "Big Mouth" is rewritten. "big mouth" stays as it is and then fails to
    // match "Bigmouth".
    const QString lookup = itemName == QStringLiteral("Big Mouth") ? QStringLiteral("Bigmouth") : itemName;
    return findDistortion(distortions, lookup, NameMatch::IgnoringCase);
}

const FilterWrapper* colourFilterToApply(const std::vector<FilterWrapper>& filters, const QString& itemName)
{
    return findColourFilter(filters, itemName, NameMatch::IgnoringCase);
}

} // namespace gurnbox
