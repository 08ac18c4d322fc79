#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

#include "platform/Outcome.h"

namespace gurnbox {

// One saved picture of the library: its identity (whole seconds since 1970
// when it was made), the style it came from and the name of its JPEG in the
// documents folder. Every field but the id may be absent, and an absent
// field stays absent through a save and a load.
struct PhotoModel {
    qint64 id = 0;
    std::optional<QString> category;
    std::optional<QString> name;
    std::optional<QString> gptPrompt;
    std::optional<QString> image;
    // What the booth kept besides plain pictures: "burst" (image is the 2 × 2
    // sheet) or "video" (image is the clip's thumbnail, `video` the clip's
    // file in the documents folder); absent for a picture. Earlier versions
    // read such a record by its image alone and show the thumbnail.
    std::optional<QString> kind;
    std::optional<QString> video;

    // The listed kind: "photo", "burst" or "video".
    QString kindName() const;

    // JSON keys "id", "category", "name", "gptPrompt", "image", "kind",
    // "video"; absent fields are left out.
    QJsonObject toJson() const;
    // Needs an integral "id"; the other keys may be missing or null. A key of
    // the wrong type fails the record rather than being dropped, so nothing
    // stored is lost by reading it.
    static Outcome<PhotoModel> fromJson(const QJsonValue& value);

    bool operator==(const PhotoModel&) const = default;
};

// Where `photo` is in `photos`: the first record equal to it in every field,
// else the first with its id; -1 when none has that id. Ids are whole
// seconds, so records made in one second share one: every place that removes
// a record finds it this way, and the neighbour keeps its place.
qsizetype indexOfSavedPhoto(const QList<PhotoModel>& photos, const PhotoModel& photo);

// The stored form of the library: one JSON array of records, newest first.
QByteArray encodePhotoList(const QList<PhotoModel>& photos);
// Any fault (not JSON, not an array, one bad record) fails the whole list.
Outcome<QList<PhotoModel>> decodePhotoList(const QByteArray& bytes);

} // namespace gurnbox

Q_DECLARE_METATYPE(gurnbox::PhotoModel)
