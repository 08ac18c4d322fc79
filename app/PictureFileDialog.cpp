#include "app/PictureFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QWindow>
#include <algorithm>

#include "capture/PicturesLibrary.h"
#include "platform/Log.h"

namespace gurnbox {

PictureFileDialog::PictureFileDialog(QObject* parent) : QObject(parent) {}

PictureFileDialog::~PictureFileDialog()
{
    delete dialog_.data();
}

bool PictureFileDialog::isOpen() const
{
    return dialog_ && dialog_->isVisible();
}

QString PictureFileDialog::shownFolder() const
{
    return dialog_ ? dialog_->directory().absolutePath() : QString();
}

QStringList PictureFileDialog::shownNameFilters() const
{
    return dialog_ ? dialog_->nameFilters() : QStringList();
}

bool PictureFileDialog::choosesFolders() const
{
    return dialog_ && dialog_->fileMode() == QFileDialog::Directory;
}

QWindow* PictureFileDialog::shownOver() const
{
    return dialog_ && dialog_->windowHandle() ? dialog_->windowHandle()->transientParent() : nullptr;
}

void PictureFileDialog::answer(const QUrl& chosen)
{
    if (!dialog_)
        return;
    if (chosen.isEmpty()) {
        dialog_->reject();
        return;
    }
    dialog_->selectUrl(chosen);
    // The dialog's own accept, which checks the choice as a click on Open does.
    static_cast<QDialog*>(dialog_.data())->accept();
}

QStringList PictureFileDialog::pictureNameFilters()
{
    QStringList patterns;
    for (const QString& suffix : PicturesLibrary::pictureSuffixes())
        patterns.append("*." + suffix);
    std::sort(patterns.begin(), patterns.end());
    return {QStringLiteral("Pictures (%1)").arg(patterns.join(' ')), QStringLiteral("All files (*)")};
}

QString PictureFileDialog::startFolder(const QString& folder)
{
    QDir dir(folder.isEmpty() ? QDir::homePath() : folder);
    while (!dir.exists() && !dir.isRoot() && dir.cdUp()) {
    }
    return dir.exists() ? dir.absolutePath() : QDir::homePath();
}

void PictureFileDialog::open(Choose what, const QString& title, const QString& folder, QWindow* window,
                             QObject* context, std::function<void(const QUrl&)> chosen)
{
    // Widget dialogs need the widget application; the app is one, the
    // screenshot tour is not.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        logProblem(lcApp, "Picture dialog: this program has no desktop dialogs");
        return;
    }
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    auto* dialog = new QFileDialog(nullptr, title, startFolder(folder));
    dialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (what == Choose::Folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilters(pictureNameFilters());
    }
    // Qt's own dialog opens roomy enough for long names, sizes and dates
    // side by side (a platform dialog sizes itself).
    dialog->resize(880, 560);
    // In front of the app's window and modal to it; the portal learns which
    // window it belongs to from this too.
    dialog->setWindowModality(Qt::WindowModal);
    if (window) {
        dialog->winId();
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(window);
    }
    // A screen that goes while its chooser is open takes the chooser along.
    if (context)
        connect(context, &QObject::destroyed, dialog, &QDialog::reject);
    QPointer<QObject> guard(context);
    auto answer = std::make_shared<std::function<void(const QUrl&)>>(std::move(chosen));
    connect(dialog, &QFileDialog::finished, this, [dialog, guard, answer](int result) {
        const QList<QUrl> urls = result == QDialog::Accepted ? dialog->selectedUrls() : QList<QUrl>();
        if (guard && *answer)
            (*answer)(urls.isEmpty() ? QUrl() : urls.first());
    });
    dialog->open();
}

} // namespace gurnbox
