#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QFileDialog;
class QWindow;

namespace gurnbox {

// The phone's system photo picker on a desktop: the platform's own file
// chooser, in a window of its own beside the app's. Where the platform theme
// offers a dialog (the desktop portal's, or the GTK or KDE theme's, with
// their previews) that one shows; otherwise Qt's widget dialog. Pictures are
// filtered by the formats the app reads, and the chooser starts in the
// photo library's folder (the Pictures folder unless the user chose another).
class PictureFileDialog : public QObject {
    Q_OBJECT
public:
    enum class Choose {
        Picture,
        Folder
    };

    explicit PictureFileDialog(QObject* parent = nullptr);
    ~PictureFileDialog() override;

    // Opens the chooser over `window`, starting in `folder` (or the nearest
    // folder above it that exists). `chosen` gets the file or folder, or an
    // empty URL when the user cancels; never after `context` has gone. While
    // a chooser is open, another request only brings it to the front.
    void open(Choose what, const QString& title, const QString& folder, QWindow* window, QObject* context,
              std::function<void(const QUrl&)> chosen);

    // "Pictures (*.bmp *.gif *.jpeg …)" and "All files (*)".
    static QStringList pictureNameFilters();
    // Where a chooser starts for `folder`: the folder itself, else the
    // nearest folder above it that exists, else the home folder.
    static QString startFolder(const QString& folder);

    // The chooser now open, as the user sees it; tests read and answer it.
    bool isOpen() const;
    QString shownFolder() const;
    QStringList shownNameFilters() const;
    bool choosesFolders() const;
    // The app window it is in front of.
    QWindow* shownOver() const;
    // Answers as the user would: with a file or folder, or (empty) cancels.
    void answer(const QUrl& chosen);

private:
    QPointer<QFileDialog> dialog_;
};

} // namespace gurnbox
