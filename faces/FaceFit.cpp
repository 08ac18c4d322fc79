/*
 * Carries an effect's default parameter values, laid out for a fixed assumed face, onto a face
 * found in a picture. faceFrame fits a scale, turn and shift that take the assumed face's 68
 * points, scaled to the picture, onto the found face's points. fittedValues then maps each point
 * default through that transform, or snaps an eye or nose point to the found feature through
 * featureOf, and scales sizes and radii and adds the turn. Points pass between picture shares (0
 * to 1 along each side) and pixels through inPixels and asShare.
 */
#include "faces/FaceFit.h"

#include <QLineF>
#include <cmath>

#include "faces/AssumedFace.h"

namespace gurnbox::faces {
namespace {

using Kind = gpu::EffectParameter::Kind;

// How near (as a share of the picture) an eye or nose point's default must
// lie to the assumed face's eye or nose to stand for it.
constexpr double featureReach = 0.1;

// Shares of the picture to pixels: (0.5, 0.25) on a 640×480 picture is (320, 120).
QPointF inPixels(QPointF share, QSize picture)
{
    return {share.x() * picture.width(), share.y() * picture.height()};
}

// The inverse of inPixels; it divides by the sides, and fittedValues returns before an empty size
// can reach it.
QPointF asShare(QPointF pixels, QSize picture)
{
    return {pixels.x() / picture.width(), pixels.y() / picture.height()};
}

// Mean of the points from first to last inclusive: 36 to 41 averages six points.
QPointF middle(const Landmarks& points, int first, int last)
{
    QPointF sum;
    for (int i = first; i <= last; ++i)
        sum += points[size_t(i)];
    return sum / double(last - first + 1);
}

// The found feature an eye or nose point stands for, as a share of the
// picture; none for any other point.
std::optional<QPointF> featureOf(const gpu::EffectParameter& parameter, const FoundFace& face, QSize picture)
{
    // The default and the assumed face are both compared in picture shares, so featureReach is a
    // tenth of the picture's width or height, not pixels.
    const QPointF initial = parameter.initial.toPointF();
    const Landmarks& assumed = assumedFace();
    auto near = [&](QPointF feature) { return QLineF(initial, feature).length() <= featureReach; };
    // Names match case-insensitively, and eye is tested before nose, so a name holding both is
    // treated only as an eye.
    const QString name = parameter.name.toLower();
    if (name.contains(QLatin1String("eye"))) {
        const QPointF left = middle(assumed, 36, 41);
        const QPointF right = middle(assumed, 42, 47);
        // The nearer assumed eye is picked first (a tie goes to the left), then it must lie within
        // reach: a default at (0.40, 0.40) with an assumed left eye at (0.42, 0.40) lies 0.02 away
        // and takes the found left eye.
        const bool leftNearer = QLineF(initial, left).length() <= QLineF(initial, right).length();
        if (leftNearer && near(left))
            return asShare(face.leftEye(), picture);
        if (!leftNearer && near(right))
            return asShare(face.rightEye(), picture);
    } else if (name.contains(QLatin1String("nose")) && near(assumed[30])) {
        return asShare(face.nose(), picture);
    }
    return std::nullopt;
}

} // namespace

// Both point sets are centred on their means; along sums dot products and across sums cross
// products, so along/spread and across/spread are scale·cos and scale·sin of the turn. If the
// found face were the assumed one doubled about its mean, along would be 2·spread and across 0,
// giving scale 2 and turn 0.
FaceFrame faceFrame(const FoundFace& face, QSize picture)
{
    const Landmarks& assumed = assumedFace();
    QPointF fromMean;
    QPointF toMean;
    for (int i = 0; i < landmarkCount; ++i) {
        fromMean += inPixels(assumed[size_t(i)], picture);
        toMean += face.points[size_t(i)];
    }
    fromMean /= landmarkCount;
    toMean /= landmarkCount;
    double along = 0;
    double across = 0;
    double spread = 0;
    for (int i = 0; i < landmarkCount; ++i) {
        const QPointF a = inPixels(assumed[size_t(i)], picture) - fromMean;
        const QPointF b = face.points[size_t(i)] - toMean;
        along += a.x() * b.x() + a.y() * b.y();
        across += a.x() * b.y() - a.y() * b.x();
        spread += a.x() * a.x() + a.y() * a.y();
    }
    FaceFrame frame;
    // When all assumed points lie at one place there is no spread, and the frame stays the
    // identity with scale 1 and turn 0.
    if (spread <= 0)
        return frame;
    const double c = along / spread;
    const double s = across / spread;
    frame.scale = std::hypot(c, s);
    frame.turn = std::atan2(s, c);
    // x' = c·x − s·y + dx, y' = s·x + c·y + dy about the means.
    const QPointF shift = toMean - QPointF(c * fromMean.x() - s * fromMean.y(), s * fromMean.x() + c * fromMean.y());
    // QTransform takes its arguments as m11, m12, m21, m22, dx, dy, so this matrix gives exactly
    // the mapping written above.
    frame.toFace = QTransform(c, s, -s, c, shift.x(), shift.y());
    return frame;
}

// True as soon as any parameter is a point; sizes or numbers alone are not enough.
bool canBeFitted(const gpu::EffectParameters& described)
{
    for (const gpu::EffectParameter& parameter : described)
        if (parameter.kind == Kind::Point)
            return true;
    return false;
}

FittedValues fittedValues(const gpu::EffectParameters& described, const FoundFace& face, QSize picture)
{
    FittedValues values;
    if (!canBeFitted(described) || picture.isEmpty())
        return values;
    const FaceFrame frame = faceFrame(face, picture);
    for (const gpu::EffectParameter& parameter : described) {
        // A parameter without a default produces no value and keeps whatever the effect has.
        if (parameter.initial.isNull())
            continue;
        switch (parameter.kind) {
        case Kind::Point:
            // A point that stands for an eye or nose takes the found feature; any other default
            // goes to pixels, through the frame, and back to a share.
            if (auto feature = featureOf(parameter, face, picture))
                values.push_back({parameter.name, *feature});
            else
                values.push_back({parameter.name,
                                  asShare(frame.toFace.map(inPixels(parameter.initial.toPointF(), picture)), picture)});
            break;
        case Kind::Size:
            values.push_back({parameter.name, parameter.initial.toSizeF() * frame.scale});
            break;
        case Kind::Number:
            // Only numbers named exactly radius or turn are fitted; any other number pushes
            // nothing and keeps its described value.
            if (parameter.name == QLatin1String("radius"))
                values.push_back({parameter.name, parameter.initial.toDouble() * frame.scale});
            else if (parameter.name == QLatin1String("turn"))
                values.push_back({parameter.name, parameter.initial.toDouble() + frame.turn});
            break;
        default:
            break;
        }
    }
    return values;
}

} // namespace gurnbox::faces
