#pragma once
#include <QString>
#include <QVariant>
#include <optional>

namespace gurnbox {

// Reads a property list (XML or binary) into Qt values: dictionaries become
// QVariantMap, arrays QVariantList, strings QString, integers qint64, reals
// double, booleans bool, dates QDateTime and data QByteArray.
std::optional<QVariant> readPropertyList(const QString& path, QString* error = nullptr);
std::optional<QVariant> parsePropertyList(const QByteArray& bytes, QString* error = nullptr);

} // namespace gurnbox
