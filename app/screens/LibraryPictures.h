#pragma once
#include <QVariantList>

#include "library/PhotoModel.h"

namespace gurnbox {

class AppDelegate;

// What the library screens share: the cells' data and opening a picture.
namespace LibraryPictures {

// [{name, image}] per photo, for FaceStyleCollCell with its overlays hidden.
QVariantList cellsFor(const QList<PhotoModel>& photos);

// Opens a saved picture in the save screen on the top-most navigation stack
// after the tap feedback; an alert says so when the file cannot be read.
// Returns whether a screen was pushed.
bool open(AppDelegate& app, const PhotoModel& photo);

} // namespace LibraryPictures
} // namespace gurnbox
