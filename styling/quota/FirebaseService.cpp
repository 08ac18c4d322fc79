#include "styling/quota/FirebaseService.h"

#include <QCoreApplication>
#include <QUrl>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "styling/quota/PostgresDocumentStore.h"
#include "styling/quota/SqliteDocumentStore.h"

namespace gurnbox {
namespace {

// Completions run on the main thread's event loop, after the caller has
// returned; without an application object (a bare tool) they run at once.
void deliver(std::function<void()> step)
{
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(step), Qt::QueuedConnection);
    else
        step();
}

// A store that could not be opened at all answers every call with why.
class UnavailableStore : public DocumentStore {
public:
    explicit UnavailableStore(StoreError error) : error_(std::move(error)) {}
    StoreOutcome<std::vector<Document>> query(const QString&, const QString&, const QVariant&) override
    {
        return {{}, error_};
    }
    StoreOutcome<std::optional<Document>> read(const QString&, const QString&) override { return {{}, error_}; }
    std::optional<StoreError> write(const QString&, const QString&, const QVariantMap&, bool) override
    {
        return error_;
    }
    std::optional<StoreError> update(const QString&, const QString&, const QVariantMap&) override { return error_; }
    StoreOutcome<QDateTime> serverTime() override { return {{}, error_}; }
    QString kind() const override { return QStringLiteral("unavailable"); }

private:
    StoreError error_;
};

} // namespace

FirebaseService::FirebaseService(std::shared_ptr<DocumentStore> store) : store_(std::move(store)) {}

FirebaseService& FirebaseService::shared()
{
    static FirebaseService service(openConfiguredStore());
    return service;
}

std::shared_ptr<DocumentStore> FirebaseService::openConfiguredStore(QString* error)
{
    const QString configured = qEnvironmentVariable("GURNBOX_DOCSTORE");
    std::shared_ptr<SqlDocumentStore> store;
    if (configured.isEmpty()) {
        store = std::make_shared<SqliteDocumentStore>(DataFolder::filePath(QStringLiteral("documents.sqlite")));
    } else {
        const QUrl url(configured);
        if (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")) {
            // The URL itself is not repeated: it may carry a password.
            const StoreError problem{QStringLiteral("GURNBOX_DOCSTORE must be a postgresql:// URL")};
            logProblem(lcQuota, QStringLiteral("Document store: ") + problem.message);
            if (error)
                *error = problem.message;
            return std::make_shared<UnavailableStore>(problem);
        }
        store = std::make_shared<PostgresDocumentStore>(url);
    }
    if (store->openError()) {
        logProblem(lcQuota, QStringLiteral("Document store %1 unavailable: %2")
                                .arg(store->kind(), store->openError()->message));
        if (error)
            *error = store->openError()->message;
    }
    return store;
}

QVariant FirebaseService::serverTimestamp()
{
    return QVariant::fromValue(ServerTimestamp{});
}

void FirebaseService::fetchUserDocuments(const QString& collection, const QString& deviceId,
                                         DocumentsCompletion completion)
{
    logLine(lcQuota, QStringLiteral("Device ID: ") + deviceId);
    auto outcome = store_->query(collection, QStringLiteral("deviceId"), deviceId);
    if (!outcome.ok())
        logProblem(lcQuota, QStringLiteral("Error getting documents: ") + outcome.error->message);
    deliver([completion = std::move(completion), outcome = std::move(outcome)] {
        if (outcome.ok())
            completion(outcome.value, std::nullopt);
        else
            completion(std::nullopt, outcome.error);
    });
}

void FirebaseService::addDocument(const QString& collection, const QVariantMap& fields, bool merge,
                                  WriteCompletion completion)
{
    auto error = store_->write(collection, DocumentStore::generateId(), fields, merge);
    deliver([completion = std::move(completion), error] { completion(error); });
}

void FirebaseService::updateDocument(const QString& collection, const QString& documentId, const QVariantMap& fields,
                                     WriteCompletion completion)
{
    auto error = store_->update(collection, documentId, fields);
    deliver([completion = std::move(completion), error] { completion(error); });
}

void FirebaseService::setDocument(const QString& collection, const QString& documentId, const QVariantMap& fields,
                                  bool merge, WriteCompletion completion)
{
    auto error = store_->write(collection, documentId, fields, merge);
    deliver([completion = std::move(completion), error] { completion(error); });
}

void FirebaseService::getDocument(const QString& collection, const QString& documentId,
                                  DocumentCompletion completion)
{
    auto outcome = store_->read(collection, documentId);
    deliver([completion = std::move(completion), outcome = std::move(outcome)] {
        if (outcome.ok())
            completion(outcome.value, std::nullopt);
        else
            completion(std::nullopt, outcome.error);
    });
}

} // namespace gurnbox
