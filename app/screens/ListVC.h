#pragma once
#include <QVariantList>
#include <functional>
#include <vector>

#include "app/ParentViewController.h"
#include "app/screens/StyleSelection.h"
#include "styling/catalog/CategoryDataModel.h"
#include "widgets/PageIndicator.h"

namespace gurnbox {

// The explore screen: a carousel of the featured category's styles in a
// random order, then one strip per other category. Tapping a style opens
// the photo source for it.
class ListVC : public ParentViewController {
    Q_OBJECT
    // [{name, image}] per featured style, in carousel order.
    Q_PROPERTY(QVariantList featured READ featured NOTIFY dataChanged)
    // [{categoryName, items: [{name, image}]}] per row.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY dataChanged)
    Q_PROPERTY(PageIndicator* pageIndicator READ pageIndicator CONSTANT)
public:
    static constexpr double featuredItemWidth = 332;
    static constexpr double featuredItemHeight = 320;
    static constexpr double rowHeight = 255;
    static constexpr double headerHeight = 360;

    explicit ListVC(AppDelegate& app, QObject* parent = nullptr);

    std::vector<CategoryDataModelPtr> arrFeatured;
    std::vector<CategoryDataModelPtr> arrAllData;
    std::vector<CategoryItemPtr> arrTopCategories;

    // Puts the featured styles in a uniformly random order; tests fix it.
    std::function<void(std::vector<CategoryItemPtr>&)> shuffle;

    QVariantList featured() const;
    QVariantList rows() const;
    PageIndicator* pageIndicator() const { return pageIndicator_; }
    int reloadCount() const { return reloads_; }

    // The picture of item `item` in a row of category `category`.
    QString pictureFor(const QString& category, const QString& item) const;
    // The selection a tap on item j of row `row` opens.
    std::optional<StyleSelection> selectionForRow(int row, int j) const;

    Q_INVOKABLE void carouselScrolled(double contentOffset, double viewWidth);
    Q_INVOKABLE void openFeatured(int index);
    Q_INVOKABLE void openRowItem(int row, int item);
    Q_INVOKABLE void btnSetting();
    // The live booth, pushed over Explore (its back button returns here).
    Q_INVOKABLE void btnBooth();

signals:
    void dataChanged();

protected:
    void viewDidLoad() override;

private:
    void reload();
    void openStyle(const StyleSelection& selection);

    PageIndicator* pageIndicator_;
    int reloads_ = 0;
};

} // namespace gurnbox
