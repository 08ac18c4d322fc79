/*
 * Takes the burst as a chain of single captures. Each shoot() starts one capture through the
 * distortion. Its answer either ends the burst, on a failure or the fourth picture, or schedules
 * the next shoot, timed from start().
 */
#include "capture/recording/BurstCapture.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include "capture/BoothShutter.h"

namespace gurnbox {

BurstCapture::BurstCapture(std::shared_ptr<StillCamera> camera, QString className, QObject* parent,
                           std::vector<faces::FittedValues> fitted)
    : QObject(parent), camera_(std::move(camera)), className_(std::move(className)), fitted_(std::move(fitted))
{
}

void BurstCapture::start(Done done)
{
    done_ = std::move(done);
    pictures_.clear();
    startedMs_ = QDateTime::currentMSecsSinceEpoch();
    shoot();
}

void BurstCapture::shoot()
{
    QPointer<BurstCapture> self(this);
    // The burst may be deleted while a capture is still out. The QPointer turns the answer into a
    // no-op then.
    const auto taken = [self](std::optional<EffectImage> photo) {
        if (!self)
            return;
        if (!photo || photo->isNull()) {
            if (self->done_)
                self->done_(std::nullopt,
                            QStringLiteral("still %1 of the burst gave no picture").arg(self->pictures_.size() + 1));
            return;
        }
        self->pictures_.push_back(std::move(*photo));
        emit self->pictureTaken(int(self->pictures_.size()));
        if (int(self->pictures_.size()) == shots) {
            if (self->done_)
                self->done_(std::move(self->pictures_), QString());
            return;
        }
        // Due times count from the start, not from the last still. At 500 ms spacing the third
        // still is due 1000 ms after start; if the second came in at 1200 ms, the wait clamps to 0
        // and the third is taken at once.
        const qint64 due = self->startedMs_ + qint64(self->pictures_.size()) * spacingMs;
        const qint64 wait = std::max<qint64>(0, due - QDateTime::currentMSecsSinceEpoch());
        QTimer::singleShot(int(wait), self.data(), [self] {
            if (self)
                self->shoot();
        });
    };
    effect_ = captureThroughDistortion(*camera_, className_, taken, false, fitted_);
    if (!effect_ && done_)
        done_(std::nullopt, QStringLiteral("%1 does not run live").arg(className_));
}

} // namespace gurnbox
