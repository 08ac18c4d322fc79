/*
 * Carries out the share sheet's activities for a text, a picture and, after attachClip, a kept
 * clip. Each activity ends in completed, which sets a plain status, runs onActivityCompleted and
 * returns true, or in failed, which sets an error status and returns false. A non-null picture is
 * held with the image provider for the sheet's lifetime so the page can show it. Files given to
 * other programs are written into the share folder by sharedCopy.
 */
#include "app/screens/ShareSheetVC.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "app/AppDelegate.h"
#include "app/AppImageProvider.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace gurnbox {

ShareSheetVC::ShareSheetVC(AppDelegate& app, QString text, EffectImage image, QObject* parent)
    : ParentViewController(app, "ShareSheetVC", parent),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), text_(std::move(text)),
      image_(std::move(image)), imageUrl_(image_.isNull() ? QString() : AppImageProvider::hold(image_))
{
}

ShareSheetVC::~ShareSheetVC()
{
    // imageUrl_ is empty for a null picture, so only a URL that was really held is released.
    if (!imageUrl_.isEmpty())
        AppImageProvider::release(imageUrl_);
}

const QStringList& ShareSheetVC::excludedActivityTypes()
{
    static const QStringList excluded{"AirDrop", "PostToFacebook"};
    return excluded;
}

QString ShareSheetVC::suggestedPath() const
{
    const QString folder = app().albumWriter().folder();
    // A clip keeps its own suffix in lower case; a picture is always named jpg. The name is
    // "Gurnbox " followed by the current time in the format shown.
    const QString suffix = hasClip() ? QFileInfo(clipPath_).suffix().toLower() : QStringLiteral("jpg");
    return QDir(folder).filePath("Gurnbox " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss") + "." +
                                 suffix);
}

void ShareSheetVC::setStatus(const QString& status, bool isError)
{
    status_ = status;
    statusIsError_ = isError;
    emit statusChanged();
}

bool ShareSheetVC::failed(const QString& status)
{
    setStatus(status, true);
    return false;
}

bool ShareSheetVC::completed(const QString& status)
{
    setStatus(status);
    if (onActivityCompleted)
        onActivityCompleted();
    return true;
}

bool ShareSheetVC::copyToClipboard()
{
    auto* clipboard = QGuiApplication::clipboard();
    // Fails with no clipboard, or when there is neither a picture nor text.
    if (!clipboard || (image_.isNull() && text_.isEmpty()))
        return failed(QStringLiteral("Nothing to copy."));
    QString clipCopy;
    // A clip is first copied into the share folder; an empty path means that copy failed, and
    // nothing reaches the clipboard.
    if (hasClip() && (clipCopy = sharedCopy()).isEmpty())
        return failed(QStringLiteral("Could not prepare the clip."));
    auto* data = new QMimeData;
    data->setText(text_);
    // A file manager pastes a clip as the file itself.
    if (hasClip())
        data->setUrls({QUrl::fromLocalFile(clipCopy)});
    else if (!image_.isNull())
        data->setImageData(image_.upright().bitmap());
    clipboard->setMimeData(data);
    return completed(QStringLiteral("Copied to the clipboard."));
}

bool ShareSheetVC::saveAs(const QString& path)
{
    QString target = path.trimmed();
    if (target.startsWith("file:"))
        target = QUrl(target).toLocalFile();
    if (target.isEmpty())
        return failed(QStringLiteral("Choose a file name first."));
    // A name without a suffix gets the clip's suffix or ".jpg", so "pic" becomes "pic.jpg" for a
    // picture.
    if (QFileInfo(target).suffix().isEmpty())
        target += hasClip() ? "." + QFileInfo(clipPath_).suffix().toLower() : QStringLiteral(".jpg");
    // The parent folder is created first; if that fails, the write below reports it.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // A clip's bytes are copied unchanged through an atomic write, while a picture is encoded
    // again at quality 0.95.
    if (hasClip()) {
        const Outcome<QByteArray> clip = readRegularFile(clipPath_);
        if (!clip)
            return failed(QStringLiteral("Could not read the clip."));
        if (const Outcome<void> saved = writeFileAtomically(target, *clip); !saved)
            return failed(QStringLiteral("Could not save: ") + saved.error());
        return completed(QStringLiteral("Saved to ") + target);
    }
    if (const Outcome<void> saved = image_.save(target, 0.95); !saved)
        return failed(QStringLiteral("Could not save: ") + saved.error());
    return completed(QStringLiteral("Saved to ") + target);
}

bool ShareSheetVC::openWithDefaultViewer()
{
    // sharedCopy gives an empty path when the copy could not be made.
    const QString path = sharedCopy();
    if (path.isEmpty())
        return failed(hasClip() ? QStringLiteral("Could not prepare the clip.")
                                : QStringLiteral("Could not prepare the picture."));
    // A missing openUrl and a refusal both log and fail with a message naming the kind of program.
    if (!openUrl || !openUrl(QUrl::fromLocalFile(path))) {
        logProblem(lcApp,
                   hasClip() ? "Share: no video player could be started" : "Share: no picture viewer could be started");
        return failed(hasClip() ? QStringLiteral("No video player is available.")
                                : QStringLiteral("No picture viewer is available."));
    }
    return completed(hasClip() ? QStringLiteral("Opened in the video player.")
                               : QStringLiteral("Opened in the picture viewer."));
}

QString ShareSheetVC::sharedCopy()
{
    // The other program reads the file while it shows it; the app removes
    // it when it exits.
    if (!hasClip()) {
        // An empty path from the share folder, or a failed save, both come back as an empty
        // string.
        const QString path = app().shareFolder().newFilePath(QStringLiteral("Gurnbox"), QStringLiteral("jpg"));
        return !path.isEmpty() && image_.save(path, 0.95) ? path : QString();
    }
    const Outcome<QByteArray> clip = readRegularFile(clipPath_);
    const QString path =
        app().shareFolder().newFilePath(QStringLiteral("Gurnbox"), QFileInfo(clipPath_).suffix().toLower());
    // A read failure, no free path or a failed write all give an empty string, which callers treat
    // as "could not prepare".
    if (!clip || path.isEmpty() || !writeFileAtomically(path, *clip))
        return {};
    return path;
}

void ShareSheetVC::btnClose()
{
    dismiss(true);
}

} // namespace gurnbox
