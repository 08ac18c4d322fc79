#include "styling/quota/SqlDocumentStore.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QUuid>

#include "styling/quota/FieldCodec.h"

namespace gurnbox {
namespace {

Failure errorOf(const QSqlError& error)
{
    return Failure(error.text().trimmed());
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
        opened_ = Failure(QStringLiteral("The %1 driver is not available").arg(driver));
        return;
    }
    configure(db);
    if (!db.open()) {
        opened_ = errorOf(db.lastError());
        return;
    }
    for (const QString& statement : schema) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            opened_ = errorOf(query.lastError());
            return;
        }
    }
}

QSqlDatabase SqlDocumentStore::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

Outcome<void> SqlDocumentStore::run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!opened_)
        return opened_;
    if (!query.prepare(sql))
        return errorOf(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return errorOf(query.lastError());
    return {};
}

Outcome<std::vector<Document>> SqlDocumentStore::documents(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (Outcome<void> ran = run(query, sql, values); !ran)
        return ran.failure();
    std::vector<Document> found;
    while (query.next()) {
        const QJsonDocument json = QJsonDocument::fromJson(query.value(1).toString().toUtf8());
        found.push_back({query.value(0).toString(), FieldCodec::decode(json.object())});
    }
    return found;
}

Outcome<std::optional<Document>> SqlDocumentStore::read(const QString& collection, const QString& id)
{
    auto outcome = documents(QStringLiteral("SELECT id, CAST(fields AS TEXT) FROM %1 WHERE collection = ? AND id = ?")
                                 .arg(QLatin1String(table)),
                             {collection, id});
    if (!outcome)
        return outcome.failure();
    if (outcome->empty())
        return std::optional<Document>();
    return std::optional<Document>(outcome->front());
}

Outcome<QDateTime> SqlDocumentStore::serverTime()
{
    QSqlQuery query(database());
    if (Outcome<void> ran = run(query, serverTimeSql(), {}); !ran)
        return ran.failure();
    if (!query.next())
        return Failure(QStringLiteral("The store gave no time"));
    return QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
}

Outcome<void> SqlDocumentStore::beginExclusive()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return errorOf(db.lastError());
    return {};
}

Outcome<bool> SqlDocumentStore::updateAtomically(const QString& collection, const QString& id, const Change& change)
{
    if (!opened_)
        return opened_.failure();
    if (Outcome<void> begun = beginExclusive(); !begun)
        return begun.failure();
    auto finish = [this](const Outcome<void>& step, bool written) -> Outcome<bool> {
        QSqlDatabase db = database();
        if (!step) {
            db.rollback();
            return step.failure();
        }
        if (!db.commit())
            return errorOf(db.lastError());
        return written;
    };

    auto current = documents(QStringLiteral("SELECT id, CAST(fields AS TEXT) FROM %1 WHERE collection = ? AND id = ?%2")
                                 .arg(QLatin1String(table), rowLockClause()),
                             {collection, id});
    if (!current)
        return finish(current.failure(), false);
    auto now = serverTime();
    if (!now)
        return finish(now.failure(), false);
    std::optional<Document> document;
    if (!current->empty())
        document = current->front();
    const std::optional<QVariantMap> changes = change(document, *now);
    if (!changes)
        return finish({}, false);
    if (!document)
        return finish(Failure(QStringLiteral("No document to update: %1/%2").arg(collection, id)), false);

    QVariantMap fields = document->fields;
    for (auto it = changes->cbegin(); it != changes->cend(); ++it)
        fields.insert(it.key(), it.value());
    const auto json = encodeFields(fields);
    if (!json)
        return finish(json.failure(), false);
    QSqlQuery query(database());
    const Outcome<void> updated = run(query,
                                      QStringLiteral("UPDATE %1 SET fields = %2 WHERE collection = ? AND id = ?")
                                          .arg(QLatin1String(table), jsonParameter()),
                                      {*json, collection, id});
    query.finish();
    return finish(updated, updated.ok());
}

Outcome<QString> SqlDocumentStore::encodeFields(const QVariantMap& fields)
{
    QDateTime now;
    if (FieldCodec::containsServerTimestamp(fields)) {
        auto time = serverTime();
        if (!time)
            return time.failure();
        now = *time;
    }
    const Outcome<QJsonObject> encoded = FieldCodec::encode(fields, now);
    if (!encoded)
        return encoded.failure();
    return QString::fromUtf8(QJsonDocument(*encoded).toJson(QJsonDocument::Compact));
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
