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

    StoreOutcome<std::optional<Document>> read(const QString& collection, const QString& id) override;
    StoreOutcome<QDateTime> serverTime() override;
    StoreOutcome<bool> updateAtomically(const QString& collection, const QString& id, const Change& change) override;

    // The error that kept the store from opening, if any; every call then
    // reports it.
    const std::optional<StoreError>& openError() const { return openError_; }

protected:
    // Opens a connection with the given Qt Sql driver and runs the schema
    // statements. Subclasses set the connection's parameters in `configure`.
    void open(const QString& driver, const std::function<void(QSqlDatabase&)>& configure, const QStringList& schema);
    QSqlDatabase database() const;
    // Prepares and runs the statement with the values bound in order.
    std::optional<StoreError> run(QSqlQuery& query, const QString& sql, const QVariantList& values);
    StoreOutcome<std::vector<Document>> documents(const QString& sql, const QVariantList& values);
    // The JSON text of the fields, or the error; ServerTimestamp values are
    // resolved against this store's clock.
    StoreOutcome<QString> encodeFields(const QVariantMap& fields);
    // The statement giving the store's clock as milliseconds since 1970.
    virtual QString serverTimeSql() const = 0;
    // Starts a transaction that holds its write lock from the start.
    virtual std::optional<StoreError> beginExclusive();
    // What a read inside that transaction adds to lock the row it reads.
    virtual QString rowLockClause() const { return {}; }
    // A bound parameter that holds the fields' JSON text.
    virtual QString jsonParameter() const { return QStringLiteral("?"); }

    static constexpr const char* table = "gurnbox_documents";

private:
    QString connectionName_;
    std::optional<StoreError> openError_;
};

} // namespace gurnbox
