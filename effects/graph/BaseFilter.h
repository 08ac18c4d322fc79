#pragma once
#include <QMap>
#include <QSize>
#include <QString>
#include <memory>

#include "effects/engine/CatalogRecords.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/StillImageSource.h"

namespace gurnbox {

// A filter group whose inner graph is described by data (a catalogue
// record's configuration) or built in code by a subclass. Thumbnail use
// loads the "thumb_" texture images and forces the processing size.
//
// Built in two steps, so that the subclass's chain hook runs: make the object,
// then call one of the init functions (the create functions do both).
class BaseFilter : public gpu::FilterGroup {
public:
    // Code-built: createFilterChainWithTexturePrefix("").
    void init();
    // Code-built, thumbnail: createFilterChainWithTexturePrefix("thumb_"), then force the size.
    void initWithThumbSize(QSize size);
    // Record-based: parse the record's configuration with full-size textures.
    void initWithFilter(const FilterWrapper& filter);
    // Record-based, thumbnail: "thumb_" textures, then force the size.
    void initWithFilter(const FilterWrapper& filter, QSize thumbSize);

    static std::shared_ptr<BaseFilter> create();
    static std::shared_ptr<BaseFilter> createWithThumbSize(QSize size);
    static std::shared_ptr<BaseFilter> createWithFilter(const FilterWrapper& filter);
    static std::shared_ptr<BaseFilter> createWithFilter(const FilterWrapper& filter, QSize thumbSize);

    const FilterWrapper& filter() const { return filter_; }
    const QString& texturePrefix() const { return texturePrefix_; }
    const QMap<QString, std::shared_ptr<gpu::StillImageSource>>& gpuTextures() const { return gpuTextures_; }

protected:
    // The hook code-built filters override; does nothing here.
    virtual void createFilterChainWithTexturePrefix(const QString& prefix) {}
    // Builds the inner graph from the record's configuration.
    void parse();

    FilterWrapper filter_;
    QString texturePrefix_;
    QMap<QString, std::shared_ptr<gpu::StillImageSource>> gpuTextures_;
};

// Gives a code-built subclass the two creators the catalogue uses:
//   class Filter28 : public CodeBuiltFilter<Filter28> { ... };
template <class Derived>
class CodeBuiltFilter : public BaseFilter {
public:
    static std::shared_ptr<Derived> create()
    {
        auto filter = std::make_shared<Derived>();
        filter->init();
        return filter;
    }
    static std::shared_ptr<Derived> createWithThumbSize(QSize size)
    {
        auto filter = std::make_shared<Derived>();
        filter->initWithThumbSize(size);
        return filter;
    }
};

} // namespace gurnbox
