#pragma once
#include <QString>
#include <QUrl>

namespace gurnbox {

// Where the image-edit service is and how to sign in to it. Both are
// settings, never code: the key comes from OPENAI_API_KEY, else from the
// preference "OpenAIAPIKey"; the service root from OPENAI_BASE_URL, else the
// public service. Any compatible service will do.
class ImageEditSettings {
public:
    static QString apiKey();
    // The service root with "/v1/images/edits"; a root already ending in
    // "/v1" (as other clients of such services write it) gets only the rest.
    static QUrl endpoint();
    static QUrl endpointFor(const QString& root);
};

} // namespace gurnbox
