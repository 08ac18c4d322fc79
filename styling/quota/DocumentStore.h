#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Outcome.h"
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
    virtual Outcome<std::vector<Document>> query(const QString& collection, const QString& field,
                                                 const QVariant& value) = 0;
    // The document, or none when it does not exist.
    virtual Outcome<std::optional<Document>> read(const QString& collection, const QString& id) = 0;
    // Writes the document, creating it when absent. Without merge the
    // fields replace the whole document; with merge they replace only the
    // fields named. ServerTimestamp values become the store's current time.
    virtual Outcome<void> write(const QString& collection, const QString& id, const QVariantMap& fields,
                                bool merge) = 0;
    // Replaces the named fields of an existing document; an error when the
    // document does not exist.
    virtual Outcome<void> update(const QString& collection, const QString& id, const QVariantMap& fields) = 0;
    // The store's own clock (the database server's, for a shared store).
    virtual Outcome<QDateTime> serverTime() = 0;

    // Decides the changes to a document from its current fields (none when
    // it does not exist) and the store's clock: the fields to replace, or
    // none to leave the document as it is.
    using Change =
        std::function<std::optional<QVariantMap>(const std::optional<Document>& current, const QDateTime& storeTime)>;
    // Reads the document, asks `change` and replaces the fields it returns,
    // as one step: no other writer, in this process or another, comes between
    // the read and the write. The value tells whether anything was written;
    // changes to a document that does not exist are an error.
    virtual Outcome<bool> updateAtomically(const QString& collection, const QString& id, const Change& change) = 0;
    // Which backend this is, for log lines ("SQLite", "PostgreSQL").
    virtual QString kind() const = 0;

    // A new random document identifier (20 letters and digits).
    static QString generateId();
};

} // namespace gurnbox
