/*
 * Replaces every occurrence of each @name@ slot in shader text with its value, taking the names in
 * the order given.
 */
#include "effects/gpu/ShaderSlots.h"

namespace gurnbox::gpu {

std::string fillShaderSlots(std::string_view text,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string filled(text);
    for (const auto& [name, value] : values) {
        const std::string slot = "@" + std::string(name) + "@";
        // The search resumes after the inserted value, so a value that contains its own slot is
        // not replaced again and the loop ends.
        for (size_t at = filled.find(slot); at != std::string::npos; at = filled.find(slot, at + value.size()))
            filled.replace(at, slot.size(), value);
    }
    return filled;
}

} // namespace gurnbox::gpu
