/*
 * Shows the sibling app's product sheet. A static entry reads the link and the localized texts,
 * then presents a new sheet over the given screen or, failing that, opens the link in the browser.
 * The shown sheet keeps its three strings unchanged and offers opening the store page and closing.
 */
#include "app/screens/StoreProductSheetVC.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/Localization.h"
#include "platform/AppLinks.h"

namespace gurnbox {

StoreProductSheetVC::StoreProductSheetVC(AppDelegate& app, QString title, QString description, QString storeLink,
                                         QObject* parent)
    : ParentViewController(app, "StoreProductSheetVC", parent), title_(std::move(title)),
      description_(std::move(description)), storeLink_(std::move(storeLink))
{
}

StoreProductSheetVC* StoreProductSheetVC::btnRedirectToJestreel(AppDelegate& app, ParentViewController* presenter)
{
    const QString link = AppLinks::current().siblingAppPage;
    const Localization& texts = Localization::shared();
    const QString title = texts.text("KJestreelTitle");
    const QString description = texts.text("KJestreelDesc");
    // A text missing from the tables shows as its key.
    if (!presenter || title == "KJestreelTitle" || description == "KJestreelDesc") {
        QDesktopServices::openUrl(QUrl(link));
        // Returns null so the caller can tell the browser path from the sheet path.
        return nullptr;
    }
    auto* sheet = new StoreProductSheetVC(app, title, description, link);
    presenter->present(sheet, true);
    return sheet;
}

void StoreProductSheetVC::btnOpenStorePage()
{
    QDesktopServices::openUrl(QUrl(storeLink_));
}

void StoreProductSheetVC::btnClose()
{
    dismiss(true);
}

} // namespace gurnbox
