#pragma once
#include <GLES2/gl2.h>

#include <QPointF>
#include <QSizeF>
#include <array>
#include <map>
#include <mutex>
#include <variant>
#include <vector>

namespace gurnbox::gpu {

// Uniform values of one program as a filter last set them. Setting is
// thread-safe and cheap; the values are loaded into the program right
// before each draw, so they take effect at the next frame.
class UniformSet {
public:
    using Value = std::variant<float, int, std::array<float, 2>, std::array<float, 3>, std::array<float, 4>,
                               std::array<float, 9>, std::array<float, 16>, std::vector<float>>;

    void set(GLint location, Value value);
    bool has(GLint location) const;
    // Processing thread, with the program in use.
    void load() const;

private:
    mutable std::mutex mutex_;
    std::map<GLint, Value> values_;
};

} // namespace gurnbox::gpu
