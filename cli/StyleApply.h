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

// Fails with "no image-edit key: set OPENAI_API_KEY" when neither
// OPENAI_API_KEY nor the preference OpenAIAPIKey holds a key.
Outcome<void> imageEditKeyPresent();

// Runs an AI style on the picture: refuses at once without a key (exit 4), makes sure the device has its quota
// record, checks the quota, uploads with progress on a terminal (Ctrl-C
// cancels), and on success consumes the credit and hands the picture to
// `write`. Returns the exit code.
using PictureWriter = std::function<Outcome<void>(const EffectImage& picture)>;
int applyImageEditStyle(const CategoryItem& item, const EffectImage& picture, const PictureWriter& write);

} // namespace gurnbox::cli
