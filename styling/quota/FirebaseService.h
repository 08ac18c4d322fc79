#pragma once
#include <QString>
#include <QThread>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "styling/quota/DocumentStore.h"

namespace gurnbox {

// The app's door to the document database holding the per-device user
// records. The store's round trips run on a thread of their own, one after
// the other in call order, so a slow or distant store never freezes the
// window; every completion arrives later on the main thread, never inside
// the call, as the screens expect of a cloud database. Without an
// application object (a bare tool) the calls run on the caller's thread.
class FirebaseService {
public:
    using DocumentsCompletion = std::function<void(const Outcome<std::vector<Document>>& documents)>;
    // The document, or none when it does not exist.
    using DocumentCompletion = std::function<void(const Outcome<std::optional<Document>>& document)>;
    using WriteCompletion = std::function<void(const Outcome<void>& written)>;
    // Whether anything was written.
    using TransactionCompletion = std::function<void(const Outcome<bool>& written)>;
    // Opens the store; called once, on the thread that then uses it (a
    // database connection belongs to the thread that made it).
    using StoreOpener = std::function<std::shared_ptr<DocumentStore>()>;

    explicit FirebaseService(StoreOpener openStore);
    ~FirebaseService();
    FirebaseService(const FirebaseService&) = delete;
    FirebaseService& operator=(const FirebaseService&) = delete;

    // The shared service over the configured store, opened on first use.
    static FirebaseService& shared();
    // The store the environment asks for: PostgreSQL when GURNBOX_DOCSTORE
    // holds a postgresql:// URL, else the SQLite file "documents.sqlite" in
    // the data folder. A URL of another scheme, or a store that does not
    // open, gives a store that fails every call with the reason.
    static std::shared_ptr<DocumentStore> openConfiguredStore();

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
    // Reads a document and writes what `change` decides as one step no
    // other writer can come between (DocumentStore::updateAtomically).
    // `change` runs on the store's thread.
    void runTransaction(const QString& collection, const QString& documentId, DocumentStore::Change change,
                        TransactionCompletion completion);

    // A field value the store replaces with its own clock when it writes.
    static QVariant serverTimestamp();

private:
    // Runs `work` with the store, on the store's thread when there is one.
    void withStore(std::function<void(DocumentStore&)> work);

    StoreOpener openStore_;
    // Made, used and released on the store's thread only.
    std::shared_ptr<DocumentStore> store_;
    QThread thread_;
    QObject* context_ = nullptr;
};

} // namespace gurnbox
