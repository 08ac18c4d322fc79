#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>
#include <optional>

#include "platform/Outcome.h"

namespace gurnbox {

// Stores field values as JSON that keeps their type: every value is an
// object with one key naming the type ("stringValue", "integerValue" (as
// text, so 64-bit values survive), "doubleValue", "booleanValue",
// "timestampValue" (ISO 8601 UTC with milliseconds), "nullValue").
namespace FieldCodec {

// Field names are restricted to letters, digits and underscores so that
// they can be used in a JSON path without quoting rules of their own.
bool isValidFieldName(const QString& name);

// Encodes the fields; ServerTimestamp values become `now`. Fails on a field
// name or a value type that is not supported, saying which.
Outcome<QJsonObject> encode(const QVariantMap& fields, const QDateTime& now);
std::optional<QJsonObject> encodeValue(const QVariant& value, const QDateTime& now);
// Decodes what encode wrote; values of an unknown shape are left out.
QVariantMap decode(const QJsonObject& object);
bool containsServerTimestamp(const QVariantMap& fields);

} // namespace FieldCodec
} // namespace gurnbox
