#pragma once

namespace gurnbox {

// Makes the widgets known to layouts under the module "Gurnbox.Widgets 1.0".
void registerWidgetTypes();

} // namespace gurnbox
