/*
 * Ranks known names by how close they are to a mistyped one. Names are reduced to lowercase
 * letters and digits and scored across ordered tiers: an exact match, containment, or edit
 * distance. They are then sorted by distance, then tier, then listing order. nearestNames keeps
 * the first few distinct names, and closeNames keeps every name within a tolerance that grows with
 * the length of the wanted name.
 */
#include "cli/NameSuggestions.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace gurnbox::cli {
namespace {

// Drops spaces, punctuation and case so that they never count as differences: "Fish-Eye 2" becomes
// "fisheye2".
QString comparable(const QString& name)
{
    QString out;
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

// Edit distance counting inserts, deletes and substitutions, kept in one reused row. diagonal
// holds the previous row's value at j-1 before it is overwritten. "cat" and "cut" give 1.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

struct Scored {
    int distance;
    int tier;
    int order;
    QString name;
};

// Every known name with its distance: 0 for the same name, 1 for one that
// holds the other, else 1 + the edit distance.
std::vector<Scored> scoreAll(const QString& wanted, const QList<QStringList>& tiers)
{
    const QString w = comparable(wanted);
    std::vector<Scored> scored;
    for (int tier = 0; tier < tiers.size(); ++tier) {
        for (const auto& name : tiers[tier]) {
            const QString n = comparable(name);
            // An empty reduced name never counts as holding another, since every string contains
            // the empty one.
            const bool holds = !w.isEmpty() && !n.isEmpty() && (n.contains(w) || w.contains(n));
            const int distance = n == w ? 0 : holds ? 1 : 1 + editDistance(w, n);
            scored.push_back({distance, tier, int(scored.size()), name});
        }
    }
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return std::tie(a.distance, a.tier, a.order) < std::tie(b.distance, b.tier, b.order);
    });
    return scored;
}

} // namespace

// A name listed in several tiers appears once, at its best place. The list stops at count names.
QStringList nearestNames(const QString& wanted, const QList<QStringList>& tiers, int count)
{
    QStringList out;
    for (const auto& s : scoreAll(wanted, tiers)) {
        if (int(out.size()) >= count)
            break;
        if (!out.contains(s.name))
            out << s.name;
    }
    return out;
}

QStringList nearestNames(const QString& wanted, const QStringList& known, int count)
{
    return nearestNames(wanted, QList<QStringList>{known}, count);
}

QStringList closeNames(const QString& wanted, const QStringList& known)
{
    // The tolerance is a third of the reduced length, and at least 1. For "swirl" (5 letters) it
    // is 1, so containment or one edit passes. For "fisheye" (7) two edits pass.
    const int allowed = std::max<int>(1, int(comparable(wanted).size()) / 3);
    QStringList out;
    for (const auto& s : scoreAll(wanted, {known}))
        if (s.distance == 0 || s.distance - 1 <= allowed)
            if (!out.contains(s.name))
                out << s.name;
    return out;
}

} // namespace gurnbox::cli
