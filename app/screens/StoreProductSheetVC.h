#pragma once
#include "app/ParentViewController.h"

namespace gurnbox {

// Stands for the store's in-app product sheet: the sibling app (Jestreel)
// with its title, description and a button to its store page.
class StoreProductSheetVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString productTitle READ productTitle CONSTANT)
    Q_PROPERTY(QString productDescription READ productDescription CONSTANT)
public:
    StoreProductSheetVC(AppDelegate& app, QString title, QString description, QString storeLink,
                        QObject* parent = nullptr);

    // The booth's promotion action: the sheet over `presenter`, or, when it
    // cannot be made (nothing to present it on, no texts), the store link in
    // the browser.
    static StoreProductSheetVC* btnRedirectToJestreel(AppDelegate& app, ParentViewController* presenter);

    QString productTitle() const { return title_; }
    QString productDescription() const { return description_; }
    QString storeLink() const { return storeLink_; }

    Q_INVOKABLE void btnOpenStorePage();
    Q_INVOKABLE void btnClose();

private:
    QString title_;
    QString description_;
    QString storeLink_;
};

} // namespace gurnbox
