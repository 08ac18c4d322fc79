/*
 * Reads a photo's original-capture timestamp from EXIF with libexif. Falls back to the file
 * system's modification time when the tag is missing, malformed or unparsable.
 */
#include "capture/PhotoCreationDate.h"

#include <QFile>
#include <QFileInfo>
#include <libexif/exif-data.h>
#include <memory>

namespace gurnbox {
namespace {

QDateTime exifDateTimeOriginal(const QString& path)
{
    const QByteArray encodedPath = QFile::encodeName(path);
    // The unique_ptr unrefs the EXIF data on every return path; a null result gives an invalid
    // date.
    std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(exif_data_new_from_file(encodedPath.constData()),
                                                               &exif_data_unref);
    if (!data)
        return {};
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    // The value has the fixed 19-character form "YYYY:MM:DD HH:MM:SS". Shorter or non-text entries
    // are ignored, and anything past the 19th character is cut off.
    if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data || entry->size < 19)
        return {};
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(entry->data), 19);
    // Text that does not match the format gives an invalid date, which sends the caller to the
    // fallback.
    return QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

} // namespace

QDateTime photoCreationDate(const QString& path)
{
    if (const QDateTime taken = exifDateTimeOriginal(path); taken.isValid())
        return taken;
    // Copying keeps a photo's modification time but not its birth time.
    return QFileInfo(path).lastModified();
}

} // namespace gurnbox
