#pragma once
#include <QString>
#include <vector>

#include "effects/CatalogRecords.h"

namespace gurnbox {

// The two categories whose styles are applied on the device by the effect
// engine; every other category is sent to the image-edit service.
inline const QString gurnFunnyCategory = QStringLiteral("Gurn Funny");
inline const QString gurnEffectsCategory = QStringLiteral("Gurn Effects");

// How a local style's name is compared with an effect record's name. Screens
// differ on purpose: thumbnails match exactly, applying ignores case.
enum class NameMatch {
    Exact,
    IgnoringCase
};

// The distortion record a "Gurn Funny" style stands for, or null.
const Distortion* findDistortion(const std::vector<Distortion>& distortions, const QString& itemName, NameMatch match);
// The colour-filter record a "Gurn Effects" style stands for, or null.
const FilterWrapper* findColourFilter(const std::vector<FilterWrapper>& filters, const QString& itemName,
                                      NameMatch match);

// The distortion applied for a "Gurn Funny" style: names compared ignoring
// case, with the style "Big Mouth" standing for the record "Bigmouth".
const Distortion* distortionToApply(const std::vector<Distortion>& distortions, const QString& itemName);
// The colour filter applied for a "Gurn Effects" style (ignoring case).
const FilterWrapper* colourFilterToApply(const std::vector<FilterWrapper>& filters, const QString& itemName);

} // namespace gurnbox
