/*
 * Implements the shared uniform store behind every distortion. declareParameters turns a member's
 * parameter list into typed entries, each kept with its shader location and current value, and it
 * exposes each entry as a property whose setter and getter go back through the name-based
 * accessors. Every setter stores the value and uploads it at once. Points are uploaded rotated by
 * the current input rotation, so onInputRotationChanged re-uploads all of them. One mutex guards
 * the three lists.
 */
#include "effects/distortions/DistortionEffect.h"

#include "effects/distortions/PropertyValues.h"
#include "effects/gpu/Rotation.h"
#include "platform/Log.h"

namespace gurnbox {

DistortionEffect::DistortionEffect(const std::string& fragmentShader) : ShaderFilter(fragmentShader) {}

// Linear search by exact name that returns the first match or null, so a name declared twice is
// only ever reached through its first entry.
template <class T>
DistortionEffect::Uniform<T>* DistortionEffect::find(std::vector<Uniform<T>>& uniforms, const char* name)
{
    for (auto& u : uniforms)
        if (u.name == name)
            return &u;
    return nullptr;
}

template <class T>
const DistortionEffect::Uniform<T>* DistortionEffect::find(const std::vector<Uniform<T>>& uniforms, const char* name)
{
    for (const auto& u : uniforms)
        if (u.name == name)
            return &u;
    return nullptr;
}

void DistortionEffect::declareParameters(const gpu::EffectParameters& parameters)
{
    using Kind = gpu::EffectParameter::Kind;
    for (const auto& parameter : parameters) {
        // Converted to Latin-1 because uniform names and lookup keys are plain char strings; the
        // byte array lives to the end of this iteration, which covers the declare call that copies
        // it.
        const QByteArray name = parameter.name.toLatin1();
        switch (parameter.kind) {
        case Kind::Point:
            declarePoint(name.constData(), parameter.initial.toPointF());
            break;
        case Kind::Size:
            declareSize(name.constData(), parameter.initial.toSizeF());
            break;
        case Kind::Number:
            declareScalar(name.constData(), parameter.initial.toDouble());
            break;
        // A parameter of any other kind is logged and skipped, so it gets no uniform and no
        // property.
        default:
            logProblem(lcEffects, QStringLiteral("Distortion property %1 has no uniform kind").arg(parameter.name));
            break;
        }
    }
}

void DistortionEffect::declarePoint(const char* name, QPointF initial)
{
    {
        std::lock_guard lock(mutex_);
        // The entry must exist before setPointValue runs, because that setter only writes to an
        // entry it can find; the lock is released first because std::mutex is not recursive and
        // the setter locks it again.
        points_.push_back({name, uniformLocation(name), {}});
    }
    setPointValue(name, initial);
    const QString key = QString::fromLatin1(name);
    // The lambdas capture the name as a QString rather than the caller's pointer, which need not
    // outlive this call; a value that pointFromVariant rejects leaves the stored point unchanged.
    declareProperty(
        key,
        [this, key](const QVariant& value) {
            if (auto point = pointFromVariant(value))
                setPointValue(key.toLatin1().constData(), *point);
            else
                logProblem(lcEffects, QStringLiteral("Distortion property %1 is not a point").arg(key));
        },
        [this, key] { return QVariant(pointValue(key.toLatin1().constData())); });
}

void DistortionEffect::declareScalar(const char* name, double initial)
{
    {
        std::lock_guard lock(mutex_);
        scalars_.push_back({name, uniformLocation(name), {}});
    }
    setScalarValue(name, initial);
    // Copied into a std::string for the same reason: both lambdas outlive the name pointer.
    const std::string key = name;
    declareNumber(
        QString::fromLatin1(name), [this, key](double value) { setScalarValue(key.c_str(), value); },
        [this, key] { return scalarValue(key.c_str()); });
}

void DistortionEffect::declareSize(const char* name, QSizeF initial)
{
    {
        std::lock_guard lock(mutex_);
        sizes_.push_back({name, uniformLocation(name), {}});
    }
    setSizeValue(name, initial);
    const QString key = QString::fromLatin1(name);
    declareProperty(
        key,
        [this, key](const QVariant& value) {
            if (auto size = sizeFromVariant(value))
                setSizeValue(key.toLatin1().constData(), *size);
            else
                logProblem(lcEffects, QStringLiteral("Distortion property %1 is not a size").arg(key));
        },
        [this, key] { return QVariant(sizeValue(key.toLatin1().constData())); });
}

// The stored value stays upright and only the uploaded copy is rotated; both callers already hold
// mutex_.
void DistortionEffect::uploadPoint(const Uniform<QPointF>& point)
{
    setPoint(point.location, gpu::rotatedPoint(point.value, inputRotation()));
}

void DistortionEffect::setPointValue(const char* name, QPointF value)
{
    std::lock_guard lock(mutex_);
    // An unknown name is ignored without a message, and nothing is stored or uploaded.
    if (auto* point = find(points_, name)) {
        point->value = value;
        uploadPoint(*point);
    }
}

QPointF DistortionEffect::pointValue(const char* name) const
{
    std::lock_guard lock(mutex_);
    const auto* point = find(points_, name);
    // An unknown name reads as the null point (0, 0), just as scalars read 0.0 and sizes read an
    // empty size below.
    return point ? point->value : QPointF();
}

void DistortionEffect::setScalarValue(const char* name, double value)
{
    std::lock_guard lock(mutex_);
    if (auto* scalar = find(scalars_, name)) {
        scalar->value = value;
        // Scalars and sizes are uploaded unrotated; only points depend on the input rotation.
        setFloat(scalar->location, value);
    }
}

double DistortionEffect::scalarValue(const char* name) const
{
    std::lock_guard lock(mutex_);
    const auto* scalar = find(scalars_, name);
    return scalar ? scalar->value : 0.0;
}

void DistortionEffect::setSizeValue(const char* name, QSizeF value)
{
    std::lock_guard lock(mutex_);
    if (auto* size = find(sizes_, name)) {
        size->value = value;
        setSize(size->location, value);
    }
}

QSizeF DistortionEffect::sizeValue(const char* name) const
{
    std::lock_guard lock(mutex_);
    const auto* size = find(sizes_, name);
    return size ? size->value : QSizeF();
}

void DistortionEffect::onInputRotationChanged(gpu::Rotation)
{
    // Holding the lock for the whole loop keeps a setter from changing a point between uploads;
    // the rotation argument goes unused because uploadPoint reads inputRotation() itself.
    std::lock_guard lock(mutex_);
    for (const auto& point : points_)
        uploadPoint(point);
}

} // namespace gurnbox
