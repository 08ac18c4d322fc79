#include "styling/quota/CreditManager.h"

#include <QDateTime>
#include <QDeadlineTimer>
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
constexpr int spacingSeconds = 60;
// A store that is busy for a moment (another process holds its lock) is
// asked again for this long before a spend is given up as unrecorded.
constexpr double spendRetrySeconds = 30;
constexpr double spendRetryPause = 0.5;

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

// What a user record allows at a server second of the day `today`: the
// credits after the day check, and why an edit may not start now, if so.
struct Allowance {
    qint64 credits = 0;
    std::optional<QuotaBlockReason> refusal;
    QString message;
};

Allowance allowanceOf(const QVariantMap& user, qint64 serverSeconds, const QString& today, int dailyCredits)
{
    Allowance allowance;
    allowance.credits = integerField(user, QStringLiteral("credits"));
    const QVariant lastReset = user.value("lastCreditReset");
    if (lastReset.typeId() != QMetaType::QString || lastReset.toString() != today)
        allowance.credits = dailyCredits;
    if (allowance.credits < 1) {
        allowance.refusal = QuotaBlockReason::dailyLimitReached;
        allowance.message = QStringLiteral("Daily limit reached. Come back tomorrow.");
        return allowance;
    }
    const qint64 elapsed = elapsedSeconds(double(serverSeconds), numberField(user, QStringLiteral("lastApiCall")));
    if (elapsed < spacingSeconds) {
        allowance.refusal = QuotaBlockReason::tooSoon;
        allowance.message = QStringLiteral("Wait %1 seconds before next call.").arg(spacingSeconds - elapsed);
    }
    return allowance;
}

int clampedToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
    db_.fetchUserDocuments(usersCollection, deviceId_, [this, alive, finished](const auto& documents) {
        if (alive.expired())
            return;
        auto done = [finished] {
            if (finished)
                finished();
        };
        if (!documents) {
            logProblem(lcQuota, QStringLiteral("Error: ") + documents.error());
            return done();
        }
        if (!documents->empty()) {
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
        db_.addDocument(usersCollection, record, true, [this, alive, done](const Outcome<void>& written) {
            if (alive.expired())
                return;
            if (!written) {
                logProblem(lcQuota, QStringLiteral("❌ Error creating user: ") + written.error());
            } else {
                preferences_.set(preference::credits, totalAllowedCredits);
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
    db_.fetchUserDocuments(usersCollection, deviceId_, [this, alive, completion](const auto& documents) {
        if (alive.expired())
            return;
        if (!documents || documents->empty())
            return refuse(completion, QuotaBlockReason::userNotFound, QStringLiteral("User not found."));

        const Document user = documents->front();

        const QVariantMap stamp{{"timestamp", FirebaseService::serverTimestamp()}};
        // The write's own error does not matter: only reading the time back
        // decides whether the server time is known.
        db_.setDocument("ServerTime", "now", stamp, false, [=, this](const Outcome<void>&) {
            if (alive.expired())
                return;
            db_.getDocument("ServerTime", "now", [=, this](const auto& timeDocument) {
                if (alive.expired())
                    return;
                const QVariant timestamp =
                    timeDocument && *timeDocument ? (*timeDocument)->fields.value("timestamp") : QVariant();
                if (timestamp.typeId() != QMetaType::QDateTime || !timestamp.toDateTime().isValid())
                    return refuse(completion, QuotaBlockReason::serverTimeUnavailable,
                                  QStringLiteral("Could not verify server time."));

                const qint64 serverSeconds = timestamp.toDateTime().toSecsSinceEpoch();
                const QString today = dayOf(QDateTime::fromSecsSinceEpoch(serverSeconds));
                const Allowance allowance = allowanceOf(user.fields, serverSeconds, today, totalAllowedCredits);
                preferences_.set(preference::credits, allowance.credits);
                if (allowance.refusal)
                    return refuse(completion, *allowance.refusal, allowance.message);

                logLine(lcQuota, QStringLiteral("✅ Call allowed."));
                QuotaResult result;
                result.allowed = true;
                result.documentId = user.id;
                result.credits = clampedToInt(allowance.credits);
                result.serverSeconds = double(serverSeconds);
                result.today = today;
                completion(result);
            });
        });
    });
}

void CreditManager::consumeCredit(const QString& documentId, int credits, const std::optional<QString>& today,
                                  double deviceTime, SpendCompletion finished)
{
    // What the record says when the edit is paid for; shared with the store's
    // thread, which fills it in before the completion is posted.
    struct Spend {
        Allowance allowance;
        bool recordFound = false;
    };
    auto spend = std::make_shared<Spend>();
    const int dailyCredits = totalAllowedCredits;
    // The day the check saw; empty when it gave none.
    const QString checkedDay = today.value_or(QString());

    std::weak_ptr<int> alive = alive_;
    // The check that let this edit start may be stale by now: another edit
    // (another process on this device) may have spent the credit or the
    // spacing meanwhile. Judging the record again and writing it is one step
    // in the store, so every edit that is delivered is paid for.
    auto change = [=](const std::optional<Document>& user, const QDateTime& storeTime) -> std::optional<QVariantMap> {
        *spend = Spend();
        if (!user)
            return std::nullopt;
        spend->recordFound = true;
        const QString day = checkedDay.isEmpty() ? dayOf(storeTime) : checkedDay;
        spend->allowance = allowanceOf(user->fields, storeTime.toSecsSinceEpoch(), day, dailyCredits);
        if (spend->allowance.refusal)
            return std::nullopt;
        QVariantMap fields{{"credits", spend->allowance.credits - 1}, {"lastApiCall", deviceTime}};
        if (!checkedDay.isEmpty())
            fields.insert("lastCreditReset", checkedDay);
        const QString line = QStringLiteral("-=-=-=-=- UPDATE CREDIT -=-=-=-=-");
        logLine(lcQuota, line);
        logLine(lcQuota,
                QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact)));
        logLine(lcQuota, line);
        return fields;
    };
    auto settle = [=, this](const Outcome<bool>& outcome) {
        const bool written = outcome && *outcome;
        QuotaResult result;
        if (spend->recordFound && spend->allowance.refusal) {
            // Nothing was written: the edit is refused after all.
            logLine(lcQuota, spend->allowance.message);
            preferences_.set(preference::credits, spend->allowance.credits);
            result.message = spend->allowance.message;
            result.blockReason = spend->allowance.refusal;
        } else {
            // A store that failed does not hold back the edit: the mirror
            // and the home screen follow the edit the user receives, and the
            // result says what could not be recorded.
            const qint64 left = written ? spend->allowance.credits - 1 : qint64(credits) - 1;
            preferences_.set(preference::credits, left);
            if (!outcome) {
                // The caller says so to the user; here it is an internal line.
                logLine(lcQuota, QStringLiteral("❌ Credit not recorded: ") + outcome.error());
                result.unrecorded = outcome.error();
            } else {
                logLine(lcQuota, QStringLiteral("✅ Credit consumed."));
            }
            result.allowed = true;
            result.documentId = documentId;
            result.credits = clampedToInt(left);
            result.today = today;
        }
        notifications_.post(QStringLiteral("UpdateHome"));
        if (finished)
            finished(result);
    };
    // Tries the spend, again after a pause while the store fails, until the
    // retry time is up. Each try holds the next one.
    auto attempt = std::make_shared<std::function<void(QDeadlineTimer)>>();
    *attempt = [=, this,
                weakAttempt = std::weak_ptr<std::function<void(QDeadlineTimer)>>(attempt)](QDeadlineTimer deadline) {
        db_.runTransaction(
            usersCollection, documentId, change, [=, this, again = weakAttempt.lock()](const Outcome<bool>& outcome) {
                if (alive.expired())
                    return;
                if (!outcome && again && !deadline.hasExpired()) {
                    logLine(lcQuota, QStringLiteral("Quota store busy, trying the spend again: ") + outcome.error());
                    queue_.after(spendRetryPause, std::weak_ptr<void>(alive_),
                                 [again, deadline] { (*again)(deadline); });
                    return;
                }
                settle(outcome);
            });
    };
    queue_.after(1.0, std::weak_ptr<void>(alive_),
                 [attempt] { (*attempt)(QDeadlineTimer(qint64(spendRetrySeconds * 1000))); });
}

} // namespace gurnbox
