#include "styling/quota/FieldCodec.h"

#include <QRegularExpression>

#include "styling/quota/Document.h"

namespace gurnbox::FieldCodec {

bool isValidFieldName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
    return pattern.match(name).hasMatch();
}

std::optional<QJsonObject> encodeValue(const QVariant& value, const QDateTime& now)
{
    if (value.metaType() == QMetaType::fromType<ServerTimestamp>())
        return encodeValue(now, now);
    if (!value.isValid() || value.isNull())
        return QJsonObject{{"nullValue", QJsonValue::Null}};
    switch (value.typeId()) {
    case QMetaType::QString:
        return QJsonObject{{"stringValue", value.toString()}};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return QJsonObject{{"integerValue", QString::number(value.toLongLong())}};
    case QMetaType::Double:
    case QMetaType::Float:
        return QJsonObject{{"doubleValue", value.toDouble()}};
    case QMetaType::Bool:
        return QJsonObject{{"booleanValue", value.toBool()}};
    case QMetaType::QDateTime:
        return QJsonObject{{"timestampValue", value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    default:
        return std::nullopt;
    }
}

Outcome<QJsonObject> encode(const QVariantMap& fields, const QDateTime& now)
{
    QJsonObject object;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!isValidFieldName(it.key()))
            return Failure(QStringLiteral("Unsupported field name: %1").arg(it.key()));
        const auto encoded = encodeValue(it.value(), now);
        if (!encoded)
            return Failure(QStringLiteral("Unsupported value for field %1").arg(it.key()));
        object.insert(it.key(), *encoded);
    }
    return object;
}

QVariantMap decode(const QJsonObject& object)
{
    QVariantMap fields;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonObject wrapped = it.value().toObject();
        if (wrapped.size() != 1)
            continue;
        const QString type = wrapped.begin().key();
        const QJsonValue raw = wrapped.begin().value();
        if (type == QLatin1String("stringValue") && raw.isString()) {
            fields.insert(it.key(), raw.toString());
        } else if (type == QLatin1String("integerValue") && raw.isString()) {
            bool ok = false;
            const qint64 n = raw.toString().toLongLong(&ok);
            if (ok)
                fields.insert(it.key(), n);
        } else if (type == QLatin1String("doubleValue") && raw.isDouble()) {
            fields.insert(it.key(), raw.toDouble());
        } else if (type == QLatin1String("booleanValue") && raw.isBool()) {
            fields.insert(it.key(), raw.toBool());
        } else if (type == QLatin1String("timestampValue") && raw.isString()) {
            QDateTime time = QDateTime::fromString(raw.toString(), Qt::ISODateWithMs);
            if (time.isValid())
                fields.insert(it.key(), time.toUTC());
        } else if (type == QLatin1String("nullValue")) {
            fields.insert(it.key(), QVariant());
        }
    }
    return fields;
}

bool containsServerTimestamp(const QVariantMap& fields)
{
    for (const QVariant& value : fields)
        if (value.metaType() == QMetaType::fromType<ServerTimestamp>())
            return true;
    return false;
}

} // namespace gurnbox::FieldCodec
