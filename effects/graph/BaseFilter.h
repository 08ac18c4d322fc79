#pragma once
#include <QMap>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "effects/CatalogRecords.h"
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
    // A pass of a configured graph by its name in the configuration (none
    // when no pass of that name was created).
    gpu::GpuFilterPtr passNamed(const QString& name) const;

    // Feeds a texture to a pass's second input (location 1) and pushes it
    // once. A missing texture leaves the input unconnected, so a blend or
    // lookup passes its image through unchanged.
    static void attachTexture(const std::shared_ptr<gpu::StillImageSource>& texture, const gpu::GpuFilterPtr& pass);

protected:
    // The hook code-built filters override; does nothing here.
    virtual void createFilterChainWithTexturePrefix(const QString& prefix) {}
    // Builds the inner graph from the record's configuration.
    void parse();

    // A texture image by its full file name (any prefix already joined).
    // None, with one log line naming the image, when the resources lack it.
    std::optional<EffectImage> loadTextureImage(const QString& imageName) const;
    // The same image as a still-image source, ready to attach.
    std::shared_ptr<gpu::StillImageSource> loadTexture(const QString& imageName) const;
    // Adds the passes as one chain (addChainOf), except that point passes in
    // a row are drawn as one pass on frames above joiningFrameArea (a filter
    // added before that renders a pass's second input then feeds the joined
    // pass), so wire passes before, and afterwards refer to the chain's start
    // as initialFilters().front().
    void addChain(const std::vector<gpu::GpuFilterPtr>& chain);
    // The configuration's passes in drawing order, when its one chain runs
    // through all of them, each taking the one before as its picture, from
    // the initial filter to the terminal one.
    std::optional<std::vector<gpu::GpuFilterPtr>> singleChainThroughEveryPass(const QVariantMap& config) const;

    // A joined run is a program of its own, compiled on first use, against
    // the shared programs of the separate passes; on a preview-sized frame
    // the passes it saves cost less than that compile (a cold launch would
    // compile one for nearly every style filter), so frames up to a
    // megapixel keep the separate passes.
    static constexpr qint64 joiningFrameArea = 1000 * 1000;

    FilterWrapper filter_;
    QString texturePrefix_;
    QMap<QString, std::shared_ptr<gpu::StillImageSource>> gpuTextures_;
    std::map<QString, gpu::GpuFilterPtr> passes_;
    bool fromRecord_ = false;
    bool joinsPointPasses_ = true;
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
