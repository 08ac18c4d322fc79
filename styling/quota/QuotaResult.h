#pragma once
#include <QString>
#include <optional>

namespace gurnbox {

// Why an AI edit was refused. The numbers are the pop-up's error codes.
enum class QuotaBlockReason : int {
    userNotFound = 1,
    serverTimeUnavailable = 2,
    dailyLimitReached = 3,
    tooSoon = 4,
};

// The outcome of a quota check.
struct QuotaResult {
    bool allowed = false;
    // Console explanation of a refusal.
    std::optional<QString> message;
    // Present when allowed.
    std::optional<QString> documentId;
    std::optional<int> credits;
    std::optional<double> serverSeconds;
    std::optional<QString> today;
    // Present when refused.
    std::optional<QuotaBlockReason> blockReason;
    // After a spend that was allowed but that the store could not record:
    // why (the edit is delivered all the same).
    std::optional<QString> unrecorded;
};

// Title and description the quota pop-up shows for an error code; none for
// a code it has no texts for.
struct LimitPopupTexts {
    QString title;
    QString description;
};
std::optional<LimitPopupTexts> limitPopupTexts(int errorCode);

} // namespace gurnbox
