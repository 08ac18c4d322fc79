#include "app/screens/LibraryPictures.h"

#include <QVariantMap>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/AppWindow.h"
#include "app/NavigationController.h"
#include "app/screens/PhotoSaveVC.h"
#include "library/SavedPhotoStore.h"

namespace gurnbox::LibraryPictures {

QVariantList cellsFor(const QList<PhotoModel>& photos)
{
    QVariantList cells;
    for (const auto& photo : photos)
        cells.append(QVariantMap{{"name", photo.name.value_or(QString())},
                                 {"image", photo.image ? AppImageProvider::libraryUrl(*photo.image) : QString()}});
    return cells;
}

bool open(AppDelegate& app, const PhotoModel& photo)
{
    app.haptics().impactSoft();
    if (!photo.image)
        return false;
    const auto path = app.library().files().imageFilePath(*photo.image);
    if (!path)
        return false;
    auto image = EffectImage::load(*path);
    if (!image)
        return false;
    auto* top = topMostScreen(app.window() ? app.window()->rootViewController() : nullptr);
    auto* navigation = top ? top->navigationController() : nullptr;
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
