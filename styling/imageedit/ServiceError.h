#pragma once
#include <QString>

namespace gurnbox {

// An error handed to a service's caller: where it comes from (domain), a
// code within that domain and the text shown to people. Callers match on
// domain and code, never on the text.
struct ServiceError {
    QString domain;
    int code = 0;
    QString localizedDescription;
};

// Domain of transport errors (codes are QNetworkReply::NetworkError values).
inline const QString networkErrorDomain = QStringLiteral("QtNetwork");
// Domain of answers that are not the JSON expected.
inline const QString decodingErrorDomain = QStringLiteral("DecodingError");

} // namespace gurnbox
