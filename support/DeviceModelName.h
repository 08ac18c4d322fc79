#pragma once
#include <QString>

namespace gurnbox {

// The marketing name of a phone, tablet, player, TV box or speaker model
// identifier ("iPhone11,2" → "iPhone XS"); an identifier not in the table
// comes back unchanged.
QString modelNameForIdentifier(const QString& identifier);

// The name of the machine the app runs on, through the table above, worked
// out once per run.
QString deviceModelName();

} // namespace gurnbox
