/*
 * Keeps one program's uniform values keyed by location under a mutex, so any thread can set them,
 * and replays them onto the program in load(). Each location holds only its latest value, and the
 * type stored in the variant picks which glUniform call sends it.
 */
#include "effects/gpu/Uniforms.h"

namespace gurnbox::gpu {

void UniformSet::set(GLint location, Value value)
{
    // Negative locations are ignored, so a setter given a location that was never found writes
    // nothing and leaves the map unchanged.
    if (location < 0)
        return;
    std::lock_guard lock(mutex_);
    values_[location] = std::move(value);
}

bool UniformSet::has(GLint location) const
{
    std::lock_guard lock(mutex_);
    return values_.count(location) != 0;
}

void UniformSet::load() const
{
    std::lock_guard lock(mutex_);
    for (const auto& [location, value] : values_) {
        std::visit(
            [location](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The vector alternative is the only one left for the final else and loads as a
                // float array of v.size() elements; 9 and 16 floats load as matrices with
                // GL_FALSE, meaning no transpose.
                if constexpr (std::is_same_v<T, float>)
                    glUniform1f(location, v);
                else if constexpr (std::is_same_v<T, int>)
                    glUniform1i(location, v);
                else if constexpr (std::is_same_v<T, std::array<float, 2>>)
                    glUniform2fv(location, 1, v.data());
                else if constexpr (std::is_same_v<T, std::array<float, 3>>)
                    glUniform3fv(location, 1, v.data());
                else if constexpr (std::is_same_v<T, std::array<float, 4>>)
                    glUniform4fv(location, 1, v.data());
                else if constexpr (std::is_same_v<T, std::array<float, 9>>)
                    glUniformMatrix3fv(location, 1, GL_FALSE, v.data());
                else if constexpr (std::is_same_v<T, std::array<float, 16>>)
                    glUniformMatrix4fv(location, 1, GL_FALSE, v.data());
                else
                    glUniform1fv(location, GLsizei(v.size()), v.data());
            },
            value);
    }
}

} // namespace gurnbox::gpu
