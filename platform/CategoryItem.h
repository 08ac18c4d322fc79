#pragma once
#include <QString>
#include <memory>

namespace gurnbox {

// One style of the catalogue. Shared between screens by reference, so the
// carousel and the library see the same object the explore screen chose.
// A plain value down here because the library files pictures by it without
// knowing the catalogue that holds it.
class CategoryItem {
public:
    CategoryItem() = default;
    CategoryItem(QString name, QString gptPrompt) : name(std::move(name)), gptPrompt(std::move(gptPrompt)) {}

    // Display name; also the key of its pictures and of the local effect it
    // stands for.
    QString name;
    // What the image-edit service is asked to do; unused by local styles.
    QString gptPrompt;
};

using CategoryItemPtr = std::shared_ptr<CategoryItem>;

} // namespace gurnbox
