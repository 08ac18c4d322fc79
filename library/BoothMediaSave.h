#pragma once
#include <QString>

#include "library/SavedPhotoStore.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// The library group of everything the booth keeps.
inline const QString boothCategory = QStringLiteral("Booth");

// Keeps a recorded clip in the library as a picture of kind "video" in the
// group "Booth": a thumbnail JPEG is its image (what the library's grids and
// earlier versions show), and a copy of the clip, beside it in the documents
// folder, its video. Nothing is stored when either file cannot be written.
Outcome<PhotoModel> keepBoothClip(SavedPhotoStore& store, const QString& clipPath, const EffectImage& thumbnail,
                                  const QString& name);
// Keeps a burst's 2 × 2 sheet as a picture of kind "burst" in "Booth".
Outcome<PhotoModel> keepBoothBurst(SavedPhotoStore& store, const EffectImage& sheet, const QString& name);

} // namespace gurnbox
