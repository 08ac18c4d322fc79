/*
 * Runs the style result screen: a large picture above a strip holding every style of the category.
 * The strip's position is kept in contentOffset_ and turned into an index by the carousel layout.
 * Taps and drags scroll the strip, and a short delay later selectionUpdate makes the centred style
 * the selected one. Apply then routes by category: distortions and colour effects are redrawn from
 * the original on a background job, while other styles come from generatedImages or from a pushed
 * LoadingVC that answers through aiImageWithImage. appliedEffect and effectedPhoto change together
 * in showStyle, and that pair is what Save hands on.
 */
#include "app/screens/FilterVC.h"

#include <QVariantMap>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/AppWindow.h"
#include "app/FaceFollowing.h"
#include "app/NavigationController.h"
#include "app/StoreReview.h"
#include "app/screens/FailureAlerts.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/PhotosVC.h"
#include "effects/engine/EffectDisplayLists.h"
#include "platform/BackgroundWork.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/PreferencesStore.h"
#include "styling/AiEditService.h"
#include "styling/catalog/LocalStyles.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {
namespace {
const QString selectionRule = QStringLiteral("-=-=-=-=-=-===-=-===-=-=-=-=-=-=-=-=-=-=-");
const QString featuredCategory = QStringLiteral("Featured");
} // namespace

FilterVC::FilterVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "FilterVC", parent) {}

// Example: a style named Sketch in the category Art gives the key Art_Sketch, so same-named styles
// in two categories keep separate cached pictures.
QString FilterVC::cacheKeyForStyle(const CategoryItem& item) const
{
    return app().styleCatalog().categoryOfItem(item.name) + "_" + item.name;
}

void FilterVC::layoutForDevice()
{
    ParentViewController::layoutForDevice();
    // Notched screens get a top of 60 for the main picture, others 20.
    cnTopOfMainImage_ = DeviceValues::current().hasNotch() ? 60 : 20;
}

void FilterVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    // With no window, the width comes from the device's screen width. contentOffset_ and
    // viewWidth_ are set here before any timer below reads them through nearestItem or
    // centringOffset.
    viewWidth_ = app().window() ? app().window()->screenWidth() : DeviceValues::current().screenWidth();
    contentOffset_ = -layout_.sideInset(viewWidth_);
    emit layoutChanged();
    // The original is held first. showStyle then sets the shown picture and appliedEffect from
    // what the screen was opened with.
    originalHeld_.set(originalPhoto);
    showStyle(selectedEffect, effectedPhoto);
    // The opening picture is cached under its style's key, so applying that same AI style again
    // reuses it instead of opening the processing screen.
    if (effectedPhoto && selectedEffect) {
        const QString key = cacheKeyForStyle(*selectedEffect);
        generatedImages.insert(key, *effectedPhoto);
        logLine(lcApp, "✅ Cached generated image for key: " + key);
    }
    setFilterName(titleText());
    app().storeReview().ratingOnResults();

    // After 0.8 s the strip is centred on the opening style, matched by lower-cased name; if the
    // name is not in allCategoryFilters, the strip stays put. The centred look follows 0.3 s after
    // the scroll starts.
    app().queue().after(openingCentreSeconds, this, [this] {
        if (!selectedEffect)
            return;
        const QString wanted = selectedEffect->name.toLower();
        int index = -1;
        for (int i = 0; i < int(allCategoryFilters.size()); ++i)
            if (allCategoryFilters[size_t(i)]->name.toLower() == wanted) {
                index = i;
                break;
            }
        if (index < 0)
            return;
        currentIndex = index;
        logLine(lcApp, QStringLiteral("CURRENT INDEX IS: %1").arg(index));
        scrollTo(index);
        setFilterName(allCategoryFilters[size_t(index)]->name);
        app().queue().after(centredLookSeconds, this, [this, index] { setCentredIndex(index); });
    });
}

void FilterVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

QString FilterVC::imageUrl() const
{
    return showingOriginal_ ? originalHeld_.url() : effectedHeld_.url();
}

// Distortions and colour effects get a preview only when a matching record exists: an exact match
// for distortions, a case-insensitive one for colour effects. Otherwise the image is empty. Every
// other style uses an asset named after it, prefixed with an underscore while the selected style
// is in Featured.
QString FilterVC::pictureForCell(const CategoryItem& item) const
{
    const StyleCatalog& catalog = app().styleCatalog();
    const QString category = catalog.categoryOfItem(item.name);
    if (category == gurnFunnyCategory) {
        const auto records = app().distortionRecords();
        return findDistortion(records, item.name, NameMatch::Exact) ? AppImageProvider::distortionUrl(item.name)
                                                                    : QString();
    }
    if (category.compare(gurnEffectsCategory, Qt::CaseInsensitive) == 0) {
        const auto records = app().colourFilterRecords();
        const FilterWrapper* found = findColourFilter(records, item.name, NameMatch::IgnoringCase);
        return found ? AppImageProvider::effectUrl(found->name) : QString();
    }
    const bool featured = selectedEffect && catalog.categoryOfItem(selectedEffect->name) == featuredCategory;
    return AppImageProvider::assetUrl(featured ? "_" + item.name : item.name);
}

QVariantList FilterVC::cells() const
{
    QVariantList list;
    for (const auto& item : allCategoryFilters)
        list.append(QVariantMap{{"name", item->name}, {"image", pictureForCell(*item)}});
    return list;
}

void FilterVC::carouselMoved(double contentOffset, double viewWidth)
{
    contentOffset_ = contentOffset;
    if (viewWidth > 0)
        viewWidth_ = viewWidth;
}

void FilterVC::scrollTo(int index)
{
    // The strip ends where it was asked to go; the selection steps that
    // follow read that place.
    contentOffset_ = layout_.centringOffset(index, viewWidth_);
    emit scrollToIndex(index);
}

void FilterVC::centreNearestCell()
{
    const int nearest = layout_.nearestItem(contentOffset_, viewWidth_, int(allCategoryFilters.size()));
    if (nearest < 0)
        return;
    scrollTo(nearest);
    app().haptics().impactSoft();
    // The selection is read 0.25 s later, from the offset that scrollTo just set.
    app().queue().after(settleSeconds, this, [this] { selectionUpdate(); });
}

void FilterVC::tapCell(int index)
{
    // Out-of-range taps are ignored. A valid tap settles like a drag, with the selection read
    // after 0.3 s.
    if (index < 0 || index >= int(allCategoryFilters.size()))
        return;
    scrollTo(index);
    app().haptics().impactSoft();
    app().queue().after(centredLookSeconds, this, [this] { selectionUpdate(); });
}

void FilterVC::selectionUpdate()
{
    // The look is cleared first and set again below, so lookChanged fires even when the same index
    // ends up centred.
    setCentredIndex(-1);
    const int nearest = layout_.nearestItem(contentOffset_, viewWidth_, int(allCategoryFilters.size()));
    if (nearest < 0)
        return;
    currentIndex = nearest;
    logLine(lcApp, QStringLiteral("CURRENT INDEX IS: %1").arg(currentIndex));
    setFilterName(allCategoryFilters[size_t(currentIndex)]->name);
    setCentredIndex(currentIndex);
    logLine(lcApp, QStringLiteral("✅ Centered on index %1").arg(currentIndex));

    // Only selectedEffect moves here. appliedEffect, and with it the title and what Save stores,
    // stays until Apply produces a picture.
    selectedEffect = allCategoryFilters[size_t(currentIndex)];
    logLine(lcApp, selectionRule);
    logLine(lcApp, "SELECTED FILTER IS: " + selectedEffect->name);
    logLine(lcApp, selectionRule);
    setFilterName(selectedEffect->name);
}

void FilterVC::setCentredIndex(int index)
{
    if (index == centredIndex_)
        return;
    centredIndex_ = index;
    emit lookChanged();
}

void FilterVC::setFilterName(const QString& name)
{
    if (name == filterName_)
        return;
    filterName_ = name;
    emit filterNameChanged();
}

void FilterVC::showEffectedPhoto(std::optional<EffectImage> picture)
{
    effectedPhoto = std::move(picture);
    effectedHeld_.set(effectedPhoto);
    emit pictureChanged();
}

void FilterVC::showStyle(const CategoryItemPtr& style, std::optional<EffectImage> picture)
{
    showEffectedPhoto(std::move(picture));
    // The picture is replaced even when the style is unchanged; only appliedEffectChanged is
    // skipped then.
    if (style == appliedEffect)
        return;
    appliedEffect = style;
    emit appliedEffectChanged();
}

void FilterVC::btnApplyFilter()
{
    app().haptics().impactSoft();
    // One local style at a time, so pictures come back in the order asked.
    if (!selectedEffect || busy_)
        return;
    const QString name = selectedEffect->name;
    const QString key = cacheKeyForStyle(*selectedEffect);
    const QString category = app().styleCatalog().categoryOfItem(name);
    const EffectDisplayLists* lists = app().displayLists();

    // Distortions and colour effects are drawn locally and never reach the cache or the processing
    // screen; only other categories go on past this point.
    if (category == gurnFunnyCategory) {
        applyDistortion(selectedEffect);
        return;
    }
    if (category.compare(gurnEffectsCategory, Qt::CaseInsensitive) == 0) {
        const auto records = app().colourFilterRecords();
        // A colour effect runs only with a matching record, an original photo and display lists;
        // if any is missing, Apply does nothing.
        const FilterWrapper* found = colourFilterToApply(records, name);
        if (!found || !originalPhoto || !lists)
            return;
        applyLocalStyle(selectedEffect,
                        [lists, record = *found, photo = *originalPhoto]() -> std::optional<EffectImage> {
                            const auto effect = lists->applyColourEffectByName(record, photo);
                            return effect ? effect->effectedImage : std::nullopt;
                        });
        return;
    }
    // A cached AI picture is shown at once, with no busy state and no new screen.
    if (const auto cached = generatedImages.constFind(key); cached != generatedImages.constEnd()) {
        logLine(lcApp, "✅ Using in-memory image for " + key);
        showStyle(selectedEffect, *cached);
        return;
    }
    logLine(lcApp, "📸 No image found in memory. Making API call.");
    openProcessingScreen();
}

bool FilterVC::applyDistortion(const CategoryItemPtr& style)
{
    const auto records = app().distortionRecords();
    const Distortion* found = style ? distortionToApply(records, style->name) : nullptr;
    const EffectDisplayLists* lists = app().displayLists();
    if (!found || !originalPhoto || !lists)
        return false;
    // The record, the photo and the Follow faces setting are captured by value now, so a later
    // toggle cannot change a drawing already under way.
    applyLocalStyle(
        style,
        [lists, record = *found, photo = *originalPhoto, follow = followFaces()]() -> std::optional<EffectImage> {
            return distortionPicture(*lists, record, photo, follow);
        });
    return true;
}

bool FilterVC::followFaces() const
{
    return app().preferences().get(preference::followFaces);
}

void FilterVC::btnToggleFollowFaces()
{
    // The inverse of the stored preference is written. The picture is redrawn only when the switch
    // is shown and the applied style is a distortion.
    app().preferences().set(preference::followFaces, !followFaces());
    emit followFacesChanged();
    // The picture shown follows the switch, so that Save keeps what is seen.
    if (!followFacesShown() || !appliedEffect ||
        app().styleCatalog().categoryOfItem(appliedEffect->name) != gurnFunnyCategory)
        return;
    // While a picture is being made, the redraw waits for that job's completion instead of
    // starting a second job.
    if (busy_)
        redrawWhenDone_ = true;
    else
        applyDistortion(appliedEffect);
}

void FilterVC::applyLocalStyle(const CategoryItemPtr& style, std::function<std::optional<EffectImage>()> work)
{
    // busy_ is raised before the job starts and dropped at the top of the completion. A pending
    // face redraw then starts a new job, which raises it again.
    busy_ = true;
    emit busyChanged();
    runInBackground<std::optional<EffectImage>>(this, std::move(work),
                                                [this, style](std::optional<EffectImage> picture) {
                                                    busy_ = false;
                                                    emit busyChanged();
                                                    // No picture leaves the one shown.
                                                    if (picture && !picture->isNull())
                                                        showStyle(style, std::move(picture));
                                                    if (redrawWhenDone_) {
                                                        redrawWhenDone_ = false;
                                                        applyDistortion(appliedEffect);
                                                    }
                                                });
}

void FilterVC::openProcessingScreen()
{
    // goToProgressScreen stays false for 1 s after a push, so a second Apply in that time opens
    // nothing.
    if (!goToProgressScreen)
        return;
    // Without a key, the alert is shown and the flag stays true, so the next Apply checks again.
    if (!app().aiEdits().hasImageEditKey()) {
        logProblem(lcApp, "AI style: no image-edit key is set");
        showNoImageEditKeyAlert(app(), this);
        return;
    }
    goToProgressScreen = false;
    // The requested style is remembered, so the returning picture is labelled with it even if the
    // strip has moved on since.
    requestedEffect_ = selectedEffect;
    auto* processing = new LoadingVC(app());
    processing->fromFilterPage = true;
    processing->setDelegate(this, this);
    processing->selectedImage = originalPhoto;
    processing->selectedEffect = selectedEffect;
    processing->allCategoryFilters = allCategoryFilters;
    if (auto* navigation = topMostNavigationController())
        navigation->pushViewController(processing, true);
    else
        delete processing;
    app().queue().after(progressDebounceSeconds, this, [this] { goToProgressScreen = true; });
}

void FilterVC::aiImageWithImage(const EffectImage& image)
{
    // The result is handled on the queue with no delay, after the current call returns. It falls
    // back to selectedEffect when no request was recorded; with neither, the picture is shown but
    // not cached.
    app().queue().after(0, this, [this, image] {
        const CategoryItemPtr style = requestedEffect_ ? requestedEffect_ : selectedEffect;
        showStyle(style, image);
        if (!style)
            return;
        const QString key = cacheKeyForStyle(*style);
        generatedImages.insert(key, image);
        logLine(lcApp, "✅ Cached generated image for key: " + key);
    });
}

void FilterVC::viewOriginalTapped()
{
    app().haptics().impactSoft();
    // A tap shows the original for 1 s, after which the timer sets showingOriginal_ back to false.
    showingOriginal_ = true;
    emit pictureChanged();
    app().queue().after(originalShownSeconds, this, [this] {
        showingOriginal_ = false;
        emit pictureChanged();
    });
}

void FilterVC::viewOriginalPressed(bool pressed)
{
    if (showingOriginal_ == pressed)
        return;
    showingOriginal_ = pressed;
    emit pictureChanged();
}

void FilterVC::btnBack()
{
    backAlertVisible_ = true;
    emit backAlertChanged();
}

void FilterVC::backAlertOk()
{
    backAlertVisible_ = false;
    emit backAlertChanged();
    auto* navigation = navigationController();
    if (!navigation)
        return;
    // The pop goes to the first PhotosVC found in the stack. With none, the alert closes and the
    // screen stays.
    for (auto* screen : navigation->viewControllers())
        if (qobject_cast<PhotosVC*>(screen)) {
            navigation->popToViewController(screen, true);
            return;
        }
}

void FilterVC::backAlertCancel()
{
    backAlertVisible_ = false;
    emit backAlertChanged();
}

void FilterVC::btnSave()
{
    app().haptics().impactSoft();
    auto* navigation = navigationController();
    if (!navigation)
        return;
    auto* save = new PhotoSaveVC(app());
    save->selectedImage = effectedPhoto;
    // The record names the picture's style, not the one merely centred.
    save->selectedEffect = appliedEffect;
    save->isFromListingPage = false;
    navigation->pushViewController(save, true);
}

} // namespace gurnbox
