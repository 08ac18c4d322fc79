#pragma once
#include <QString>

#include "library/PhotoModel.h"
#include "platform/EffectImage.h"

namespace gurnbox::cli {

// Keeps a styled result in the library the way the save screen stores a
// fresh result: the style is looked up by exact name in the style
// catalogue (a name it does not list is still used as the style's name,
// with no prompt and an empty category), and the picture is drawn as the
// default phone's save screen draws it for the library.
Outcome<PhotoModel> saveResultToLibrary(const EffectImage& result, const QString& styleName);
// Takes a record just kept back out again, picture and all.
Outcome<void> removeFromLibrary(const PhotoModel& record);

} // namespace gurnbox::cli
