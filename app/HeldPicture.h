#pragma once
#include <QString>
#include <optional>

#include "app/AppImageProvider.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// A picture a screen shows through the image provider: held while shown,
// let go when replaced or when the screen goes. Each picture gets a URL of
// its own, so the layout reloads it.
class HeldPicture {
public:
    HeldPicture() = default;
    ~HeldPicture() { release(); }
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    // Holds `image` (none: nothing) and returns its URL.
    const QString& set(const std::optional<EffectImage>& image)
    {
        release();
        if (image && !image->isNull())
            url_ = AppImageProvider::hold(*image);
        return url_;
    }
    const QString& url() const { return url_; }

private:
    void release()
    {
        if (!url_.isEmpty())
            AppImageProvider::release(url_);
        url_.clear();
    }
    QString url_;
};

} // namespace gurnbox
