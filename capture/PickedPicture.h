#pragma once
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/EffectImage.h"

namespace gurnbox {

// The image file dialog's answer (the photo picker's on a phone): the chosen
// file is decoded off the main thread, and `done` gets the picture, or none
// when it cannot be read, back on the main thread, unless `owner` has gone.
void loadPickedPicture(const QObject* owner, const QUrl& file, std::function<void(std::optional<EffectImage>)> done);

} // namespace gurnbox
