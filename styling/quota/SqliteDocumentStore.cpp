/*
 * Keeps documents in one SQLite file, one row per collection and identifier, with the fields
 * stored as JSON text. The constructor makes the folder, opens the connection and creates the
 * table. Queries match a single field inside that JSON. A plain write replaces the row in one
 * statement. A merging write and an update both go through mergeInto, which reads the row,
 * overlays the new fields and writes the result back inside one immediate transaction. That
 * transaction ends in a commit or a rollback, whichever way it goes.
 */
#include "styling/quota/SqliteDocumentStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>

#include "styling/quota/FieldCodec.h"

namespace gurnbox {

SqliteDocumentStore::SqliteDocumentStore(const QString& filePath)
{
    // SQLite creates the file but not its folders, so the parent folder is made first.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    open(QStringLiteral("QSQLITE"),
         [&](QSqlDatabase& db) {
             db.setDatabaseName(filePath);
             // With this option, a connection that finds another process holding the lock waits up
             // to five seconds before its statement fails as busy.
             db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
         },
         {QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (collection TEXT NOT NULL, id TEXT NOT NULL, "
                         "fields TEXT NOT NULL, PRIMARY KEY (collection, id))")
              .arg(QLatin1String(table))});
}

QString SqliteDocumentStore::serverTimeSql() const
{
    // 2440587.5 is the Julian day of 1970-01-01 00:00 UTC, and a day has 86,400,000 ms; for
    // example, julianday 2440588.5 gives 1 × 86,400,000 = 86400000.
    return QStringLiteral("SELECT CAST(ROUND((julianday('now') - 2440587.5) * 86400000.0) AS INTEGER)");
}

Outcome<void> SqliteDocumentStore::beginExclusive()
{
    QSqlQuery begin(database());
    // If another process holds the write lock, this waits out the busy timeout and then returns
    // the failure.
    return run(begin, QStringLiteral("BEGIN IMMEDIATE"), {});
}

Outcome<std::vector<Document>> SqliteDocumentStore::query(const QString& collection, const QString& field,
                                                          const QVariant& value)
{
    // The field name is written into a quoted JSON path, so names the codec rejects are refused
    // before any SQL runs.
    if (!FieldCodec::isValidFieldName(field))
        return Failure(QStringLiteral("Unsupported field name: %1").arg(field));
    const auto encoded = FieldCodec::encodeValue(value, {});
    // Null values are refused because json_extract yields SQL NULL for them, and `= NULL` never
    // matches any row.
    if (!encoded || encoded->contains(QLatin1String("nullValue")))
        return Failure(QStringLiteral("Unsupported query value for field %1").arg(field));
    // The encoded value is a one-key object whose key names the type, so field "name" with type
    // key T gives the path $."name".T.
    const QString type = encoded->begin().key();
    const QJsonValue raw = encoded->begin().value();
    // json_extract gives JSON true/false as 1/0 and numbers as numbers.
    const QVariant bound = raw.isBool() ? QVariant(raw.toBool() ? 1 : 0) : raw.toVariant();
    const QString path = QStringLiteral("$.\"%1\".%2").arg(field, type);
    // The path and value are bound rather than spliced in; an upsert keeps a row's rowid, so a
    // replaced document keeps its place in this order.
    return documents(QStringLiteral("SELECT id, fields FROM %1 WHERE collection = ? AND json_extract(fields, ?) = ? "
                                    "ORDER BY rowid")
                         .arg(QLatin1String(table)),
                     {collection, path, bound});
}

Outcome<void> SqliteDocumentStore::replace(const QString& collection, const QString& id, const QString& json)
{
    QSqlQuery query(database());
    // An existing row has its whole fields text overwritten, with no merge.
    return run(query,
               QStringLiteral("INSERT INTO %1 (collection, id, fields) VALUES (?, ?, ?) "
                              "ON CONFLICT (collection, id) DO UPDATE SET fields = excluded.fields")
                   .arg(QLatin1String(table)),
               {collection, id, json});
}

Outcome<void> SqliteDocumentStore::write(const QString& collection, const QString& id, const QVariantMap& fields,
                                         bool merge)
{
    if (merge)
        return mergeInto(collection, id, fields, false);
    const auto json = encodeFields(fields);
    if (!json)
        return json.failure();
    return replace(collection, id, *json);
}

Outcome<void> SqliteDocumentStore::update(const QString& collection, const QString& id, const QVariantMap& fields)
{
    return mergeInto(collection, id, fields, true);
}

Outcome<void> SqliteDocumentStore::mergeInto(const QString& collection, const QString& id, const QVariantMap& fields,
                                             bool mustExist)
{
    const auto json = encodeFields(fields);
    if (!json)
        return json.failure();
    // The fields are encoded first, so an encoding failure never opens a transaction.
    if (Outcome<void> begun = beginExclusive(); !begun)
        return begun;
    // The step's own failure wins over the rollback's result; on success, a failed COMMIT is what
    // gets reported.
    auto finish = [this](const Outcome<void>& step) {
        QSqlQuery end(database());
        const Outcome<void> ended = run(end, step ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"), {});
        return step ? ended : step;
    };

    QSqlQuery current(database());
    const Outcome<void> selected =
        run(current, QStringLiteral("SELECT fields FROM %1 WHERE collection = ? AND id = ?").arg(QLatin1String(table)),
            {collection, id});
    if (!selected)
        return finish(selected);
    QJsonObject merged;
    if (current.next())
        merged = QJsonDocument::fromJson(current.value(0).toString().toUtf8()).object();
    else if (mustExist)
        return finish(Failure(QStringLiteral("No document to update: %1/%2").arg(collection, id)));
    // Releases the read statement before the write runs on the same connection.
    current.finish();

    const QJsonObject changes = QJsonDocument::fromJson(json->toUtf8()).object();
    // The merge is shallow: with stored {a, b} and changes {b, c}, the result is a kept, b taken
    // from the changes, and c added.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        merged.insert(it.key(), it.value());
    return finish(replace(collection, id, QString::fromUtf8(QJsonDocument(merged).toJson(QJsonDocument::Compact))));
}

} // namespace gurnbox
