#pragma once
#include <QString>

#include "styling/AiEditService.h"

namespace gurnbox {

class MainQueue;

// The tour's AI side: every edit is allowed and none is ever answered, so
// the processing screen can be shown waiting and the tour never reaches a
// network service.
class TourAiEdits : public AiEditService {
public:
    explicit TourAiEdits(MainQueue& queue) : queue_(queue) {}
    bool hasImageEditKey() const override { return true; }
    void checkQuota(std::function<void(const QuotaResult&)> completion) override;
    void consumeCredit(const QString&, int, const std::optional<QString>&, double) override {}
    std::shared_ptr<ImageEditTask> editImage(const EffectImage& image, const QString& prompt,
                                             OpenAIImageEditAPI::EditCompletion completion) override;

private:
    MainQueue& queue_;
};

// A photo library for the tour below `dataFolder`: the bundled sample faces.
QString tourPicturesFolder(const QString& dataFolder);

} // namespace gurnbox
