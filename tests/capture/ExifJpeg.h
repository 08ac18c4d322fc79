/*
 * Builds a JPEG with an EXIF block for tests. libexif creates the block in Intel byte order, with
 * an optional DateTimeOriginal in the EXIF directory and an optional Orientation in IFD0. The
 * image is encoded as JPEG at quality 92 in memory, and the block is spliced in as an APP1 segment
 * right after the start-of-image marker. Returns true only if the whole file was written.
 */
#pragma once
// Writes JPEG files carrying the EXIF fields a camera writes: the moment the
// photo was taken and its orientation tag.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <libexif/exif-data.h>
#include <optional>

namespace gurnbox::testing {

inline bool writeJpegWithExif(const QString& path, const QImage& image, std::optional<QString> dateTimeOriginal,
                              std::optional<int> orientation = std::nullopt)
{
    ExifData* exif = exif_data_new();
    exif_data_set_byte_order(exif, EXIF_BYTE_ORDER_INTEL);
    if (dateTimeOriginal) {
        ExifEntry* entry = exif_entry_new();
        exif_content_add_entry(exif->ifd[EXIF_IFD_EXIF], entry);
        exif_entry_initialize(entry, EXIF_TAG_DATE_TIME_ORIGINAL);
        // An EXIF date is 19 characters, such as "2020:01:31 12:00:00". Longer text is cut, and
        // the copy always leaves at least one zero byte at the end of the entry.
        const QByteArray text = dateTimeOriginal->toLatin1().left(19);
        std::memset(entry->data, 0, entry->size);
        std::memcpy(entry->data, text.constData(), std::min<size_t>(size_t(text.size()), entry->size - 1));
        // The content holds its own reference to the entry, so this one can be dropped.
        exif_entry_unref(entry);
    }
    if (orientation) {
        ExifEntry* entry = exif_entry_new();
        exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
        exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
        exif_set_short(entry->data, EXIF_BYTE_ORDER_INTEL, ExifShort(*orientation));
        exif_entry_unref(entry);
    }
    unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    exif_data_save_data(exif, &block, &blockSize);
    exif_data_unref(exif);

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    // The APP1 segment right after the start-of-image marker.
    QByteArray app1("\xFF\xE1", 2);
    // The big-endian length counts its own 2 bytes plus the EXIF data, but not the FF E1 marker.
    const int length = int(blockSize) + 2;
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    app1.append(reinterpret_cast<const char*>(block), int(blockSize));
    // libexif allocated the saved block; it is freed once copied into app1.
    std::free(block);
    // Offset 2 is just past the FF D8 start-of-image marker, where the APP1 segment belongs.
    jpeg.insert(2, app1);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

} // namespace gurnbox::testing
