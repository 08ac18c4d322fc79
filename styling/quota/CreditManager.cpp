#include "styling/quota/CreditManager.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "styling/quota/DeviceIdentifier.h"
#include "styling/quota/FirebaseService.h"

namespace gurnbox {
namespace {

const QString usersCollection = QStringLiteral("Users");
const QString creditsKey = QStringLiteral("Credits");
constexpr int spacingSeconds = 60;

qint64 integerField(const QVariantMap& fields, const QString& name)
{
    const QVariant value = fields.value(name);
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    return 0;
}

double numberField(const QVariantMap& fields, const QString& name)
{
    const QVariant value = fields.value(name);
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int ||
        value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        return std::isfinite(number) ? number : 0;
    }
    return 0;
}

// Seconds between the two instants, truncated toward zero and kept within
// range so that an absurd stored time cannot overflow the conversion.
qint64 elapsedSeconds(double serverSeconds, double lastApiCall)
{
    const double elapsed = std::trunc(serverSeconds - lastApiCall);
    constexpr double limit = 1e15;
    return qint64(std::clamp(elapsed, -limit, limit));
}

QString dayOf(const QDateTime& instant)
{
    return instant.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

CreditManager::CreditManager(FirebaseService& db, PreferencesStore& preferences, QString deviceId, MainQueue& queue,
                             NotificationCenter& notifications)
    : db_(db), preferences_(preferences), deviceId_(std::move(deviceId)), queue_(queue), notifications_(notifications)
{
}

CreditManager::~CreditManager() = default;

CreditManager& CreditManager::shared()
{
    static CreditManager manager(FirebaseService::shared(), PreferencesStore::shared(), DeviceIdentifier::current(),
                                 MainQueue::shared(), NotificationCenter::shared());
    return manager;
}

void CreditManager::ensureUserRecord(std::function<void()> finished)
{
    std::weak_ptr<int> alive = alive_;
    db_.fetchUserDocuments(usersCollection, deviceId_, [this, alive, finished](auto documents, auto error) {
        if (alive.expired())
            return;
        auto done = [finished] {
            if (finished)
                finished();
        };
        if (error) {
            logProblem(lcQuota, QStringLiteral("Error: ") + error->message);
            return done();
        }
        if (documents && !documents->empty()) {
            logLine(lcQuota, QStringLiteral("✅ Existing user found"));
            return done();
        }
        logLine(lcQuota, QStringLiteral("NEW USER=="));
        const QVariantMap record{
            {"deviceId", deviceId_},
            {"credits", qint64(totalAllowedCredits)},
            {"lastApiCall", 0.0},
            {"lastCreditReset", dayOf(QDateTime::currentDateTime())},
        };
        db_.addDocument(usersCollection, record, true, [this, alive, done](auto writeError) {
            if (alive.expired())
                return;
            if (writeError) {
                logProblem(lcQuota, QStringLiteral("❌ Error creating user: ") + writeError->message);
            } else {
                preferences_.setInt(creditsKey, totalAllowedCredits);
                logLine(lcQuota, QStringLiteral("✅ User initialized"));
            }
            done();
        });
    });
}

void CreditManager::refuse(const QuotaCompletion& completion, QuotaBlockReason reason, const QString& message)
{
    logLine(lcQuota, message);
    QuotaResult result;
    result.message = message;
    result.blockReason = reason;
    completion(result);
}

void CreditManager::checkQuota(QuotaCompletion completion)
{
    std::weak_ptr<int> alive = alive_;
    db_.fetchUserDocuments(usersCollection, deviceId_, [this, alive, completion](auto documents, auto) {
        if (alive.expired())
            return;
        if (!documents || documents->empty())
            return refuse(completion, QuotaBlockReason::userNotFound, QStringLiteral("User not found."));

        const Document user = documents->front();
        const qint64 storedCredits = integerField(user.fields, QStringLiteral("credits"));
        const double lastApiCall = numberField(user.fields, QStringLiteral("lastApiCall"));

        const QVariantMap stamp{{"timestamp", FirebaseService::serverTimestamp()}};
        // The write's own error does not matter: only reading the time back
        // decides whether the server time is known.
        db_.setDocument("ServerTime", "now", stamp, false, [=, this](auto) {
            if (alive.expired())
                return;
            db_.getDocument("ServerTime", "now", [=, this](auto timeDocument, auto) {
                if (alive.expired())
                    return;
                const QVariant timestamp = timeDocument ? timeDocument->fields.value("timestamp") : QVariant();
                if (timestamp.typeId() != QMetaType::QDateTime || !timestamp.toDateTime().isValid())
                    return refuse(completion, QuotaBlockReason::serverTimeUnavailable,
                                  QStringLiteral("Could not verify server time."));

                const qint64 serverSeconds = timestamp.toDateTime().toSecsSinceEpoch();
                const QString today = dayOf(QDateTime::fromSecsSinceEpoch(serverSeconds));

                qint64 credits = storedCredits;
                const QVariant lastReset = user.fields.value("lastCreditReset");
                if (lastReset.typeId() != QMetaType::QString || lastReset.toString() != today)
                    credits = totalAllowedCredits;
                preferences_.setInt(creditsKey, credits);

                if (credits < 1)
                    return refuse(completion, QuotaBlockReason::dailyLimitReached,
                                  QStringLiteral("Daily limit reached. Come back tomorrow."));

                const qint64 elapsed = elapsedSeconds(double(serverSeconds), lastApiCall);
                if (elapsed < spacingSeconds)
                    return refuse(completion, QuotaBlockReason::tooSoon,
                                  QStringLiteral("Wait %1 seconds before next call.").arg(spacingSeconds - elapsed));

                logLine(lcQuota, QStringLiteral("✅ Call allowed."));
                QuotaResult result;
                result.allowed = true;
                result.documentId = user.id;
                result.credits = int(std::min<qint64>(credits, std::numeric_limits<int>::max()));
                result.serverSeconds = double(serverSeconds);
                result.today = today;
                completion(result);
            });
        });
    });
}

void CreditManager::consumeCredit(const QString& documentId, int credits, const std::optional<QString>& today,
                                  double deviceTime, std::function<void()> finished)
{
    QVariantMap fields{{"credits", qint64(credits) - 1}, {"lastApiCall", deviceTime}};
    if (today)
        fields.insert("lastCreditReset", *today);

    std::weak_ptr<int> alive = alive_;
    queue_.after(1.0, std::weak_ptr<void>(alive_), [this, alive, documentId, credits, fields, finished] {
        const QString line = QStringLiteral("-=-=-=-=- UPDATE CREDIT -=-=-=-=-");
        logLine(lcQuota, line);
        logLine(lcQuota,
                QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact)));
        logLine(lcQuota, line);
        db_.updateDocument(usersCollection, documentId, fields, [this, alive, credits, finished](auto) {
            if (alive.expired())
                return;
            // A failed update is not reported: the mirror and the home
            // screen follow the edit the user has just received.
            notifications_.post(QStringLiteral("UpdateHome"));
            preferences_.setInt(creditsKey, qint64(credits) - 1);
            logLine(lcQuota, QStringLiteral("✅ Credit consumed."));
            if (finished)
                finished();
        });
    });
}

} // namespace gurnbox
