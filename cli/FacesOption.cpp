/*
 * Gives the command line its face handling. keepFaceModelCopy asks the faces code to keep its flat
 * model copy in the data folder's cache. applyFollowingFaces calls it before searching a picture
 * for faces, then fits the distortion to the faces found, or draws the distortion plainly if the
 * search fails.
 */
#include "cli/FacesOption.h"

#include "cli/Output.h"
#include "faces/FaceFinder.h"
#include "faces/FittedDistortion.h"
#include "platform/DataFolder.h"

namespace gurnbox::cli {

void keepFaceModelCopy()
{
    faces::keepFlatModelCopyIn(DataFolder::filePath(QStringLiteral("cache")));
}

std::optional<EffectImage> applyFollowingFaces(const EffectDisplayLists& lists, const Distortion& distortion,
                                               EffectImage picture)
{
    keepFaceModelCopy();
    Outcome<std::vector<faces::FoundFace>> found = faces::findFaces(picture.bitmap());
    // A failed search is only a note: the picture still gets the distortion at its fixed
    // positions, so the command goes on rather than stopping.
    if (!found) {
        printNote(found.error());
        return lists.makeDistortionEntry(distortion, std::move(picture)).filteredImage;
    }
    return faces::applyToFaces(lists, distortion, std::move(picture), *found);
}

} // namespace gurnbox::cli
