/*
 * Drives the explore screen's data. On load it splits the app's affirmation catalogue: the first
 * entry's items become the carousel, in shuffled order, and every later entry becomes a row.
 * featured() and rows() turn these vectors into QVariant lists that QML re-reads on each
 * dataChanged. reload() emits that signal on load and after each "UpdateHome" notification. Taps
 * build a StyleSelection, looking up a distortion or colour filter for the two special categories,
 * and openStyle pushes a PhotosVC with it onto the top-most navigation stack.
 */
#include "app/screens/ListVC.h"

#include <QVariantMap>
#include <algorithm>
#include <random>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "app/AppWindow.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/screens/PhotosVC.h"
#include "app/screens/ProfileVC.h"
#include "effects/engine/EffectDisplayLists.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "styling/catalog/LocalStyles.h"
#include "widgets/CollectionLayouts.h"

namespace gurnbox {

ListVC::ListVC(AppDelegate& app, QObject* parent)
    : ParentViewController(app, "ListVC", parent), pageIndicator_(new PageIndicator(this))
{
    // The default shuffle keeps one static generator, seeded once from random_device and reused
    // across calls. Tests may replace or clear the whole function.
    shuffle = [](std::vector<CategoryItemPtr>& items) {
        static std::mt19937 generator{std::random_device{}()};
        std::shuffle(items.begin(), items.end(), generator);
    };
}

void ListVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    const auto& all = app().arrAllAffirmations();
    arrFeatured.clear();
    arrAllData.clear();
    arrTopCategories.clear();
    // An empty catalogue shows an empty screen rather than failing.
    if (!all.empty()) {
        // The first catalogue entry has two roles: it is kept in arrFeatured, and its items feed
        // the carousel. Every later entry becomes a row, so a catalogue of three entries gives
        // rows() entries two and three.
        arrFeatured.push_back(all.front());
        arrAllData.assign(all.begin() + 1, all.end());
        arrTopCategories = all.front()->arrAffirmations;
        // A cleared shuffle leaves the carousel in catalogue order.
        if (shuffle)
            shuffle(arrTopCategories);
    }
    // The page count and current page are set before reload(), so QML reads the carousel and
    // indicator together.
    pageIndicator_->setNumberOfPages(int(arrTopCategories.size()));
    pageIndicator_->setCurrentPage(0);
    reload();
    // The observer defers reload() with a zero delay on the main queue, so the reload runs after
    // the poster's current work rather than inside it.
    app().notifications().addObserver("UpdateHome", this,
                                      [this](const QVariant&) { app().queue().after(0, this, [this] { reload(); }); });
}

void ListVC::reload()
{
    // The counter exists only for reloadCount(). The lists themselves are rebuilt when QML calls
    // featured() and rows() after the signal.
    ++reloads_;
    emit dataChanged();
}

QVariantList ListVC::featured() const
{
    QVariantList list;
    for (const auto& item : arrTopCategories)
        list.append(QVariantMap{{"name", item->name}, {"image", AppImageProvider::assetUrl("_" + item->name)}});
    return list;
}

QString ListVC::pictureFor(const QString& category, const QString& item) const
{
    // For the funny and effects categories, compared ignoring case, a picture exists only if a
    // record of exactly that name does. Otherwise an empty string is returned.
    if (category.compare(gurnFunnyCategory, Qt::CaseInsensitive) == 0) {
        const auto records = app().distortionRecords();
        return findDistortion(records, item, NameMatch::Exact) ? AppImageProvider::distortionUrl(item) : QString();
    }
    if (category.compare(gurnEffectsCategory, Qt::CaseInsensitive) == 0) {
        const auto records = app().colourFilterRecords();
        return findColourFilter(records, item, NameMatch::Exact) ? AppImageProvider::effectUrl(item) : QString();
    }
    return AppImageProvider::assetUrl(item);
}

QVariantList ListVC::rows() const
{
    QVariantList list;
    for (const auto& category : arrAllData) {
        // A nameless category becomes an empty string, which matches neither special category, so
        // its items get plain asset pictures.
        const QString name = category->categoryName.value_or(QString());
        QVariantList items;
        for (const auto& item : category->arrAffirmations)
            items.append(QVariantMap{{"name", item->name}, {"image", pictureFor(name, item->name)}});
        list.append(QVariantMap{{"categoryName", name}, {"items", items}});
    }
    return list;
}

void ListVC::carouselScrolled(double contentOffset, double viewWidth)
{
    pageIndicator_->setCurrentPage(
        CollectionLayouts::centredPageIndex(contentOffset, viewWidth, featuredItemWidth, int(arrTopCategories.size())));
}

void ListVC::openFeatured(int index)
{
    // Indices from QML outside the carousel are ignored, with no haptic.
    if (index < 0 || index >= int(arrTopCategories.size()))
        return;
    app().haptics().impactSoft();
    // The whole carousel, in its shuffled order, goes along as the category's filters. A carousel
    // pick carries no distortion or photo effect.
    openStyle(StyleSelection{arrTopCategories[size_t(index)], arrTopCategories, std::nullopt, std::nullopt});
}

std::optional<StyleSelection> ListVC::selectionForRow(int row, int j) const
{
    if (row < 0 || row >= int(arrAllData.size()))
        return std::nullopt;
    const auto& category = arrAllData[size_t(row)];
    if (j < 0 || j >= int(category->arrAffirmations.size()))
        return std::nullopt;
    StyleSelection selection{category->arrAffirmations[size_t(j)], category->arrAffirmations, std::nullopt,
                             std::nullopt};
    const QString name = category->categoryName.value_or(QString());
    const QString itemName = selection.selectedEffect->name;
    // Here the funny category must match exactly, while the effects category ignores case. When no
    // record is found, the optional stays empty.
    if (name == gurnFunnyCategory) {
        const auto records = app().distortionRecords();
        if (const auto* found = distortionToApply(records, itemName))
            selection.distortion = *found;
    } else if (name.compare(gurnEffectsCategory, Qt::CaseInsensitive) == 0) {
        const auto records = app().colourFilterRecords();
        if (const auto* found = colourFilterToApply(records, itemName))
            selection.photoEffect = *found;
    }
    return selection;
}

void ListVC::openRowItem(int row, int item)
{
    auto selection = selectionForRow(row, item);
    if (!selection)
        return;
    app().haptics().impactSoft();
    openStyle(*selection);
}

void ListVC::openStyle(const StyleSelection& selection)
{
    auto* navigation = topMostNavigationController();
    // Without a navigation controller the tap does nothing and no PhotosVC is made.
    if (!navigation)
        return;
    auto* screen = new PhotosVC(app());
    screen->selectedEffect = selection.selectedEffect;
    screen->allCategoryFilters = selection.allCategoryFilters;
    screen->distortion = selection.distortion;
    screen->photoEffect = selection.photoEffect;
    navigation->pushViewController(screen, true);
}

void ListVC::btnBooth()
{
    app().haptics().impactSoft();
    // The booth goes onto this screen's own navigation controller, not the top-most one.
    if (auto* navigation = navigationController())
        navigation->pushViewController(app().makeBoothScreen(), true);
}

void ListVC::btnSetting()
{
    if (auto* navigation = navigationController())
        navigation->pushViewController(new ProfileVC(app()), true);
}

} // namespace gurnbox
