/*
 * Implements the standard service by passing each call to the image-edit settings, the shared
 * credit manager or a fresh web client.
 */
#include "styling/AiEditService.h"

#include "styling/imageedit/ImageEditSettings.h"
#include "styling/quota/CreditManager.h"

namespace gurnbox {

AiEditService& AiEditService::standard()
{
    // There is one instance, built on the first call and kept for the program's life.
    static AiEditService service;
    return service;
}

bool AiEditService::hasImageEditKey() const
{
    // Any non-empty key counts as set; its form is not checked here.
    return !ImageEditSettings::apiKey().isEmpty();
}

void AiEditService::checkQuota(std::function<void(const QuotaResult&)> completion)
{
    CreditManager::shared().checkQuota(std::move(completion));
}

void AiEditService::consumeCredit(const QString& documentId, int credits, const std::optional<QString>& today,
                                  double deviceTime)
{
    CreditManager::shared().consumeCredit(documentId, credits, today, deviceTime);
}

std::shared_ptr<ImageEditTask> AiEditService::editImage(const EffectImage& image, const QString& prompt,
                                                        OpenAIImageEditAPI::EditCompletion completion)
{
    // The client object lives as long as its request needs it.
    return std::make_shared<OpenAIImageEditAPI>()->editImage(image, prompt, std::move(completion));
}

} // namespace gurnbox
