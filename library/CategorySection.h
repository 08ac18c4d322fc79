#pragma once
#include <QList>
#include <QString>

#include "library/PhotoModel.h"

namespace gurnbox {

// One group of the library: the category its pictures came from and the
// pictures, newest first.
struct CategorySection {
    QString category;
    QList<PhotoModel> photos;

    bool operator==(const CategorySection&) const = default;
};

// Group title of records that carry no category at all. A record whose
// category is the empty text belongs to its own group, titled "".
inline const QString uncategorizedTitle = QStringLiteral("Uncategorized");

// Groups a newest-first list by category. Each group keeps the list order;
// groups are ordered by their largest id, largest first, and groups that tie
// keep the order in which they first appear in the list.
QList<CategorySection> groupIntoSections(const QList<PhotoModel>& newestFirst);

} // namespace gurnbox
