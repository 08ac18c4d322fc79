#pragma once
// Stand-ins for the AI side of the processing screen: a quota that allows
// (or refuses) on the next queue turn, and edits the test answers by hand.
#include <QNetworkReply>
#include <memory>
#include <utility>
#include <vector>

#include "platform/MainQueue.h"
#include "styling/AiEditService.h"
#include "styling/imageedit/ImageEditTask.h"

namespace gurnbox::testing {

// Allows every edit; the real image-edit client does the rest.
class AllowingQuota : public AiEditService {
public:
    explicit AllowingQuota(MainQueue& queue) : queue_(queue)
    {
        quota.allowed = true;
        quota.documentId = QStringLiteral("device-record");
        quota.credits = 7;
        quota.today = QStringLiteral("2026-12-13");
    }
    QuotaResult quota;
    int consumed = 0;

    void checkQuota(std::function<void(const QuotaResult&)> completion) override
    {
        queue_.after(0, nullptr, [completion, result = quota] { completion(result); });
    }
    void consumeCredit(const QString&, int, const std::optional<QString>&, double) override { ++consumed; }

protected:
    MainQueue& queue_;
};

// Also keeps every edit for the test to answer.
class StandInAiEdits : public AllowingQuota {
public:
    using AllowingQuota::AllowingQuota;
    struct Edit {
        EffectImage image;
        QString prompt;
        OpenAIImageEditAPI::EditCompletion completion;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Edit>> edits;
    // Whether the user has set the image-edit key.
    bool keySet = true;

    bool hasImageEditKey() const override { return keySet; }
    std::shared_ptr<ImageEditTask> editImage(const EffectImage& image, const QString& prompt,
                                             OpenAIImageEditAPI::EditCompletion completion) override
    {
        auto edit = std::make_shared<Edit>(Edit{image, prompt, std::move(completion)});
        edits.push_back(edit);
        return std::make_shared<ImageEditTask>([edit] {
            edit->cancelled = true;
            // As the web client does: a cancelled upload ends in its error.
            if (auto done = std::exchange(edit->completion, nullptr))
                done(ServiceError{networkErrorDomain, QNetworkReply::OperationCanceledError,
                                  QStringLiteral("Operation canceled")});
        });
    }
    void answer(size_t index, const EffectImage& picture)
    {
        if (auto done = std::exchange(edits.at(index)->completion, nullptr))
            done(picture);
    }
    void fail(size_t index, const QString& message)
    {
        if (auto done = std::exchange(edits.at(index)->completion, nullptr))
            done(OpenAIImageEditAPI::clientError(message));
    }
};

} // namespace gurnbox::testing
