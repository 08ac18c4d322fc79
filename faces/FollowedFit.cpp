/*
 * Smooths an effect's fitted values frame by frame and, when the face goes missing, holds them and
 * then fades them toward the described defaults. Each value is split into numbers by components,
 * and each number passes through its own One Euro filter, keyed by parameter name and index.
 * withComponents then rebuilds the value in its original type. next keeps the last smoothed values
 * and the time the face was last seen between calls.
 */
#include "faces/FollowedFit.h"

#include <QPointF>
#include <QSizeF>
#include <algorithm>

namespace gurnbox::faces {
namespace {

std::vector<double> components(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QPointF:
        return {value.toPointF().x(), value.toPointF().y()};
    case QMetaType::QSizeF:
        return {value.toSizeF().width(), value.toSizeF().height()};
    default:
        return {value.toDouble()};
    }
}

// Rebuilds a value of like's type from c, which must hold at least as many numbers as components
// gives for that type.
QVariant withComponents(const QVariant& like, const std::vector<double>& c)
{
    switch (like.typeId()) {
    case QMetaType::QPointF:
        return QPointF(c[0], c[1]);
    case QMetaType::QSizeF:
        return QSizeF(c[0], c[1]);
    default:
        return c[0];
    }
}

} // namespace

FollowedFit::FollowedFit(gpu::EffectParameters described) : described_(std::move(described)) {}

FittedValues FollowedFit::next(const std::optional<FittedValues>& fit, double seconds)
{
    if (fit) {
        lastSeen_ = seconds;
        last_.clear();
        for (const FittedValue& value : *fit) {
            std::vector<double> c = components(value.value);
            // Filters are made on the first sight of a name and keep their state across frames;
            // the list is resized if a value's component count changes.
            auto& filters = filters_[value.name];
            filters.resize(c.size());
            for (size_t i = 0; i < c.size(); ++i)
                c[i] = filters[i].filter(c[i], seconds);
            last_.push_back({value.name, withComponents(value.value, c)});
        }
        return last_;
    }
    // There is nothing to hold before any face was seen, or after a fade has finished.
    if (last_.empty())
        return {};
    const double missing = seconds - lastSeen_;
    if (missing <= keptWhileMissing)
        return last_;
    // The share of the fade already done: missing for 1.25 seconds gives (1.25 − 1) / 0.5 = 0.5,
    // halfway to the defaults; from 1.5 seconds on it is 1.
    const double share = std::min(1.0, (missing - keptWhileMissing) / fadeSeconds);
    FittedValues faded;
    for (const FittedValue& value : last_) {
        const auto described = std::find_if(described_.begin(), described_.end(),
                                            [&](const gpu::EffectParameter& p) { return p.name == value.name; });
        // A value whose name has no described parameter is dropped from the faded result.
        if (described == described_.end())
            continue;
        const std::vector<double> from = components(value.value);
        const std::vector<double> to = components(described->initial);
        std::vector<double> mixed(from.size());
        for (size_t i = 0; i < from.size() && i < to.size(); ++i)
            mixed[i] = from[i] + (to[i] - from[i]) * share;
        faded.push_back({value.name, withComponents(value.value, mixed)});
    }
    if (share >= 1) {
        // Back at the fixed positions: a face seen again starts afresh.
        last_.clear();
        filters_.clear();
    }
    return faded;
}

} // namespace gurnbox::faces
