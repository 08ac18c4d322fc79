#pragma once
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "styling/quota/Document.h"

namespace gurnbox {

// The document database behind the quota: collections of documents with
// typed fields. Calls are synchronous and must stay on the thread that made
// the store (database connections are per thread); FirebaseService turns
// them into main-thread completions.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    // Documents of `collection` whose field equals value, oldest first.
    virtual StoreOutcome<std::vector<Document>> query(const QString& collection, const QString& field,
                                                      const QVariant& value) = 0;
    // The document, or none when it does not exist.
    virtual StoreOutcome<std::optional<Document>> read(const QString& collection, const QString& id) = 0;
    // Writes the document, creating it when absent. Without merge the
    // fields replace the whole document; with merge they replace only the
    // fields named. ServerTimestamp values become the store's current time.
    virtual std::optional<StoreError> write(const QString& collection, const QString& id,
                                            const QVariantMap& fields, bool merge) = 0;
    // Replaces the named fields of an existing document; an error when the
    // document does not exist.
    virtual std::optional<StoreError> update(const QString& collection, const QString& id,
                                             const QVariantMap& fields) = 0;
    // The store's own clock (the database server's, for a shared store).
    virtual StoreOutcome<QDateTime> serverTime() = 0;
    // Which backend this is, for log lines ("SQLite", "PostgreSQL").
    virtual QString kind() const = 0;

    // A new random document identifier (20 letters and digits).
    static QString generateId();
};

} // namespace gurnbox
