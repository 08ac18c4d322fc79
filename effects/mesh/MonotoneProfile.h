#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

namespace gurnbox::mesh {

// A smooth curve through hand-placed knots that never overshoots them
// (monotone piecewise-cubic Hermite interpolation): the warp figures sit
// exactly on knots, and no bump between two knots goes beyond them, which
// keeps the displaced mesh from folding over itself. Constant outside the
// first and last knot, and flat at both ends so that it joins that constant
// without a crease, unless the start is asked to keep its first interval's
// slope (a curve that starts at a centre rather than at a border).
class MonotoneProfile {
public:
    enum class Start {
        Flat,
        Sloped
    };
    MonotoneProfile(std::initializer_list<std::pair<double, double>> knots, Start start = Start::Flat);
    double operator()(double x) const;

private:
    std::vector<double> x_, y_, slope_;
};

} // namespace gurnbox::mesh
