#pragma once
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "styling/quota/DocumentStore.h"

namespace gurnbox {

// The app's door to the document database holding the per-device user
// records. Every completion arrives later on the main thread, never inside
// the call, as the screens expect of a cloud database.
class FirebaseService {
public:
    using DocumentsCompletion =
        std::function<void(std::optional<std::vector<Document>> documents, std::optional<StoreError> error)>;
    using DocumentCompletion = std::function<void(std::optional<Document> document, std::optional<StoreError> error)>;
    using WriteCompletion = std::function<void(std::optional<StoreError> error)>;

    explicit FirebaseService(std::shared_ptr<DocumentStore> store);

    // The shared service over the configured store, opened on first use.
    static FirebaseService& shared();
    // The store the environment asks for: PostgreSQL when GURNBOX_DOCSTORE
    // holds a postgresql:// URL, else the SQLite file "documents.sqlite" in
    // the data folder. A URL of another scheme is an error.
    static std::shared_ptr<DocumentStore> openConfiguredStore(QString* error = nullptr);

    // Documents of the collection whose "deviceId" equals deviceId.
    void fetchUserDocuments(const QString& collection, const QString& deviceId, DocumentsCompletion completion);
    // A new document with a generated identifier.
    void addDocument(const QString& collection, const QVariantMap& fields, bool merge, WriteCompletion completion);
    // Replaces only the named fields of an existing document.
    void updateDocument(const QString& collection, const QString& documentId, const QVariantMap& fields,
                        WriteCompletion completion);
    // Writes a document by identifier; without merge it is overwritten whole.
    void setDocument(const QString& collection, const QString& documentId, const QVariantMap& fields, bool merge,
                     WriteCompletion completion);
    void getDocument(const QString& collection, const QString& documentId, DocumentCompletion completion);

    // A field value the store replaces with its own clock when it writes.
    static QVariant serverTimestamp();

    DocumentStore& store() { return *store_; }

private:
    std::shared_ptr<DocumentStore> store_;
};

} // namespace gurnbox
