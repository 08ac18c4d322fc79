#pragma once
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include "app/ParentViewController.h"

class QNetworkReply;

namespace gurnbox {

enum class CMSType {
    termsOfUse = 0,
    privacyPolicy = 1
};

// The terms of use or the privacy policy, shown in the app: the page
// shipped in the resources, or the configured http(s) link, fetched with a
// 60-second limit. The spinner turns while it loads; a failure leaves the
// page blank.
class CMSVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString pageHtml READ pageHtml NOTIFY pageChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY pageChanged)
public:
    static constexpr int timeoutMs = 60000;

    explicit CMSVC(AppDelegate& app, QObject* parent = nullptr);
    ~CMSVC() override;

    // Makes the screen for `type` the root of a new navigation stack and
    // presents it over `presenter`.
    static CMSVC* presentPage(AppDelegate& app, CMSType type, ParentViewController* presenter);

    CMSType cmsType = CMSType::termsOfUse;

    // The page's address: the configured link, else the shipped file.
    QUrl pageUrl() const;
    QString pageHtml() const { return html_; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }

    void viewWillAppear() override;
    Q_INVOKABLE void btnOpenInBrowser();
    void rightBarButtonClicked() override { btnOpenInBrowser(); }

signals:
    void pageChanged();

protected:
    void viewDidLoad() override;
    void leftButtonAction() override;

private:
    void finish(const QString& html, bool failed);

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QString html_;
    bool loading_ = false;
    bool failed_ = false;
};

} // namespace gurnbox
