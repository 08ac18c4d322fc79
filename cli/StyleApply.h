#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "effects/CatalogRecords.h"
#include "platform/CategoryItem.h"
#include "platform/EffectImage.h"
#include "styling/catalog/StyleRoute.h"

namespace gurnbox::cli {

// A catalogue style routed as the photo hand-off routes it: a distortion or
// a colour filter applied on the spot, or an AI edit.
struct StyleChoice {
    StyleRoute route = StyleRoute::ImageEdit;
    CategoryItemPtr item;
    std::optional<Distortion> distortion;
    std::optional<FilterWrapper> colourFilter;
};

// The style named exactly `name` in the shipped catalogue. Fails with
// UnknownName for a style it does not list, and plainly for a local style
// with no effect behind it.
Outcome<StyleChoice> resolveStyle(const QString& name);

// Fails when neither OPENAI_API_KEY nor the preference OpenAIAPIKey holds a
// key, or when the key could not go into a request as it is.
Outcome<void> imageEditKeyUsable();

// What becomes of an edited picture. `stage` writes everything that can
// still be taken back and checks every write: its failure spends nothing.
// Once the credit is spent, `commit` puts the result in place; when the
// spend is refused after all, `undo` drops what `stage` wrote.
struct PictureDelivery {
    std::function<Outcome<void>(const EffectImage& picture)> stage;
    std::function<Outcome<void>()> commit;
    std::function<void()> undo;
};

// Runs an AI style on the picture: refuses at once without a usable key
// (exit 4), makes sure the device has its quota record, checks the quota,
// uploads with progress on a terminal (Ctrl-C cancels), and on success
// stages the result, spends the credit and commits it. A quota store that
// cannot record the spend does not hold back a result already written: a
// warning line says so. Returns the exit code.
int applyImageEditStyle(const CategoryItem& item, const EffectImage& picture, const PictureDelivery& delivery);

} // namespace gurnbox::cli
