/*
 * Connects the command line to the library's save path. saveResultToLibrary loads the style
 * catalogue, resolves the style by name and hands the result to a PhotoSaveController over the
 * standard store. removeFromLibrary deletes a record through a fresh standard store.
 */
#include "cli/LibrarySave.h"

#include "library/PhotoSaveController.h"
#include "library/SavedPhotoStore.h"
#include "styling/catalog/StyleCatalog.h"

namespace gurnbox::cli {

Outcome<PhotoModel> saveResultToLibrary(const EffectImage& result, const QString& styleName)
{
    StyleCatalog catalog;
    catalog.loadStyleCatalog();
    // A name the catalogue does not list becomes a bare item with an empty second field, so the
    // save still goes ahead under that name.
    CategoryItemPtr style = catalog.findItem(styleName).item;
    if (!style)
        style = std::make_shared<CategoryItem>(styleName, QString());

    SavedPhotoStore store = SavedPhotoStore::standard();
    // The lambda captures the catalogue by reference. That holds because the catalogue is a local
    // that outlives the controller in this function.
    PhotoSaveController controller(store, [&catalog](const QString& name) { return catalog.categoryOfItem(name); });
    controller.selectedEffect = style;
    controller.isFromListingPage = false;
    Outcome<PhotoModel> record = controller.addResultToLibrary(PhotoSaveController::phoneSnapshot(result));
    // Adds context to the store's error before returning it, and passes a success through
    // unchanged.
    if (!record)
        return Failure(QStringLiteral("could not keep the result in the library: %1").arg(record.error()));
    return record;
}

Outcome<void> removeFromLibrary(const PhotoModel& record)
{
    SavedPhotoStore store = SavedPhotoStore::standard();
    const Outcome<bool> deleted = store.deleteSavedPhoto(record);
    // A failure from the store is passed on as it is. The bool from a success is dropped.
    if (!deleted)
        return deleted.failure();
    return {};
}

} // namespace gurnbox::cli
