#pragma once
#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "platform/EffectImage.h"
#include "platform/PreferenceKeys.h"

namespace gurnbox {

class PreferencesStore;

// One picture of the photo library.
struct PhotoAsset {
    QString path;
    QDateTime creationDate;
};

// The phone's photo library on a desktop: every image file below one
// folder. The folder is the one the user chose (kept in the preferences),
// else GURNBOX_PICTURES, else the user's Pictures folder (which follows
// XDG_PICTURES_DIR). A readable folder stands for granted access; a missing
// or unreadable one for access not granted.
class PicturesLibrary {
public:
    static inline const PreferenceKey<QString>& folderKey = preference::photoLibraryFolder;

    explicit PicturesLibrary(PreferencesStore& preferences);

    QString folder() const;
    bool isAuthorized() const;
    // Keeps the user's choice; true when the folder can be read.
    bool chooseFolder(const QString& path);

    // File name suffixes (lower case) of the pictures the library shows and
    // the picture dialogs offer: every format Qt reads, less drawings and icons.
    static const QSet<QString>& pictureSuffixes();

    // Every image file below `folder`, newest first by creation date (ties
    // by path). Reads every file's header: run it off the main thread.
    static std::vector<PhotoAsset> fetchAssets(const QString& folder);
    // The photo at full size with its orientation tag.
    static Outcome<EffectImage> fullImage(const QString& path);
    // A side x side aspect-fill thumbnail, upright, decoded small; null when
    // the file cannot be read.
    static QImage thumbnail(const QString& path, int side);

private:
    PreferencesStore& preferences_;
};

} // namespace gurnbox
