/*
 * Loads the terms or privacy page into `pageHtml`. viewDidLoad raises `loading`, takes the address
 * from pageUrl(), fetches an http(s) link with the network manager and reads any other address as
 * a local file on the next queue turn. Both paths end in finish(), which stores the text and the
 * failure flag, clears `loading` and emits one pageChanged. presentPage wraps the page in a
 * navigation stack of its own, which leftButtonAction dismisses as a whole.
 */
#include "app/screens/CMSVC.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QNetworkReply>

#include "app/AppDelegate.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "platform/AppLinks.h"
#include "platform/MainQueue.h"
#include "platform/Resources.h"

namespace gurnbox {

CMSVC::CMSVC(AppDelegate& app, QObject* parent) : ParentViewController(app, "CMSVC", parent)
{
    // A limit for the whole manager; each request below sets the same one again.
    network_.setTransferTimeout(timeoutMs);
}

CMSVC::~CMSVC()
{
    // reply_ is a QPointer, so a reply already deleted after finishing is skipped.
    if (reply_)
        reply_->abort();
}

CMSVC* CMSVC::presentPage(AppDelegate& app, CMSType type, ParentViewController* presenter)
{
    if (!presenter)
        return nullptr;
    auto* page = new CMSVC(app);
    // Set before the page is presented, as pageUrl() and the title read it.
    page->cmsType = type;
    presenter->present(new NavigationController(app, page), true);
    return page;
}

QUrl CMSVC::pageUrl() const
{
    const AppLinks links = AppLinks::current();
    // Any type other than privacyPolicy counts as the terms of use.
    const QString configured = cmsType == CMSType::privacyPolicy ? links.privacyPolicy : links.termsOfUse;
    // A configured link without a scheme gets one from QUrl::fromUserInput's guess.
    if (!configured.isEmpty())
        return QUrl::fromUserInput(configured);
    const QString file = cmsType == CMSType::privacyPolicy ? "privacy_policy.html" : "terms_of_use.html";
    // The shipped page lies in the "cms" folder under the resources root.
    return QUrl::fromLocalFile(QDir(Resources::root()).filePath("cms/" + file));
}

void CMSVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    loading_ = true;
    emit pageChanged();
    const QUrl url = pageUrl();
    if (url.scheme() == "http" || url.scheme() == "https") {
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        reply_ = network_.get(request);
        connect(reply_, &QNetworkReply::finished, this, [this, reply = reply_] {
            // deleteLater defers deletion past this handler, so reading the reply below is still
            // valid; reply_ turns null once it is deleted.
            reply->deleteLater();
            // Any network error, a timeout included, ends as a blank page marked failed.
            if (reply->error() == QNetworkReply::NoError)
                finish(QString::fromUtf8(reply->readAll()), false);
            else
                finish(QString(), true);
        });
        return;
    }
    // A page on disk is read on the next turn, as a page load would arrive.
    app().queue().after(0, this, [this, url] {
        QFile file(url.toLocalFile());
        // An address that is neither http(s) nor a local file fails here, as does a file that
        // cannot be opened.
        if (url.isLocalFile() && file.open(QIODevice::ReadOnly))
            finish(QString::fromUtf8(file.readAll()), false);
        else
            finish(QString(), true);
    });
}

void CMSVC::finish(const QString& html, bool failed)
{
    html_ = html;
    failed_ = failed;
    loading_ = false;
    emit pageChanged();
}

void CMSVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    const Localization& texts = Localization::shared();
    styleNavigationBar(texts.text(cmsType == CMSType::privacyPolicy ? "KPrivacyPolicy" : "KTermsOfUse"), true);
    setCloseButton(texts.text("KClose"));
    setRightButton(texts.text("KOpenInBrowser"));
}

void CMSVC::leftButtonAction()
{
    // The stack this page is the root of was presented; it goes as a whole.
    if (auto* navigation = navigationController())
        navigation->dismiss(true);
    else
        dismiss(true);
}

void CMSVC::btnOpenInBrowser()
{
    QDesktopServices::openUrl(pageUrl());
}

} // namespace gurnbox
