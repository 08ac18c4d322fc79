#pragma once

namespace gurnbox {
// Fills the shared class-name registry with the framework's ready-made
// filters and every effect family. Safe to call any number of times.
void registerAllEffects();
} // namespace gurnbox
