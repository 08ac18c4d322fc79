#include "capture/PickedPicture.h"

#include "platform/BackgroundWork.h"

namespace gurnbox {

void loadPickedPicture(const QObject* owner, const QUrl& file, std::function<void(std::optional<EffectImage>)> done)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    runInBackground<std::optional<EffectImage>>(
        owner, [path] { return EffectImage::load(path); }, std::move(done));
}

} // namespace gurnbox
