/*
 * Builds sections in one pass, appending each photo to the section of its category so each section
 * keeps the list order, then stable-sorts the sections by their largest id.
 */
#include "library/CategorySection.h"

#include <algorithm>

namespace gurnbox {

QList<CategorySection> groupIntoSections(const QList<PhotoModel>& newestFirst)
{
    QList<CategorySection> sections;
    for (const auto& photo : newestFirst) {
        // A missing category and one equal to uncategorizedTitle itself fall into the same
        // section.
        const QString key = photo.category.value_or(uncategorizedTitle);
        auto section = std::find_if(sections.begin(), sections.end(),
                                    [&key](const CategorySection& s) { return s.category == key; });
        if (section == sections.end())
            sections.append({key, {photo}});
        else
            section->photos.append(photo);
    }
    auto largestId = [](const CategorySection& section) {
        if (section.photos.isEmpty())
            return qint64(0);
        // The largest id is scanned for rather than taken from the first photo, so the order holds
        // even when ids do not fall along the list.
        qint64 largest = section.photos.front().id;
        for (const auto& photo : section.photos)
            largest = std::max(largest, photo.id);
        return largest;
    };
    // Sections with largest ids 5 and 9 come out as the 9 one first; stable_sort keeps tied
    // sections in first-appearance order.
    std::stable_sort(sections.begin(), sections.end(),
                     [&](const CategorySection& a, const CategorySection& b) { return largestId(a) > largestId(b); });
    return sections;
}

} // namespace gurnbox
