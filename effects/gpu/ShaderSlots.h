#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace gurnbox::gpu {

// Shader files that a family of filters shares hold what the members have in
// common and mark where each member's own text goes with a slot, "@name@"
// (no shading language uses @). Every slot is replaced by its value; a slot
// left without one stays in the text, so the shader fails to compile and the
// shader check names the program.
std::string fillShaderSlots(std::string_view text,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> values);

} // namespace gurnbox::gpu
