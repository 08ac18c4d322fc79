/*
 * Turns the chosen URL into a path and hands decoding to runInBackground, which delivers the
 * result to `done`.
 */
#include "capture/PickedPicture.h"

#include "platform/BackgroundWork.h"

namespace gurnbox {

void loadPickedPicture(const QObject* owner, const QUrl& file, std::function<void(std::optional<EffectImage>)> done)
{
    // Non-local URLs are passed on to EffectImage::load as their full text.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    runInBackground<std::optional<EffectImage>>(
        owner,
        [path]() -> std::optional<EffectImage> {
            auto picture = EffectImage::load(path);
            // The load's error text is dropped; the caller only sees no picture.
            if (!picture)
                return std::nullopt;
            return std::move(*picture);
        },
        std::move(done));
}

} // namespace gurnbox
