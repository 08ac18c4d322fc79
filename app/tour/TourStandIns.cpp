#include "app/tour/TourStandIns.h"

#include <QDir>
#include <QFile>

#include "platform/MainQueue.h"
#include "platform/Resources.h"
#include "styling/imageedit/ImageEditTask.h"

namespace gurnbox {

void TourAiEdits::checkQuota(std::function<void(const QuotaResult&)> completion)
{
    // The grant goes through queue_.after with a zero delay rather than a direct call to
    // completion.
    queue_.after(0, nullptr, [completion] {
        QuotaResult allowed;
        allowed.allowed = true;
        allowed.today = QStringLiteral("tour");
        completion(allowed);
    });
}

std::shared_ptr<ImageEditTask> TourAiEdits::editImage(const EffectImage&, const QString&,
                                                      OpenAIImageEditAPI::EditCompletion)
{
    // The completion is dropped and the task's work does nothing, so the edit stays pending for as
    // long as the tour looks at it.
    return std::make_shared<ImageEditTask>([] {});
}

QString tourPicturesFolder(const QString& dataFolder)
{
    const QString folder = QDir(dataFolder).filePath("Photos");
    QDir().mkpath(folder);
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("Face%1.jpg").arg(n);
        // QFile::copy leaves an existing file in place and returns false, so a second call keeps
        // the earlier copies; results are not checked and the folder is returned either way.
        QFile::copy(Resources::path("faces/" + name), QDir(folder).filePath(name));
    }
    return folder;
}

} // namespace gurnbox
