#include "library/PhotoModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace gurnbox {
namespace {

struct TextField {
    const char* key;
    std::optional<QString> PhotoModel::*member;
};

constexpr TextField textFields[] = {
    {"category", &PhotoModel::category},
    {"name", &PhotoModel::name},
    {"gptPrompt", &PhotoModel::gptPrompt},
    {"image", &PhotoModel::image},
};

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool readId(const QJsonObject& object, qint64& id, QString* error)
{
    const QJsonValue value = object.value(QStringLiteral("id"));
    if (!value.isDouble())
        return fail(error, QStringLiteral("\"id\" missing or not a number"));
    const double d = value.toDouble();
    // 2^63 is the first double outside a signed 64-bit integer.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) >= 9223372036854775808.0)
        return fail(error, QStringLiteral("\"id\" is not a whole 64-bit number"));
    id = value.toInteger(qint64(d));
    return true;
}

} // namespace

QJsonObject PhotoModel::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), id);
    for (const auto& field : textFields)
        if (const auto& text = this->*field.member)
            object.insert(QLatin1String(field.key), *text);
    return object;
}

std::optional<PhotoModel> PhotoModel::fromJson(const QJsonValue& value, QString* error)
{
    if (!value.isObject()) {
        fail(error, QStringLiteral("record is not an object"));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    PhotoModel photo;
    if (!readId(object, photo.id, error))
        return std::nullopt;
    for (const auto& field : textFields) {
        const QJsonValue text = object.value(QLatin1String(field.key));
        if (text.isUndefined() || text.isNull())
            continue;
        if (!text.isString()) {
            fail(error, QStringLiteral("\"%1\" is not text").arg(QLatin1String(field.key)));
            return std::nullopt;
        }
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
    const qsizetype same = photos.indexOf(photo);
    if (same >= 0)
        return same;
    for (qsizetype i = 0; i < photos.size(); ++i)
        if (photos[i].id == photo.id)
            return i;
    return -1;
}

std::optional<QList<PhotoModel>> decodePhotoList(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, parseError.errorString());
        return std::nullopt;
    }
    if (!document.isArray()) {
        fail(error, QStringLiteral("not a JSON array"));
        return std::nullopt;
    }
    QList<PhotoModel> photos;
    for (const QJsonValue& value : document.array()) {
        auto photo = PhotoModel::fromJson(value, error);
        if (!photo)
            return std::nullopt;
        photos.append(std::move(*photo));
    }
    return photos;
}

} // namespace gurnbox
