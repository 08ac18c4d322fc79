#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace gurnbox {

// Where the share sheet puts the pictures it hands to other programs (the
// picture viewer): one folder in the temporary location per run, made on
// first use and removed with everything in it when its owner, the
// application object, goes. So the app leaves no copies behind when it exits.
class ShareFolder {
public:
    ShareFolder() = default;
    ShareFolder(const ShareFolder&) = delete;
    ShareFolder& operator=(const ShareFolder&) = delete;

    // A path for a new file, "<stem>-<n>.<suffix>"; empty when the folder
    // cannot be made.
    QString newFilePath(const QString& stem, const QString& suffix);
    // The folder, empty before the first file.
    QString path() const { return folder_ ? folder_->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    int files_ = 0;
};

} // namespace gurnbox
