#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <mutex>

#include "effects/gpu/EffectParameter.h"
#include "effects/gpu/GpuNode.h"

namespace gurnbox::gpu {

// One effect class as the catalogue names it.
struct EffectClass {
    QString name;
    // The plain creator.
    std::function<GpuFilterPtr()> create;
    // Creation with a thumbnail size, for classes that support it (else empty).
    std::function<GpuFilterPtr(QSize)> createWithThumbSize;
    // What can be set on an instance by name; empty for a class without
    // settable properties.
    EffectParameters parameters;
};

// Effect classes by their exact class names. A name that matches none
// resolves to nothing.
class FilterRegistry {
public:
    static FilterRegistry& shared();

    void add(EffectClass effectClass);

    // Registers T under name. T::create() / T::createWithThumbSize(QSize) are
    // used when T declares them (classes built in two steps), else
    // std::make_shared<T>(); T::parameters() describes its properties.
    template <class T>
    void add(const QString& name)
    {
        EffectClass c;
        c.name = name;
        if constexpr (requires { T::create(); })
            c.create = [] { return GpuFilterPtr(T::create()); };
        else
            c.create = [] { return GpuFilterPtr(std::make_shared<T>()); };
        if constexpr (requires(QSize s) { T::createWithThumbSize(s); })
            c.createWithThumbSize = [](QSize s) { return GpuFilterPtr(T::createWithThumbSize(s)); };
        if constexpr (requires { T::parameters(); })
            c.parameters = T::parameters();
        add(std::move(c));
    }

    const EffectClass* find(const QString& name) const;
    bool contains(const QString& name) const { return find(name) != nullptr; }
    // A new instance by the plain creator, or none for an unknown name.
    GpuFilterPtr create(const QString& name) const;
    QStringList names() const;

private:
    mutable std::mutex mutex_;
    std::map<QString, EffectClass> classes_;
};

// The framework's ready-made filters (blends, lookup, tone adjustments ...).
void registerReadyMadeFilters(FilterRegistry& registry);

} // namespace gurnbox::gpu
