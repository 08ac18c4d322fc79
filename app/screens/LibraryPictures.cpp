/*
 * Turns saved photos into cell maps for the library screens and opens one photo in the save
 * screen. cellsFor gives each photo a name, an image URL and a kind, using empty strings for what
 * the model lacks. open loads the file first and alerts on failure, then pushes a PhotoSaveVC onto
 * the top-most screen's navigation stack.
 */
#include "app/screens/LibraryPictures.h"

#include <QVariantMap>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/AppWindow.h"
#include "app/NavigationController.h"
#include "app/screens/FailureAlerts.h"
#include "app/screens/PhotoSaveVC.h"
#include "library/SavedPhotoStore.h"

namespace gurnbox::LibraryPictures {

QVariantList cellsFor(const QList<PhotoModel>& photos)
{
    QVariantList cells;
    for (const auto& photo : photos)
        cells.append(QVariantMap{{"name", photo.name.value_or(QString())},
                                 {"image", photo.image ? AppImageProvider::libraryUrl(*photo.image) : QString()},
                                 {"kind", photo.kindName()}});
    return cells;
}

bool open(AppDelegate& app, const PhotoModel& photo)
{
    app.haptics().impactSoft();
    auto* top = topMostScreen(app.window() ? app.window()->rootViewController() : nullptr);
    // A photo without an image name has no path. That case, like a load failure, leaves image
    // empty.
    const auto path = photo.image ? app.library().files().imageFilePath(*photo.image) : std::nullopt;
    std::optional<EffectImage> image;
    if (path)
        if (auto loaded = EffectImage::load(*path))
            image = std::move(loaded.value());
    if (!image) {
        // The alert shows the resolved path or, lacking one, the photo's raw image name.
        showUnreadablePictureAlert(app, top, path.value_or(photo.image.value_or(QString())));
        return false;
    }
    auto* navigation = top ? top->navigationController() : nullptr;
    // Without a navigation stack it returns false and shows no alert.
    if (!navigation)
        return false;
    auto* screen = new PhotoSaveVC(app);
    screen->selectedImage = *image;
    screen->isFromListingPage = true;
    screen->photoModel = photo;
    navigation->pushViewController(screen, true);
    return true;
}

} // namespace gurnbox::LibraryPictures
