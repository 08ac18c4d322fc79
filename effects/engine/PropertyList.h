#pragma once
#include <QString>
#include <QVariant>

#include "platform/Outcome.h"

namespace gurnbox {

// Reads a property list (XML or binary) into Qt values: dictionaries become
// QVariantMap, arrays QVariantList, strings QString, integers qint64, reals
// double, booleans bool, dates QDateTime and data QByteArray.
Outcome<QVariant> readPropertyList(const QString& path);
Outcome<QVariant> parsePropertyList(const QByteArray& bytes);

} // namespace gurnbox
