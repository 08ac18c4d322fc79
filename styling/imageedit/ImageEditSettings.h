#pragma once
#include <QString>
#include <QUrl>

#include "platform/Outcome.h"

namespace gurnbox {

// Where the image-edit service is and how to sign in to it. Both are
// settings, never code: the key comes from OPENAI_API_KEY, else from the
// preference "OpenAIAPIKey"; the service root from OPENAI_BASE_URL, else the
// public service. Any compatible service will do.
class ImageEditSettings {
public:
    static QString apiKey();
    // The key, or why there is none to use: "no image-edit key: set
    // OPENAI_API_KEY", or, for a key a request could not carry as it is
    // (a line break inside it would start a header of its own), "the
    // image-edit key holds a line break" or "... a control character".
    static Outcome<QString> usableApiKey();
    // Why `key` cannot go into a request, if it cannot.
    static Outcome<void> checkApiKey(const QString& key);
    // The service root with "/v1/images/edits"; a root already ending in
    // "/v1" (as other clients of such services write it) gets only the rest.
    static QUrl endpoint();
    static QUrl endpointFor(const QString& root);
};

} // namespace gurnbox
