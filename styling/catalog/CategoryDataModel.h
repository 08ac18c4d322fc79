#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CategoryItem.h"

namespace gurnbox {

// One category of the style catalogue with its styles in file order.
class CategoryDataModel {
public:
    std::optional<QString> key;
    // Title shown to the user; the same text as key.
    std::optional<QString> categoryName;
    std::vector<CategoryItemPtr> arrAffirmations;
    bool selected = false;
    // Picture name of the category; the same text as key.
    std::optional<QString> categoryImage;
    std::optional<QString> description;
};

using CategoryDataModelPtr = std::shared_ptr<CategoryDataModel>;

} // namespace gurnbox
