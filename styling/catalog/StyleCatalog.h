#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "styling/catalog/CategoryDataModel.h"

namespace gurnbox {

// The style catalogue in memory: read once at launch from the resource
// "NEW_Veduziva_Categories.json", never written back. The application object
// owns one; the command line and the tests make their own.
class StyleCatalog {
public:
    // The parsed JSON object; empty until loaded.
    QJsonObject dictAllAffirmations;
    // The categories in the order of categoryNames(); empty until loaded.
    std::vector<CategoryDataModelPtr> arrAllAffirmations;

    // The fourteen category names read from the file, in display order.
    static const QStringList& categoryNames();

    // Fills the catalogue from the bundled resource. Any problem with the
    // file leaves it empty.
    void loadStyleCatalog();
    // The same from a file or from bytes of one's own.
    void loadFromFile(const QString& path);
    void loadFromJson(const QByteArray& json);

    // Name of the first category (in catalogue order) holding a style named
    // exactly itemName; empty text when none does.
    QString categoryOfItem(const QString& itemName) const;
    // The first style named exactly itemName, and the category holding it.
    struct Found {
        CategoryDataModelPtr category;
        CategoryItemPtr item;
    };
    Found findItem(const QString& itemName) const;
};

} // namespace gurnbox
