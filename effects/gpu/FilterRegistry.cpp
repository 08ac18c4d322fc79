/*
 * Keeps effect classes in a mutex-guarded map keyed by name, behind one process-wide instance;
 * adding a name again replaces the earlier class.
 */
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox::gpu {

FilterRegistry& FilterRegistry::shared()
{
    static FilterRegistry registry;
    return registry;
}

void FilterRegistry::add(EffectClass effectClass)
{
    std::lock_guard lock(mutex_);
    // The name is copied first: the move empties effectClass, and the right side of the assignment
    // is evaluated before the key lookup.
    const QString name = effectClass.name;
    classes_[name] = std::move(effectClass);
}

const EffectClass* FilterRegistry::find(const QString& name) const
{
    std::lock_guard lock(mutex_);
    auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : &found->second;
}

GpuFilterPtr FilterRegistry::create(const QString& name) const
{
    const EffectClass* effectClass = find(name);
    return effectClass && effectClass->create ? effectClass->create() : nullptr;
}

QStringList FilterRegistry::names() const
{
    std::lock_guard lock(mutex_);
    QStringList out;
    // std::map keeps its keys sorted, so the names come out in order.
    for (const auto& [name, _] : classes_)
        out << name;
    return out;
}

} // namespace gurnbox::gpu
