#include "effects/graph/BaseFilter.h"

namespace gurnbox {

void BaseFilter::init()
{
    texturePrefix_.clear();
    createFilterChainWithTexturePrefix(texturePrefix_);
}

void BaseFilter::initWithThumbSize(QSize size)
{
    texturePrefix_ = QStringLiteral("thumb_");
    createFilterChainWithTexturePrefix(texturePrefix_);
    forceProcessingAtSize(size);
}

void BaseFilter::initWithFilter(const FilterWrapper& filter)
{
    texturePrefix_.clear();
    filter_ = filter;
    parse();
}

void BaseFilter::initWithFilter(const FilterWrapper& filter, QSize thumbSize)
{
    texturePrefix_ = QStringLiteral("thumb_");
    filter_ = filter;
    parse();
    forceProcessingAtSize(thumbSize);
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
