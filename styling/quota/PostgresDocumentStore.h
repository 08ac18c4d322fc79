#pragma once
#include <QUrl>

#include "styling/quota/SqlDocumentStore.h"

namespace gurnbox {

// The shared store: a PostgreSQL database named by a URL of the form
// postgresql://user[:password]@host[:port]/database[?host=/socket/dir&...].
// Its clock is the database server's.
class PostgresDocumentStore : public SqlDocumentStore {
public:
    explicit PostgresDocumentStore(const QUrl& url);

    Outcome<std::vector<Document>> query(const QString& collection, const QString& field,
                                         const QVariant& value) override;
    Outcome<void> write(const QString& collection, const QString& id, const QVariantMap& fields, bool merge) override;
    Outcome<void> update(const QString& collection, const QString& id, const QVariantMap& fields) override;
    QString kind() const override { return QStringLiteral("PostgreSQL"); }

protected:
    QString serverTimeSql() const override;
    QString rowLockClause() const override { return QStringLiteral(" FOR UPDATE"); }
    QString jsonParameter() const override { return QStringLiteral("CAST(? AS JSONB)"); }
};

} // namespace gurnbox
