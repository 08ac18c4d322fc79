/*
 * Converts library records to and from JSON and finds a record in a list. One table of keys and
 * member pointers drives both toJson and fromJson, so the six text fields are written and read
 * under the same keys in the same order. encodePhotoList applies toJson to each record, and
 * decodePhotoList applies fromJson to each element of the array.
 */
#include "library/PhotoModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace gurnbox {
namespace {

// One text field of a record: its JSON key and the PhotoModel member it is read from or written
// to.
struct TextField {
    const char* key;
    std::optional<QString> PhotoModel::*member;
};

// A new text field of PhotoModel is saved and loaded only once it has an entry here.
constexpr TextField textFields[] = {
    {"category", &PhotoModel::category}, {"name", &PhotoModel::name}, {"gptPrompt", &PhotoModel::gptPrompt},
    {"image", &PhotoModel::image},       {"kind", &PhotoModel::kind}, {"video", &PhotoModel::video},
};

// QJsonValue holds every number as a double, so the id must be finite, whole and below 2^63 in
// size before it becomes a qint64: 1.5, NaN or 1e19 each fail the record.
Outcome<qint64> readId(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("id"));
    if (!value.isDouble())
        return Failure(QStringLiteral("\"id\" missing or not a number"));
    const double d = value.toDouble();
    // 2^63 is the first double outside a signed 64-bit integer.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) >= 9223372036854775808.0)
        return Failure(QStringLiteral("\"id\" is not a whole 64-bit number"));
    // The checks above keep the conversion to qint64 well defined.
    return value.toInteger(qint64(d));
}

} // namespace

QString PhotoModel::kindName() const
{
    return kind.value_or(QStringLiteral("photo"));
}

QJsonObject PhotoModel::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), id);
    for (const auto& field : textFields)
        if (const auto& text = this->*field.member)
            object.insert(QLatin1String(field.key), *text);
    return object;
}

Outcome<PhotoModel> PhotoModel::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return Failure(QStringLiteral("record is not an object"));
    const QJsonObject object = value.toObject();
    const Outcome<qint64> id = readId(object);
    if (!id)
        return id.failure();
    PhotoModel photo;
    photo.id = *id;
    for (const auto& field : textFields) {
        const QJsonValue text = object.value(QLatin1String(field.key));
        // A missing or null key leaves the member empty, and toJson leaves it out again.
        if (text.isUndefined() || text.isNull())
            continue;
        if (!text.isString())
            return Failure(QStringLiteral("\"%1\" is not text").arg(QLatin1String(field.key)));
        photo.*field.member = text.toString();
    }
    return photo;
}

QByteArray encodePhotoList(const QList<PhotoModel>& photos)
{
    QJsonArray array;
    for (const auto& photo : photos)
        array.append(photo.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

qsizetype indexOfSavedPhoto(const QList<PhotoModel>& photos, const PhotoModel& photo)
{
    // Example: records 0 and 1 share id 100 and are named "A" and "B"; asking for "B" exactly
    // gives 1, not the first id match at 0.
    const qsizetype same = photos.indexOf(photo);
    if (same >= 0)
        return same;
    for (qsizetype i = 0; i < photos.size(); ++i)
        if (photos[i].id == photo.id)
            return i;
    return -1;
}

Outcome<QList<PhotoModel>> decodePhotoList(const QByteArray& bytes)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Failure(parseError.errorString());
    if (!document.isArray())
        return Failure(QStringLiteral("not a JSON array"));
    QList<PhotoModel> photos;
    for (const QJsonValue& value : document.array()) {
        Outcome<PhotoModel> photo = PhotoModel::fromJson(value);
        if (!photo)
            return photo.failure();
        photos.append(std::move(photo).value());
    }
    return photos;
}

} // namespace gurnbox
