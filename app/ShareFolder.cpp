#include "app/ShareFolder.h"

#include <QDir>

namespace gurnbox {

QString ShareFolder::newFilePath(const QString& stem, const QString& suffix)
{
    if (!folder_) {
        // Owner-only, as QTemporaryDir makes it: what is shared stays private
        // to the user until they pass it on.
        folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("gurnbox-share-XXXXXX")));
        if (!folder_->isValid()) {
            folder_.reset();
            return {};
        }
    }
    return QDir(folder_->path()).filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(++files_).arg(suffix));
}

} // namespace gurnbox
