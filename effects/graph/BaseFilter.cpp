/*
 * Sets up effect filter groups in one of four ways: built in code through the subclass hook, or
 * parsed from a catalogue record, each either at full size or as a thumbnail. Thumbnail setups use
 * the thumb_ texture prefix, force the processing size, and decide from the thumbnail's area
 * whether point passes are joined. Full-size setups leave joinsPointPasses_ at its default of
 * true. Textures are loaded from resources and fed to a pass's second input.
 */
#include "effects/graph/BaseFilter.h"

#include "effects/gpu/PointChainFilter.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace gurnbox {

void BaseFilter::init()
{
    texturePrefix_.clear();
    createFilterChainWithTexturePrefix(texturePrefix_);
}

void BaseFilter::initWithThumbSize(QSize size)
{
    texturePrefix_ = QStringLiteral("thumb_");
    // The product is taken in 64 bits. Example: a 1200 × 900 thumbnail is 1,080,000 pixels, above
    // a million, so joining stays on, while 800 × 600 turns it off.
    joinsPointPasses_ = qint64(size.width()) * size.height() > joiningFrameArea;
    createFilterChainWithTexturePrefix(texturePrefix_);
    forceProcessingAtSize(size);
}

void BaseFilter::initWithFilter(const FilterWrapper& filter)
{
    texturePrefix_.clear();
    filter_ = filter;
    fromRecord_ = true;
    parse();
}

void BaseFilter::initWithFilter(const FilterWrapper& filter, QSize thumbSize)
{
    texturePrefix_ = QStringLiteral("thumb_");
    joinsPointPasses_ = qint64(thumbSize.width()) * thumbSize.height() > joiningFrameArea;
    filter_ = filter;
    fromRecord_ = true;
    parse();
    forceProcessingAtSize(thumbSize);
}

gpu::GpuFilterPtr BaseFilter::passNamed(const QString& name) const
{
    auto found = passes_.find(name);
    return found == passes_.end() ? nullptr : found->second;
}

void BaseFilter::attachTexture(const std::shared_ptr<gpu::StillImageSource>& texture, const gpu::GpuFilterPtr& pass)
{
    if (!texture || !pass)
        return;
    // The link to location 1 is made before the image is pushed, so that single push reaches the
    // pass.
    texture->addTarget(pass->asInput(), 1);
    texture->processImage();
}

std::optional<EffectImage> BaseFilter::loadTextureImage(const QString& imageName) const
{
    auto image = Resources::image(imageName);
    if (!image) {
        // A configured effect names its catalogue entry; a code-built one is
        // found by the image name alone.
        logProblem(lcEffects, fromRecord_
                                  ? QStringLiteral("Effect %1: Missing texture image %2").arg(filter_.name, imageName)
                                  : QStringLiteral("Missing texture image %1").arg(imageName));
    }
    return image;
}

std::shared_ptr<gpu::StillImageSource> BaseFilter::loadTexture(const QString& imageName) const
{
    const auto image = loadTextureImage(imageName);
    if (!image)
        return nullptr;
    auto source = std::make_shared<gpu::StillImageSource>(*image);
    // A source that reports itself invalid is dropped, so callers get nullptr both for a missing
    // image and for a failed one.
    return source->isValid() ? source : nullptr;
}

void BaseFilter::addChain(const std::vector<gpu::GpuFilterPtr>& chain)
{
    addChainOf(joinsPointPasses_ ? gpu::PointChainFilter::joinPointStages(chain, filters()) : chain);
}

std::shared_ptr<BaseFilter> BaseFilter::create()
{
    auto effect = std::make_shared<BaseFilter>();
    effect->init();
    return effect;
}

std::shared_ptr<BaseFilter> BaseFilter::createWithThumbSize(QSize size)
{
    auto effect = std::make_shared<BaseFilter>();
    effect->initWithThumbSize(size);
    return effect;
}

std::shared_ptr<BaseFilter> BaseFilter::createWithFilter(const FilterWrapper& filter)
{
    auto effect = std::make_shared<BaseFilter>();
    effect->initWithFilter(filter);
    return effect;
}

std::shared_ptr<BaseFilter> BaseFilter::createWithFilter(const FilterWrapper& filter, QSize thumbSize)
{
    auto effect = std::make_shared<BaseFilter>();
    effect->initWithFilter(filter, thumbSize);
    return effect;
}

} // namespace gurnbox
