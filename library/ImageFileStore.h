#pragma once
#include <QString>
#include <optional>

#include "library/SecondsClock.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// The library's picture files: JPEGs directly inside the documents folder.
// A file is only ever reached by a plain file name, so neither a style name
// nor a stored record can make a path that leaves the folder.
class ImageFileStore {
public:
    explicit ImageFileStore(QString documentsPath, SecondsClock clock = systemSeconds);
    // The store over DataFolder::documentsPath().
    static ImageFileStore standard();

    // Writes the picture as JPEG (quality 0.9) named "<seconds>_<style>.jpg"
    // and returns that name. The write goes through a temporary file that is
    // linked under the name only when the name is free, so the name never
    // holds half a picture. A name already taken (same second, same style,
    // also by another process at the same moment) gets "_2", "_3" ... before
    // ".jpg" instead of replacing another record's picture.
    std::optional<QString> saveImageFile(const EffectImage& image, const QString& styleName) const;
    // The same for a file already encoded (a recorded clip): named
    // "<seconds>_<style>.<extension>", never over another file.
    std::optional<QString> saveEncodedFile(const QByteArray& bytes, const QString& styleName,
                                           const QString& extension) const;
    // Removes the file; says so in the log either way.
    bool deleteImageFile(const QString& fileName) const;

    // The steps of a save or a delete that must go together with a record
    // (SavedPhotoStore, under the data folder's lock). A picture being saved
    // waits whole under ".saving-<name>" until it is published under its
    // name; a picture being deleted waits under ".deleting-<name>" until its
    // record is gone. Whatever a killed process leaves under these names
    // tells the next one how far it got.
    static inline const QString savingPrefix = QStringLiteral(".saving-");
    static inline const QString deletingPrefix = QStringLiteral(".deleting-");
    // "<seconds>_<style>", the stem of a new picture's name.
    QString fileStem(const QString& styleName) const;
    // "<stem>.jpg", else "<stem>_2.jpg" ...: the first name no file (nor a
    // waiting one) has and `taken` does not hold.
    std::optional<QString> freeFileName(const QString& stem, const QStringList& taken) const;
    Outcome<void> stageImageFile(const QByteArray& jpeg, const QString& fileName) const;
    Outcome<void> publishStagedFile(const QString& fileName) const;
    void discardWaitingFile(const QString& prefix, const QString& fileName) const;
    // Moves the picture out of its name; false when there was no file.
    Outcome<bool> setAsideForDeletion(const QString& fileName) const;
    Outcome<void> restoreSetAside(const QString& fileName) const;
    // The names of pictures left waiting under `prefix`.
    QStringList waitingFiles(const QString& prefix) const;
    // Full path of a file of the folder; nothing (and a log line) for a name
    // that is not a plain file name of this folder.
    std::optional<QString> imageFilePath(const QString& fileName) const;

    const QString& documentsPath() const { return documentsPath_; }

    // A style name made fit to be part of one file name: no folder
    // separators, no "..", no control characters, bounded length.
    static QString safeFileNameComponent(const QString& text);
    // True for a name that stays inside the folder it is joined to.
    static bool isPlainFileName(const QString& name);

private:
    QString documentsPath_;
    SecondsClock clock_;
};

} // namespace gurnbox
