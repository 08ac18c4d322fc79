/*
 * Drives the screen shown before the app is deleted: it logs an event once loaded, gives the bar a
 * Close button, builds a paragraph with one bold span, and either mails support or dismisses
 * itself.
 */
#include "app/screens/HoldUpVC.h"

#include "app/CloudServices.h"
#include "app/Localization.h"
#include "app/SupportMailComposer.h"

namespace gurnbox {

HoldUpVC::HoldUpVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "HoldUpVC", parent) {}

void HoldUpVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    CloudServices::logEvent("deletingapp_icon");
}

void HoldUpVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    styleNavigationBar(QString(), true);
    setCloseButton(QStringLiteral("Close"));
}

QString HoldUpVC::weListen() const
{
    const QString whole = Localization::shared().text("KWeListenEntireString");
    const QString bold = Localization::shared().text("KWeListenBoldString");
    // An empty or unfound bold part leaves the whole text plain; e.g. "a b c" with bold "b" gives
    // "a <b>b</b> c", each piece escaped.
    const int at = bold.isEmpty() ? -1 : whole.indexOf(bold);
    if (at < 0)
        return whole.toHtmlEscaped();
    return whole.left(at).toHtmlEscaped() + "<b>" + bold.toHtmlEscaped() + "</b>" +
           whole.mid(at + bold.size()).toHtmlEscaped();
}

void HoldUpVC::btnEmail()
{
    composeSupportMail(app(), this, contactMail());
}

void HoldUpVC::btnClose()
{
    dismiss(true);
}

} // namespace gurnbox
