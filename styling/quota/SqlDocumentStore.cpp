#include "styling/quota/SqlDocumentStore.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QUuid>

#include "styling/quota/FieldCodec.h"

namespace gurnbox {
namespace {

StoreError errorOf(const QSqlError& error)
{
    return {error.text().trimmed()};
}

} // namespace

SqlDocumentStore::~SqlDocumentStore()
{
    if (connectionName_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void SqlDocumentStore::open(const QString& driver, const std::function<void(QSqlDatabase&)>& configure,
                            const QStringList& schema)
{
    connectionName_ = QStringLiteral("gurnbox-docstore-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName_);
    if (!db.isValid()) {
        openError_ = StoreError{QStringLiteral("The %1 driver is not available").arg(driver)};
        return;
    }
    configure(db);
    if (!db.open()) {
        openError_ = errorOf(db.lastError());
        return;
    }
    for (const QString& statement : schema) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            openError_ = errorOf(query.lastError());
            return;
        }
    }
}

QSqlDatabase SqlDocumentStore::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

std::optional<StoreError> SqlDocumentStore::run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (openError_)
        return openError_;
    if (!query.prepare(sql))
        return errorOf(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return errorOf(query.lastError());
    return std::nullopt;
}

StoreOutcome<std::vector<Document>> SqlDocumentStore::documents(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (auto error = run(query, sql, values))
        return {{}, error};
    std::vector<Document> found;
    while (query.next()) {
        const QJsonDocument json = QJsonDocument::fromJson(query.value(1).toString().toUtf8());
        found.push_back({query.value(0).toString(), FieldCodec::decode(json.object())});
    }
    return {std::move(found), std::nullopt};
}

StoreOutcome<std::optional<Document>> SqlDocumentStore::read(const QString& collection, const QString& id)
{
    auto outcome = documents(QStringLiteral("SELECT id, CAST(fields AS TEXT) FROM %1 WHERE collection = ? AND id = ?")
                                 .arg(QLatin1String(table)),
                             {collection, id});
    if (!outcome.ok())
        return {std::nullopt, outcome.error};
    if (outcome.value.empty())
        return {std::nullopt, std::nullopt};
    return {outcome.value.front(), std::nullopt};
}

StoreOutcome<QDateTime> SqlDocumentStore::serverTime()
{
    QSqlQuery query(database());
    if (auto error = run(query, serverTimeSql(), {}))
        return {{}, error};
    if (!query.next())
        return {{}, StoreError{QStringLiteral("The store gave no time")}};
    return {QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC), std::nullopt};
}

std::optional<StoreError> SqlDocumentStore::beginExclusive()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return errorOf(db.lastError());
    return std::nullopt;
}

StoreOutcome<bool> SqlDocumentStore::updateAtomically(const QString& collection, const QString& id,
                                                      const Change& change)
{
    if (openError_)
        return {false, openError_};
    if (auto error = beginExclusive())
        return {false, error};
    auto finish = [this](std::optional<StoreError> error, bool written) -> StoreOutcome<bool> {
        QSqlDatabase db = database();
        if (error) {
            db.rollback();
            return {false, error};
        }
        if (!db.commit())
            return {false, errorOf(db.lastError())};
        return {written, std::nullopt};
    };

    auto current = documents(QStringLiteral("SELECT id, CAST(fields AS TEXT) FROM %1 WHERE collection = ? AND id = ?%2")
                                 .arg(QLatin1String(table), rowLockClause()),
                             {collection, id});
    if (!current.ok())
        return finish(current.error, false);
    auto now = serverTime();
    if (!now.ok())
        return finish(now.error, false);
    std::optional<Document> document;
    if (!current.value.empty())
        document = current.value.front();
    const std::optional<QVariantMap> changes = change(document, now.value);
    if (!changes)
        return finish(std::nullopt, false);
    if (!document)
        return finish(StoreError{QStringLiteral("No document to update: %1/%2").arg(collection, id)}, false);

    QVariantMap fields = document->fields;
    for (auto it = changes->cbegin(); it != changes->cend(); ++it)
        fields.insert(it.key(), it.value());
    const auto json = encodeFields(fields);
    if (!json.ok())
        return finish(json.error, false);
    QSqlQuery query(database());
    auto error = run(query,
                     QStringLiteral("UPDATE %1 SET fields = %2 WHERE collection = ? AND id = ?")
                         .arg(QLatin1String(table), jsonParameter()),
                     {json.value, collection, id});
    query.finish();
    return finish(error, !error);
}

StoreOutcome<QString> SqlDocumentStore::encodeFields(const QVariantMap& fields)
{
    QDateTime now;
    if (FieldCodec::containsServerTimestamp(fields)) {
        auto time = serverTime();
        if (!time.ok())
            return {{}, time.error};
        now = time.value;
    }
    QString problem;
    const auto encoded = FieldCodec::encode(fields, now, &problem);
    if (!encoded)
        return {{}, StoreError{problem}};
    return {QString::fromUtf8(QJsonDocument(*encoded).toJson(QJsonDocument::Compact)), std::nullopt};
}

QString DocumentStore::generateId()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 20; ++i)
        id.append(QChar(alphabet[QRandomGenerator::system()->bounded(62)]));
    return id;
}

} // namespace gurnbox
