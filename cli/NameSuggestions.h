#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace gurnbox::cli {

// Known names nearest to a name that was not found, for "nearest: ..."
// hints. Names are compared without letter case, spaces or punctuation
// ("fisheye" is "Fish Eye"); a name that holds what was typed, or is held in
// it, comes right after an exact match, then the rest by edit distance.
// `tiers` are lists in order of preference: on equal distance a name of an
// earlier list comes first (display names before class names).
QStringList nearestNames(const QString& wanted, const QList<QStringList>& tiers, int count = 3);
QStringList nearestNames(const QString& wanted, const QStringList& known, int count = 3);

// The known names close enough to be a slip of the keyboard (at most a third
// of the letters differ), nearest first; empty when none is.
QStringList closeNames(const QString& wanted, const QStringList& known);

} // namespace gurnbox::cli
