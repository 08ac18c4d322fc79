#pragma once
#include <QVariantList>

#include "app/ParentViewController.h"
#include "library/CategorySection.h"

namespace gurnbox {

// The library tab: one strip per group of saved pictures, newest group
// first; the arrow of a strip opens the group's grid.
class MyLibraryVC : public ParentViewController {
    Q_OBJECT
    // [{category, photos: [{name, image}]}] per row.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(bool showNoData READ showNoData NOTIFY sectionsChanged)
public:
    static constexpr double rowHeight = 255;

    explicit MyLibraryVC(AppDelegate& app, QObject* parent = nullptr);

    QList<CategorySection> categorySections;

    QVariantList sections() const;
    bool showNoData() const { return categorySections.isEmpty(); }

    // The row arrow; `tag` is the row.
    Q_INVOKABLE void connected(int tag);
    Q_INVOKABLE void openPhoto(int row, int index);
    Q_INVOKABLE void btnSetting();
    Q_INVOKABLE void btnAgree() {}
    void reloadPhotos();

signals:
    void sectionsChanged();

protected:
    void viewDidLoad() override;
};

} // namespace gurnbox
