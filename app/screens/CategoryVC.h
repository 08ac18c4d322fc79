#pragma once
#include <QVariantList>
#include <optional>

#include "app/ParentViewController.h"
#include "library/CategorySection.h"

namespace gurnbox {

// The grid of one library group. It works on the copy of the group it was
// given and only ever removes from it; when the last picture goes it leaves.
class CategoryVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString headerTitle READ headerTitle CONSTANT)
    Q_PROPERTY(QVariantList photos READ photos NOTIFY photosChanged)
public:
    static constexpr double emptyGroupPopSeconds = 1.0;

    explicit CategoryVC(AppDelegate& app, QObject* parent = nullptr);

    std::optional<CategorySection> category;
    bool isFromMyLibrary = false;

    QString headerTitle() const { return category ? category->category : QString(); }
    QVariantList photos() const;

    Q_INVOKABLE void openPhoto(int index);
    Q_INVOKABLE QSizeF itemSize(double gridWidth) const;
    void reloadPhotos(const QVariant& object);
    void viewWillAppear() override;

signals:
    void photosChanged();

protected:
    void viewDidLoad() override;
};

} // namespace gurnbox
