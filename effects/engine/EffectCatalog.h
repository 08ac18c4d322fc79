#pragma once
#include <QString>
#include <vector>

#include "effects/CatalogRecords.h"

namespace gurnbox {

// The effect catalogue ("Filters.plist"): colour filters and distortions in
// file order. A missing or unreadable file gives two empty lists; an entry
// without its class (or configuration), or with its identifier as a plain
// string instead of a dictionary, is skipped with one log line naming it.
struct EffectCatalog {
    std::vector<FilterWrapper> filters;
    std::vector<Distortion> distortions;

    static EffectCatalog load(const QString& path);
    static EffectCatalog fromVariant(const QVariant& root);
};

} // namespace gurnbox
