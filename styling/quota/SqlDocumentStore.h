#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>

#include "styling/quota/DocumentStore.h"

namespace gurnbox {

// What the SQL backends share: one table of documents keyed by collection
// and identifier, fields kept as typed JSON (FieldCodec), statements always
// with bound values. Each backend supplies its own dialect.
class SqlDocumentStore : public DocumentStore {
public:
    ~SqlDocumentStore() override;

    Outcome<std::optional<Document>> read(const QString& collection, const QString& id) override;
    Outcome<QDateTime> serverTime() override;
    Outcome<bool> updateAtomically(const QString& collection, const QString& id, const Change& change) override;

    // Whether the store opened; when it did not, every call reports why.
    const Outcome<void>& opened() const { return opened_; }

protected:
    // Opens a connection with the given Qt Sql driver and runs the schema
    // statements. Subclasses set the connection's parameters in `configure`.
    void open(const QString& driver, const std::function<void(QSqlDatabase&)>& configure, const QStringList& schema);
    QSqlDatabase database() const;
    // Prepares and runs the statement with the values bound in order.
    Outcome<void> run(QSqlQuery& query, const QString& sql, const QVariantList& values);
    Outcome<std::vector<Document>> documents(const QString& sql, const QVariantList& values);
    // The JSON text of the fields, or the error; ServerTimestamp values are
    // resolved against this store's clock.
    Outcome<QString> encodeFields(const QVariantMap& fields);
    // The statement giving the store's clock as milliseconds since 1970.
    virtual QString serverTimeSql() const = 0;
    // Starts a transaction that holds its write lock from the start.
    virtual Outcome<void> beginExclusive();
    // What a read inside that transaction adds to lock the row it reads.
    virtual QString rowLockClause() const { return {}; }
    // A bound parameter that holds the fields' JSON text.
    virtual QString jsonParameter() const { return QStringLiteral("?"); }

    static constexpr const char* table = "gurnbox_documents";

private:
    QString connectionName_;
    Outcome<void> opened_;
};

} // namespace gurnbox
