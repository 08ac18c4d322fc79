#pragma once
#include "styling/quota/SqlDocumentStore.h"

namespace gurnbox {

// The embedded store: one SQLite file (by default "documents.sqlite" in the
// data folder). Its clock is the machine's.
class SqliteDocumentStore : public SqlDocumentStore {
public:
    explicit SqliteDocumentStore(const QString& filePath);

    StoreOutcome<std::vector<Document>> query(const QString& collection, const QString& field,
                                              const QVariant& value) override;
    std::optional<StoreError> write(const QString& collection, const QString& id, const QVariantMap& fields,
                                    bool merge) override;
    std::optional<StoreError> update(const QString& collection, const QString& id, const QVariantMap& fields) override;
    QString kind() const override { return QStringLiteral("SQLite"); }

protected:
    QString serverTimeSql() const override;
    // Takes the database's write lock at once, so two processes checking
    // and spending cannot both read before either writes.
    std::optional<StoreError> beginExclusive() override;

private:
    // Reads, merges and writes inside one immediate transaction, so that a
    // second process cannot slip in between. With mustExist an absent
    // document is an error instead of being created.
    std::optional<StoreError> mergeInto(const QString& collection, const QString& id, const QVariantMap& fields,
                                        bool mustExist);
    std::optional<StoreError> replace(const QString& collection, const QString& id, const QString& json);
};

} // namespace gurnbox
