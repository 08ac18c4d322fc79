/*
 * Loads the face model on a pool thread and draws a distortion on a still picture, fitted to the
 * faces found when it can. distortionPicture checks whether the model is ready on each call, so
 * pictures drawn before the load finishes use fixed positions.
 */
#include "app/FaceFollowing.h"

#include <QThreadPool>

#include "faces/FaceFinder.h"
#include "faces/FacesLog.h"
#include "faces/FittedDistortion.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace gurnbox {

void startLoadingFaceModel()
{
    // Runs on the calling thread, before the pool job is queued.
    faces::keepFlatModelCopyIn(DataFolder::filePath(QStringLiteral("cache")));
    QThreadPool::globalInstance()->start([] {
        if (const Outcome<void> loaded = faces::loadFaceModel(); !loaded)
            logProblem(lcFaces, loaded.error());
    });
}

std::optional<EffectImage> distortionPicture(const EffectDisplayLists& lists, const Distortion& distortion,
                                             EffectImage picture, bool followFaces)
{
    if (followFaces && faces::isFaceModelReady()) {
        // Faces are found, and fitted, in the picture as it is shown.
        EffectImage upright = picture.orientation() == ImageOrientation::Up ? std::move(picture) : picture.upright();
        if (const auto found = faces::findFaces(upright.bitmap()))
            return faces::applyToFaces(lists, distortion, std::move(upright), *found);
        // With no faces found the upright copy goes down the fixed-position path, so both paths
        // see the same orientation.
        picture = std::move(upright);
    }
    return lists.makeDistortionEntry(distortion, std::move(picture)).filteredImage;
}

} // namespace gurnbox
