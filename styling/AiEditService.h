#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "styling/imageedit/OpenAIImageEditAPI.h"
#include "styling/quota/QuotaResult.h"

namespace gurnbox {

// The three calls the processing screen makes for one AI style: check the
// daily quota, start the edit, and consume a credit once a picture came
// back. The app uses the shared quota manager and the image-edit web
// client; tests and demos put stand-ins in their place.
class AiEditService {
public:
    virtual ~AiEditService() = default;

    // The app's: CreditManager::shared() and a new OpenAIImageEditAPI per edit.
    static AiEditService& standard();

    // Whether the image-edit service's key is set (the app's: the key of
    // ImageEditSettings). Without one no edit is asked for.
    virtual bool hasImageEditKey() const;
    // Completion on the main thread, after the call has returned.
    virtual void checkQuota(std::function<void(const QuotaResult&)> completion);
    virtual void consumeCredit(const QString& documentId, int credits, const std::optional<QString>& today,
                               double deviceTime);
    // As OpenAIImageEditAPI::editImage: the completion runs once, possibly
    // on another thread.
    virtual std::shared_ptr<ImageEditTask> editImage(const EffectImage& image, const QString& prompt,
                                                     OpenAIImageEditAPI::EditCompletion completion);
};

} // namespace gurnbox
