#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "styling/quota/QuotaResult.h"

namespace gurnbox {

class FirebaseService;
class MainQueue;
class NotificationCenter;
class PreferencesStore;

// Keeps the daily allowance of AI edits in the device's user record: 20 a
// day by the server's calendar, at least 60 seconds apart. The app uses the
// shared instance; tests and tools build one over their own pieces.
class CreditManager {
public:
    using QuotaCompletion = std::function<void(const QuotaResult&)>;

    CreditManager(FirebaseService& db, PreferencesStore& preferences, QString deviceId, MainQueue& queue,
                  NotificationCenter& notifications);
    ~CreditManager();

    static CreditManager& shared();

    const int totalAllowedCredits = 20;

    // Creates the device's record when the store has none. `finished` (for
    // tools and tests) runs once the outcome has been logged.
    void ensureUserRecord(std::function<void()> finished = {});
    // Decides whether an edit may start now; the completion runs once, on
    // the main thread, after this call has returned.
    void checkQuota(QuotaCompletion completion);
    // Records one finished edit a second later. The record is judged again
    // and written in one step of the store, so edits running at once (in
    // several processes) each pay, and the allowance and the spacing hold:
    // an edit whose credit or spacing another one took meanwhile is refused
    // then and nothing is written. `finished` runs after the record, the
    // "Credits" preference and "UpdateHome" have been dealt with, with an
    // allowed result when the edit may be delivered, else the refusal.
    using SpendCompletion = std::function<void(const QuotaResult&)>;
    void consumeCredit(const QString& documentId, int credits, const std::optional<QString>& today, double deviceTime,
                       SpendCompletion finished = {});

    const QString& deviceId() const { return deviceId_; }

private:
    void refuse(const QuotaCompletion& completion, QuotaBlockReason reason, const QString& message);

    FirebaseService& db_;
    PreferencesStore& preferences_;
    QString deviceId_;
    MainQueue& queue_;
    NotificationCenter& notifications_;
    // Pending steps hold this weakly, so a manager that is gone is not called.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace gurnbox
