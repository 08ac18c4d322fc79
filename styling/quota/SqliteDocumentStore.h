#pragma once
#include "styling/quota/SqlDocumentStore.h"

namespace gurnbox {

// The embedded store: one SQLite file (by default "documents.sqlite" in the
// data folder). Its clock is the machine's.
class SqliteDocumentStore : public SqlDocumentStore {
public:
    explicit SqliteDocumentStore(const QString& filePath);

    Outcome<std::vector<Document>> query(const QString& collection, const QString& field,
                                         const QVariant& value) override;
    Outcome<void> write(const QString& collection, const QString& id, const QVariantMap& fields, bool merge) override;
    Outcome<void> update(const QString& collection, const QString& id, const QVariantMap& fields) override;
    QString kind() const override { return QStringLiteral("SQLite"); }

protected:
    QString serverTimeSql() const override;
    // Takes the database's write lock at once, so two processes checking
    // and spending cannot both read before either writes.
    Outcome<void> beginExclusive() override;

private:
    // Reads, merges and writes inside one immediate transaction, so that a
    // second process cannot slip in between. With mustExist an absent
    // document is an error instead of being created.
    Outcome<void> mergeInto(const QString& collection, const QString& id, const QVariantMap& fields, bool mustExist);
    Outcome<void> replace(const QString& collection, const QString& id, const QString& json);
};

} // namespace gurnbox
