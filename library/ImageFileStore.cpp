/*
 * Keeps picture files in one documents folder, naming them from a clock's seconds and a cleaned
 * style name and never writing over an existing file. saveEncodedFile claims a name by creating
 * the file under it; the staged path instead takes a name from freeFileName, writes it under
 * savingPrefix with stageImageFile, then gives it its plain name with publishStagedFile. Deleting
 * in two steps renames a file to deletingPrefix plus its name with setAsideForDeletion, from where
 * restoreSetAside can put it back, and waitingFiles lists names still under either prefix. File
 * names coming in for deletion are checked by imageFilePath.
 */
#include "library/ImageFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace gurnbox {
namespace {

// Leaves room for the time stamp, a collision suffix and ".jpg" within the
// 255 bytes a file name may have.
constexpr int maxComponentBytes = 200;

// Cuts text at whole characters so that its UTF-8 form stays within maxBytes: with 5, "aéé" (1+2+2
// bytes) is kept whole, while "aééé" stops after its third character.
QString truncatedToBytes(const QString& text, int maxBytes)
{
    QString out;
    int bytes = 0;
    for (const QChar* c = text.constBegin(); c != text.constEnd();) {
        // Keep surrogate pairs whole.
        const int units = (c->isHighSurrogate() && c + 1 != text.constEnd()) ? 2 : 1;
        const QString piece(c, units);
        bytes += int(piece.toUtf8().size());
        if (bytes > maxBytes)
            break;
        out += piece;
        c += units;
    }
    return out;
}

} // namespace

// A null clock falls back to systemSeconds, so fileStem can always call clock_.
ImageFileStore::ImageFileStore(QString documentsPath, SecondsClock clock)
    : documentsPath_(std::move(documentsPath)), clock_(clock ? std::move(clock) : SecondsClock(systemSeconds))
{
}

ImageFileStore ImageFileStore::standard()
{
    return ImageFileStore(DataFolder::documentsPath());
}

// Slashes, backslashes and control characters become '_', then each ".." becomes '_': "a/../b"
// turns into "a_.._b" and then "a___b"; the result is cut to 200 UTF-8 bytes.
QString ImageFileStore::safeFileNameComponent(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text)
        safe += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? QChar(u'_') : c;
    // The loop ends, since each pass shortens the text.
    while (safe.contains(QStringLiteral("..")))
        safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    return truncatedToBytes(safe, maxComponentBytes);
}

// Accepts a single path element only: an empty name, "." or "..", and any name holding a slash, a
// backslash or a NUL character are refused.
bool ImageFileStore::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(u'\0'));
}

std::optional<QString> ImageFileStore::imageFilePath(const QString& fileName) const
{
    if (!isPlainFileName(fileName)) {
        logProblem(lcLibrary, QStringLiteral("Refused picture outside the documents folder: %1").arg(fileName));
        return std::nullopt;
    }
    return QDir(documentsPath_).filePath(fileName);
}

QString ImageFileStore::fileStem(const QString& styleName) const
{
    // Joined by hand: a style name may itself hold "%1"-like text.
    return QString::number(clock_()) + u'_' + safeFileNameComponent(styleName);
}

// Tries stem.jpg, then stem_2.jpg, up to stem_9999.jpg; a name is free only when it is not in
// `taken`, not in the folder and not staged under savingPrefix. isSymLink counts a dangling link
// as taken, which exists() alone would miss.
std::optional<QString> ImageFileStore::freeFileName(const QString& stem, const QStringList& taken) const
{
    const QDir folder(documentsPath_);
    for (int n = 1; n < 10000; ++n) {
        const QString name = stem + (n == 1 ? QString() : u'_' + QString::number(n)) + QStringLiteral(".jpg");
        const auto exists = [&folder](const QString& file) {
            const QFileInfo info(folder.filePath(file));
            return info.exists() || info.isSymLink();
        };
        if (!taken.contains(name) && !exists(name) && !exists(savingPrefix + name))
            return name;
    }
    return std::nullopt;
}

Outcome<void> ImageFileStore::stageImageFile(const QByteArray& jpeg, const QString& fileName) const
{
    // mkpath(".") creates the documents folder itself when it is missing.
    if (!QDir(documentsPath_).mkpath(QStringLiteral(".")))
        return Failure(QStringLiteral("cannot create %1").arg(documentsPath_));
    const QString path = QDir(documentsPath_).filePath(savingPrefix + fileName);
    if (const Outcome<void> written = writeNewFileAtomically(path, jpeg); !written)
        return Failure(QStringLiteral("cannot write the picture %1: %2")
                           .arg(QDir(documentsPath_).filePath(fileName), written.error()));
    return {};
}

// The staged name is discarded only after linkUnderNewName succeeds, so on failure the staged file
// stays where waitingFiles can find it.
Outcome<void> ImageFileStore::publishStagedFile(const QString& fileName) const
{
    const QDir folder(documentsPath_);
    if (const Outcome<void> linked =
            linkUnderNewName(folder.filePath(savingPrefix + fileName), folder.filePath(fileName));
        !linked)
        return Failure(
            QStringLiteral("cannot write the picture %1: %2").arg(folder.filePath(fileName), linked.error()));
    discardWaitingFile(savingPrefix, fileName);
    return {};
}

void ImageFileStore::discardWaitingFile(const QString& prefix, const QString& fileName) const
{
    QFile waiting(QDir(documentsPath_).filePath(prefix + fileName));
    // A failed removal is only logged, so the caller's step still counts as done.
    if (!waiting.remove())
        logProblem(lcLibrary, QStringLiteral("❌ Failed to delete image: %1").arg(waiting.errorString()));
}

// Returns false rather than a failure when the name is refused or no file is there; a failed
// rename is a failure carrying the system's error text from errno.
Outcome<bool> ImageFileStore::setAsideForDeletion(const QString& fileName) const
{
    const auto path = imageFilePath(fileName);
    if (!path)
        return false;
    const QFileInfo info(*path);
    if (!info.exists() && !info.isSymLink()) {
        logProblem(lcLibrary, QStringLiteral("❌ Failed to delete image: no file %1").arg(fileName));
        return false;
    }
    const QString aside = QDir(documentsPath_).filePath(deletingPrefix + fileName);
    if (::rename(QFile::encodeName(*path).constData(), QFile::encodeName(aside).constData()) != 0)
        return Failure(QStringLiteral("cannot delete the picture %1: %2")
                           .arg(*path, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

Outcome<void> ImageFileStore::restoreSetAside(const QString& fileName) const
{
    const QDir folder(documentsPath_);
    // QFile::rename will not replace an existing file, so this fails when a file has meanwhile
    // taken the plain name.
    if (!QFile::rename(folder.filePath(deletingPrefix + fileName), folder.filePath(fileName)))
        return Failure(QStringLiteral("cannot put back the picture %1").arg(folder.filePath(fileName)));
    return {};
}

QStringList ImageFileStore::waitingFiles(const QString& prefix) const
{
    QStringList names;
    // Hidden and System widen the listing to hidden names and, on Unix, broken symlinks; names
    // come sorted, with the prefix cut off.
    const QStringList entries =
        QDir(documentsPath_).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        names << entry.mid(prefix.size());
    return names;
}

std::optional<QString> ImageFileStore::saveImageFile(const EffectImage& image, const QString& styleName) const
{
    // Quality 0.9 here; an empty encoding means the encode failed, and nothing is written.
    const QByteArray jpeg = image.encoded("jpg", 0.9);
    if (jpeg.isEmpty())
        return std::nullopt;
    return saveEncodedFile(jpeg, styleName, QStringLiteral("jpg"));
}

std::optional<QString> ImageFileStore::saveEncodedFile(const QByteArray& bytes, const QString& styleName,
                                                       const QString& extension) const
{
    const QString stem = fileStem(styleName);
    QDir folder(documentsPath_);
    QString error;
    if (!folder.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot create %1").arg(documentsPath_);
    } else {
        // The name is claimed by creating the file, never by looking first:
        // another save (in this or another process) may take it meanwhile.
        for (int n = 1; n < 10000; ++n) {
            // With clock 1000 and style "Noir", the tries run "1000_Noir.jpg", "1000_Noir_2.jpg"
            // and on; the extension is cleaned like the style name.
            const QString fileName =
                stem + (n == 1 ? QString() : u'_' + QString::number(n)) + u'.' + safeFileNameComponent(extension);
            const Outcome<void> written = writeNewFileAtomically(folder.filePath(fileName), bytes);
            if (written)
                return fileName;
            // Only a taken name moves on to the next number; any other failure ends the search
            // with its error.
            if (written.kind() != FailureKind::NameTaken) {
                error = written.error();
                break;
            }
        }
    }
    // Reached when the folder cannot be made, on another write error, or after 9999 taken names,
    // where the logged error is empty.
    logProblem(lcLibrary, QStringLiteral("Error saving image: %1").arg(error));
    return std::nullopt;
}

// Removes the file at once, with no set-aside; a refused name or a failed removal returns false,
// the latter logged.
bool ImageFileStore::deleteImageFile(const QString& fileName) const
{
    const auto path = imageFilePath(fileName);
    if (!path)
        return false;
    QFile file(*path);
    if (!file.remove()) {
        logProblem(lcLibrary, QStringLiteral("❌ Failed to delete image: %1").arg(file.errorString()));
        return false;
    }
    logLine(lcLibrary, QStringLiteral("🗑️ Deleted image from disk: %1").arg(fileName));
    return true;
}

} // namespace gurnbox
