#pragma once
#include <QStringList>
#include <QUrl>
#include <functional>

#include "app/ParentViewController.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// The share sheet of a desktop: copy the picture and the share text to the
// clipboard, save the picture under a chosen name, or open it in the default
// viewer. Sending to nearby devices and posting to Facebook are never
// offered.
class ShareSheetVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString shareText READ shareText CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString suggestedPath READ suggestedPath CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
    Q_PROPERTY(QStringList activities READ activities CONSTANT)
    Q_PROPERTY(bool hasImage READ hasImage CONSTANT)
public:
    ShareSheetVC(AppDelegate& app, QString text, EffectImage image, QObject* parent = nullptr);
    ~ShareSheetVC() override;

    static const QStringList& excludedActivityTypes();

    QString shareText() const { return text_; }
    QString imageUrl() const { return imageUrl_; }
    const EffectImage& image() const { return image_; }
    QString suggestedPath() const;
    QString status() const { return status_; }
    // The status says what went wrong rather than what was done.
    bool statusIsError() const { return statusIsError_; }
    // A sheet may carry text alone (sharing the app itself).
    bool hasImage() const { return !image_.isNull(); }
    // The activities offered, in order.
    QStringList activities() const { return hasImage() ? QStringList{"copy", "saveAs", "open"} : QStringList{"copy"}; }
    // Shares a kept clip instead of the picture, which stays its preview.
    void attachClip(const QString& clipPath) { clipPath_ = clipPath; }
    bool hasClip() const { return !clipPath_.isEmpty(); }
    // Runs each time an activity completes.
    std::function<void()> onActivityCompleted;
    // Hands a file to the desktop's program for it; false when none took it
    // (tests answer instead).
    std::function<bool(const QUrl&)> openUrl;

    Q_INVOKABLE bool copyToClipboard();
    Q_INVOKABLE bool saveAs(const QString& path);
    Q_INVOKABLE bool openWithDefaultViewer();
    Q_INVOKABLE void btnClose();

signals:
    void statusChanged();

private:
    void setStatus(const QString& status, bool isError = false);
    bool failed(const QString& status);
    bool completed(const QString& status);
    // A copy of what is shared in the app's share folder, which outlives a
    // deletion from the library while another program still reads it.
    QString sharedCopy();

    QString text_;
    EffectImage image_;
    QString imageUrl_;
    QString clipPath_;
    QString status_;
    bool statusIsError_ = false;
};

} // namespace gurnbox
