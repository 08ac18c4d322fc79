#include "styling/quota/QuotaResult.h"

namespace gurnbox {

std::optional<LimitPopupTexts> limitPopupTexts(int errorCode)
{
    switch (errorCode) {
    case 1:
        return LimitPopupTexts{QStringLiteral("User not found"),
                               QStringLiteral("User not found on firebase. Please re-install the app and try again.")};
    case 2:
        return LimitPopupTexts{
            QStringLiteral("Could not verify server time."),
            QStringLiteral("Could not verify firebase server time. Please try again after sometime.")};
    case 3:
        return LimitPopupTexts{
            QStringLiteral("Too Many Requests"),
            QStringLiteral(
                "You\u2019ve reached your limit of 20 images per day. Please wait for a day and try again.")};
    case 4:
        return LimitPopupTexts{QStringLiteral("Image Limit Reached"),
                               QStringLiteral("You've reached the maximum number of images allowed at this moment. "
                                              "Please try again later")};
    default:
        return std::nullopt;
    }
}

} // namespace gurnbox
