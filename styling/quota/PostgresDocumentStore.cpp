#include "styling/quota/PostgresDocumentStore.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include "styling/quota/FieldCodec.h"

namespace gurnbox {
namespace {

// libpq options a URL may carry besides host and port. Values go through a
// whitelist of characters, because Qt hands them to libpq as one
// semicolon-separated text.
const QStringList passedOptions{"sslmode", "connect_timeout", "application_name", "sslrootcert"};

// A store that does not answer must not hold a command or a screen for
// ever: limits for connecting and for each statement, unless the URL sets
// its own ("connect_timeout" in seconds, "statement_timeout" in ms).
const QString defaultConnectTimeoutSeconds = QStringLiteral("5");
const QString defaultStatementTimeoutMs = QStringLiteral("10000");

QString statementTimeoutOf(const QUrlQuery& options)
{
    bool digits = false;
    const QString value = options.queryItemValue(QStringLiteral("statement_timeout"));
    value.toUInt(&digits);
    return digits ? value : defaultStatementTimeoutMs;
}

bool plainOptionValue(const QString& value)
{
    for (QChar c : value)
        if (!(c.isLetterOrNumber() || c == '-' || c == '_' || c == '.' || c == '/'))
            return false;
    return true;
}

} // namespace

PostgresDocumentStore::PostgresDocumentStore(const QUrl& url)
{
    open(QStringLiteral("QPSQL"),
         [&](QSqlDatabase& db) {
             const QUrlQuery options(url);
             db.setHostName(options.hasQueryItem("host") ? options.queryItemValue("host", QUrl::FullyDecoded)
                                                         : url.host());
             db.setPort(options.hasQueryItem("port") ? options.queryItemValue("port").toInt() : url.port(5432));
             db.setUserName(url.userName(QUrl::FullyDecoded));
             db.setPassword(url.password(QUrl::FullyDecoded));
             db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
             QStringList connectOptions;
             for (const QString& name : passedOptions) {
                 const QString value = options.queryItemValue(name, QUrl::FullyDecoded);
                 if (!value.isEmpty() && plainOptionValue(value))
                     connectOptions << name + '=' + value;
             }
             if (!options.hasQueryItem(QStringLiteral("connect_timeout")))
                 connectOptions << QStringLiteral("connect_timeout=") + defaultConnectTimeoutSeconds;
             db.setConnectOptions(connectOptions.join(';'));
         },
         {QStringLiteral("SET client_min_messages TO WARNING"),
          QStringLiteral("SET statement_timeout = %1").arg(statementTimeoutOf(QUrlQuery(url))),
          QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (collection TEXT NOT NULL, id TEXT NOT NULL, "
                         "seq BIGSERIAL, fields JSONB NOT NULL, PRIMARY KEY (collection, id))")
              .arg(QLatin1String(table)),
          QStringLiteral("CREATE INDEX IF NOT EXISTS %1_fields ON %1 USING GIN (fields jsonb_path_ops)")
              .arg(QLatin1String(table))});
}

QString PostgresDocumentStore::serverTimeSql() const
{
    return QStringLiteral("SELECT CAST(FLOOR(EXTRACT(EPOCH FROM clock_timestamp()) * 1000) AS BIGINT)");
}

Outcome<std::vector<Document>> PostgresDocumentStore::query(const QString& collection, const QString& field,
                                                            const QVariant& value)
{
    const Outcome<QJsonObject> probe = FieldCodec::encode({{field, value}}, {});
    if (!probe)
        return probe.failure();
    // Containment finds documents whose field holds the same typed value,
    // and the GIN index on fields serves it.
    return documents(QStringLiteral("SELECT id, CAST(fields AS TEXT) FROM %1 WHERE collection = ? "
                                    "AND fields @> CAST(? AS JSONB) ORDER BY seq")
                         .arg(QLatin1String(table)),
                     {collection, QString::fromUtf8(QJsonDocument(*probe).toJson(QJsonDocument::Compact))});
}

Outcome<void> PostgresDocumentStore::write(const QString& collection, const QString& id, const QVariantMap& fields,
                                           bool merge)
{
    const auto json = encodeFields(fields);
    if (!json)
        return json.failure();
    const QString onConflict = merge ? QStringLiteral("%1.fields || EXCLUDED.fields").arg(QLatin1String(table))
                                     : QStringLiteral("EXCLUDED.fields");
    QSqlQuery query(database());
    return run(query,
               QStringLiteral("INSERT INTO %1 (collection, id, fields) VALUES (?, ?, CAST(? AS JSONB)) "
                              "ON CONFLICT (collection, id) DO UPDATE SET fields = %2")
                   .arg(QLatin1String(table), onConflict),
               {collection, id, *json});
}

Outcome<void> PostgresDocumentStore::update(const QString& collection, const QString& id, const QVariantMap& fields)
{
    const auto json = encodeFields(fields);
    if (!json)
        return json.failure();
    QSqlQuery query(database());
    Outcome<void> updated =
        run(query,
            QStringLiteral("UPDATE %1 SET fields = fields || CAST(? AS JSONB) WHERE collection = ? AND id = ?")
                .arg(QLatin1String(table)),
            {*json, collection, id});
    if (!updated)
        return updated;
    if (query.numRowsAffected() < 1)
        return Failure(QStringLiteral("No document to update: %1/%2").arg(collection, id));
    return {};
}

} // namespace gurnbox
