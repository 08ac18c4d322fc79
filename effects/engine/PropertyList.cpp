/*
 * Converts property lists, XML or binary, into Qt values through libplist. parsePropertyList hands
 * the bytes to libplist, converts the root tree recursively with toVariant, then frees the tree.
 * readPropertyList reads a file and delegates to it. Strings, data and dictionary keys are copied
 * into Qt types, and libplist's buffers are freed straight away, so nothing returned refers to the
 * tree.
 */
#include "effects/engine/PropertyList.h"

#include <plist/plist.h>

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

namespace gurnbox {
namespace {

QVariant toVariant(plist_t node, int depth)
{
    // A null node or nesting deeper than 64 levels becomes an invalid QVariant, which caps the
    // recursion depth.
    if (!node || depth > 64)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return qint64(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        char* value = nullptr;
        plist_get_string_val(node, &value);
        QString out = QString::fromUtf8(value ? value : "");
        free(value);
        return out;
    }
    case PLIST_DATA: {
        char* value = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &value, &length);
        QByteArray out(value, qsizetype(length));
        free(value);
        return out;
    }
    case PLIST_DATE: {
        int32_t seconds = 0, micros = 0;
        plist_get_date_val(node, &seconds, &micros);
        // Property-list dates count from 2001-01-01 UTC.
        return QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(seconds).addMSecs(micros / 1000);
    }
    case PLIST_ARRAY: {
        QVariantList out;
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i)
            out << toVariant(plist_array_get_item(node, i), depth + 1);
        return out;
    }
    case PLIST_DICT: {
        QVariantMap out;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        // The iterator signals the end by giving a null key. Each key is copied before it is
        // freed.
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!key)
                break;
            out.insert(QString::fromUtf8(key), toVariant(value, depth + 1));
            free(key);
        }
        free(it);
        return out;
    }
    // Any other node type becomes an invalid QVariant, which shows up as a null entry inside an
    // array or dictionary.
    default:
        return {};
    }
}

} // namespace

Outcome<QVariant> parsePropertyList(const QByteArray& bytes)
{
    // Empty input is rejected before libplist sees it.
    if (bytes.isEmpty())
        return Failure(QStringLiteral("empty property list"));
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    // Failure shows as a null root, not as a return code.
    if (!root)
        return Failure(QStringLiteral("not a property list"));
    QVariant out = toVariant(root, 0);
    // Freeing here is safe because the conversion copied every value.
    plist_free(root);
    return out;
}

Outcome<QVariant> readPropertyList(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reports Qt's own error text.
    if (!file.open(QIODevice::ReadOnly))
        return Failure(file.errorString());
    return parsePropertyList(file.readAll());
}

} // namespace gurnbox
