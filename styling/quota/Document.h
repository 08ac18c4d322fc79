#pragma once
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace gurnbox {

// One record of the document store: a generated or chosen identifier and
// its fields. Field values are QString (text), qint64 (integer), double,
// bool, QDateTime (timestamp, UTC) or a null QVariant.
struct Document {
    QString id;
    QVariantMap fields;
};

// Stands in a field map for "the store's own clock at the time of the write".
struct ServerTimestamp {
    bool operator==(const ServerTimestamp&) const = default;
};

} // namespace gurnbox

Q_DECLARE_METATYPE(gurnbox::ServerTimestamp)
