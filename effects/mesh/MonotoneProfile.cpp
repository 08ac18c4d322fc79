/*
 * Builds and evaluates the monotone cubic curve. The constructor copies the knots and derives one
 * tangent per knot. Each call then finds the interval holding x and blends that interval's two end
 * values and tangents with cubic Hermite weights. Knots must have strictly increasing x, since
 * both the search and the interval widths depend on it.
 */
#include "effects/mesh/MonotoneProfile.h"

#include <algorithm>

namespace gurnbox::mesh {

MonotoneProfile::MonotoneProfile(std::initializer_list<std::pair<double, double>> knots, Start start)
{
    for (const auto& [x, y] : knots) {
        x_.push_back(x);
        y_.push_back(y);
    }
    const size_t n = x_.size();
    // The end tangents stay 0 unless Start::Sloped is given. With fewer than two knots every
    // tangent is 0, and a single knot gives its value everywhere.
    slope_.assign(n, 0.0);
    if (n < 2)
        return;
    std::vector<double> secant(n - 1);
    for (size_t k = 0; k + 1 < n; ++k)
        secant[k] = (y_[k + 1] - y_[k]) / (x_[k + 1] - x_[k]);
    // Inside, a weighted harmonic mean of the neighbouring secants, and a flat
    // tangent at every local extreme.
    if (start == Start::Sloped)
        slope_.front() = secant.front();
    for (size_t k = 1; k + 1 < n; ++k) {
        const double s0 = secant[k - 1], s1 = secant[k];
        // Secants of opposite sign, or a zero secant, mark a peak, trough or plateau edge. A zero
        // tangent there stops the curve from passing the knot.
        if (s0 * s1 <= 0) {
            slope_[k] = 0;
            continue;
        }
        const double h0 = x_[k] - x_[k - 1], h1 = x_[k + 1] - x_[k];
        const double w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
        // With equal widths w0 = w1, so this is the harmonic mean 2·s0·s1/(s0+s1). For example,
        // secants 1 and 3 give a slope of 1.5.
        slope_[k] = (w0 + w1) / (w0 / s0 + w1 / s1);
    }
}

double MonotoneProfile::operator()(double x) const
{
    if (x_.empty())
        return 0;
    if (x <= x_.front())
        return y_.front();
    if (x >= x_.back())
        return y_.back();
    // x lies strictly inside the knots here, so the first knot above x exists and k + 1 is valid.
    const size_t k = size_t(std::upper_bound(x_.begin(), x_.end(), x) - x_.begin()) - 1;
    const double h = x_[k + 1] - x_[k];
    const double t = (x - x_[k]) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y_[k] + (t3 - 2 * t2 + t) * h * slope_[k] + (-2 * t3 + 3 * t2) * y_[k + 1] +
           (t3 - t2) * h * slope_[k + 1];
}

} // namespace gurnbox::mesh
