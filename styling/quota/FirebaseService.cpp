#include "styling/quota/FirebaseService.h"

#include <QCoreApplication>
#include <QSqlDatabase>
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
    explicit UnavailableStore(Failure failure) : failure_(std::move(failure)) {}
    Outcome<std::vector<Document>> query(const QString&, const QString&, const QVariant&) override { return failure_; }
    Outcome<std::optional<Document>> read(const QString&, const QString&) override { return failure_; }
    Outcome<void> write(const QString&, const QString&, const QVariantMap&, bool) override { return failure_; }
    Outcome<void> update(const QString&, const QString&, const QVariantMap&) override { return failure_; }
    Outcome<QDateTime> serverTime() override { return failure_; }
    Outcome<bool> updateAtomically(const QString&, const QString&, const Change&) override { return failure_; }
    QString kind() const override { return QStringLiteral("unavailable"); }

private:
    Failure failure_;
};

} // namespace

FirebaseService::FirebaseService(StoreOpener openStore) : openStore_(std::move(openStore))
{
    if (!QCoreApplication::instance())
        return;
    thread_.setObjectName(QStringLiteral("gurnbox-docstore"));
    context_ = new QObject;
    context_->moveToThread(&thread_);
    // The store closes its connection on the thread that opened it.
    QObject::connect(
        &thread_, &QThread::finished, context_, [this] { store_.reset(); }, Qt::DirectConnection);
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater, Qt::DirectConnection);
    thread_.start();
}

FirebaseService::~FirebaseService()
{
    if (thread_.isRunning()) {
        thread_.quit();
        thread_.wait();
    }
}

FirebaseService& FirebaseService::shared()
{
    static const std::unique_ptr<FirebaseService> service = [] {
        // Qt's registry of database connections is made first, so that it
        // is destroyed after the service has closed its connection at exit.
        QSqlDatabase::connectionNames();
        return std::make_unique<FirebaseService>([] { return openConfiguredStore(); });
    }();
    return *service;
}

void FirebaseService::withStore(std::function<void(DocumentStore&)> work)
{
    auto run = [this, work = std::move(work)] {
        if (!store_)
            store_ = openStore_();
        work(*store_);
    };
    if (context_)
        QMetaObject::invokeMethod(context_, std::move(run), Qt::QueuedConnection);
    else
        run();
}

std::shared_ptr<DocumentStore> FirebaseService::openConfiguredStore()
{
    const QString configured = qEnvironmentVariable("GURNBOX_DOCSTORE");
    std::shared_ptr<SqlDocumentStore> store;
    if (configured.isEmpty()) {
        store = std::make_shared<SqliteDocumentStore>(DataFolder::filePath(QStringLiteral("documents.sqlite")));
    } else {
        const QUrl url(configured);
        if (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")) {
            // The URL itself is not repeated: it may carry a password.
            const Failure problem(QStringLiteral("GURNBOX_DOCSTORE must be a postgresql:// URL"));
            logProblem(lcQuota, QStringLiteral("Document store: ") + problem.message);
            return std::make_shared<UnavailableStore>(problem);
        }
        store = std::make_shared<PostgresDocumentStore>(url);
    }
    if (!store->opened())
        logProblem(lcQuota,
                   QStringLiteral("Document store %1 unavailable: %2").arg(store->kind(), store->opened().error()));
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
    withStore([=](DocumentStore& store) {
        auto outcome = store.query(collection, QStringLiteral("deviceId"), deviceId);
        if (!outcome)
            logProblem(lcQuota, QStringLiteral("Error getting documents: ") + outcome.error());
        deliver([completion, outcome = std::move(outcome)] { completion(outcome); });
    });
}

void FirebaseService::addDocument(const QString& collection, const QVariantMap& fields, bool merge,
                                  WriteCompletion completion)
{
    withStore([=](DocumentStore& store) {
        auto written = store.write(collection, DocumentStore::generateId(), fields, merge);
        deliver([completion, written] { completion(written); });
    });
}

void FirebaseService::updateDocument(const QString& collection, const QString& documentId, const QVariantMap& fields,
                                     WriteCompletion completion)
{
    withStore([=](DocumentStore& store) {
        auto written = store.update(collection, documentId, fields);
        deliver([completion, written] { completion(written); });
    });
}

void FirebaseService::setDocument(const QString& collection, const QString& documentId, const QVariantMap& fields,
                                  bool merge, WriteCompletion completion)
{
    withStore([=](DocumentStore& store) {
        auto written = store.write(collection, documentId, fields, merge);
        deliver([completion, written] { completion(written); });
    });
}

void FirebaseService::getDocument(const QString& collection, const QString& documentId, DocumentCompletion completion)
{
    withStore([=](DocumentStore& store) {
        auto outcome = store.read(collection, documentId);
        deliver([completion, outcome = std::move(outcome)] { completion(outcome); });
    });
}

void FirebaseService::runTransaction(const QString& collection, const QString& documentId, DocumentStore::Change change,
                                     TransactionCompletion completion)
{
    withStore([=](DocumentStore& store) {
        auto outcome = store.updateAtomically(collection, documentId, change);
        deliver([completion, outcome] { completion(outcome); });
    });
}

} // namespace gurnbox
