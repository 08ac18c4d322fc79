// The booth's Burst and Clip: four stills half a second apart on a 2 × 2
// sheet, and a clip of the live effect (press to start, press again or wait
// ten seconds to stop) with a red time counter, both kept in the library's
// "Booth" group.
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/AppDelegate.h"
#include "app/screens/AlertVC.h"
#include "app/screens/HomeVC.h"
#include "capture/CameraBackend.h"
#include "capture/LiveFaceFollowing.h"
#include "capture/StillCamera.h"
#include "capture/recording/BurstCapture.h"
#include "capture/recording/BurstSheet.h"
#include "capture/recording/ClipRecorder.h"
#include "library/BoothMediaSave.h"
#include "library/SavedPhotoStore.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace gurnbox {

void HomeVC::setShutterKind(int kind)
{
    // Ignores kinds outside Photo..Clip, a kind equal to the current one, and any change while a
    // clip is recording or a burst is running.
    if (kind < int(ShutterKind::Photo) || kind > int(ShutterKind::Clip) || isRecording() || burst_ ||
        shutterKind_ == ShutterKind(kind))
        return;
    shutterKind_ = ShutterKind(kind);
    emit shutterKindChanged();
}

bool HomeVC::isRecording() const
{
    return recorder_ && recorder_->isRecording();
}

double HomeVC::recordingSeconds() const
{
    return recorder_ ? recorder_->secondsRecorded() : 0;
}

int HomeVC::burstPicturesTaken() const
{
    return burst_ ? burst_->picturesTaken() : 0;
}

void HomeVC::takeBurstNow()
{
    if (burst_)
        return;
    // Only the first effect is left selected for the taken view.
    for (size_t i = 0; i < arrEffect().size(); ++i)
        arrEffect()[i].isSelected = i == 0;
    switchMode(BoothMode::Taken);
    // The stills are drawn where the screen drew the face.
    const std::vector<faces::FittedValues> fitted = boothFaceFollowing().fittedNow(liveEffect_.get());
    liveEffect_.reset(); // the stills take the camera's only target
    followFacesLive();
    const QString name = selectedDistortionFilter.value_or(CNormalEffect);
    burst_ = new BurstCapture(stillCamera, name, this, fitted);
    // Each still taken re-emits recordingChanged, so the burst counter updates.
    connect(burst_, &BurstCapture::pictureTaken, this, &HomeVC::recordingChanged);
    // A weak pointer makes the callback do nothing if the screen is gone before the burst ends.
    QPointer<HomeVC> self(this);
    burst_->start([self, name](std::optional<std::vector<EffectImage>> pictures, const QString& error) {
        if (!self)
            return;
        // burst_ is cleared before the sheet is composed. From then on burstPicturesTaken reads 0
        // and another burst may start.
        self->burst_->deleteLater();
        self->burst_ = nullptr;
        emit self->recordingChanged();
        const Outcome<EffectImage> sheet =
            pictures ? composeBurstSheet(*pictures) : Outcome<EffectImage>(Failure(error));
        if (!sheet) {
            logProblem(lcApp, QStringLiteral("Booth: the burst failed: ") + sheet.error());
            emit self->burstFinished(false);
            return;
        }
        self->filterImage = *sheet;
        self->showFinalImage(*sheet);
        self->visibility_.imgFinal = true;
        emit self->visibilityChanged();
        // The sheet is kept like a picture; the four stills beside it.
        SavedPhotoStore& library = self->app().library();
        // A failure to keep the sheet is only logged. The stills are saved anyway and
        // burstFinished still reports true.
        if (const Outcome<PhotoModel> kept = keepBoothBurst(library, *sheet, name); !kept)
            logProblem(lcApp, QStringLiteral("Booth: the burst could not be kept: ") + kept.error());
        // pictures is known to be present here, since a missing list returned above as a failure.
        // The stills are named after the effect, for example "X_1" through "X_4".
        for (size_t i = 0; i < pictures->size(); ++i)
            library.files().saveImageFile((*pictures)[i], QStringLiteral("%1_%2").arg(name).arg(i + 1));
        emit self->burstFinished(true);
    });
}

void HomeVC::startClip()
{
    // Needs a live effect, and allows only one recorder at a time.
    if (!liveEffect_ || recorder_)
        return;
    // Recorded beside the library, then kept in it.
    const QString folder = QDir(app().library().files().documentsPath()).filePath(QStringLiteral(".recording"));
    QDir().mkpath(folder);
    // The file name comes from clock(), in a ".recording" folder under the documents path. The
    // file is removed once the clip has been kept or has failed.
    const QString path = QDir(folder).filePath(QStringLiteral("clip-%1.mp4").arg(clock()));
    ClipRecorderOptions recording{path, boothClipSeconds};
    // The microphone is opened only when the camera backend records sound.
    if (CameraBackend::shared().recordsSound())
        recording.sound = openDefaultMicrophone();
    Outcome<std::unique_ptr<ClipRecorder>> started =
        ClipRecorder::start(stillCamera, liveEffect_, recording, livePreview_);
    if (!started) {
        logProblem(lcApp, QStringLiteral("Booth: cannot record: ") + started.error());
        // A recorder that cannot start is reported through clipFinished at once, and no recorder
        // is stored.
        emit clipFinished(false, started.error());
        return;
    }
    recorder_ = std::move(started).value();
    connect(recorder_.get(), &ClipRecorder::finished, this, &HomeVC::keepFinishedClip);
    // The 0.1 s ticker is tied to the recorder as its context, so it stops when the recorder
    // object is deleted.
    app().queue().every(0.1, recorder_.get(), [this] { emit recordingChanged(); });
    emit recordingChanged();
}

void HomeVC::stopRecording()
{
    // Stopping leads to ClipRecorder::finished and so to keepFinishedClip, which releases the
    // recorder.
    if (recorder_)
        recorder_->stop();
    emit recordingChanged();
}

void HomeVC::keepFinishedClip(bool ok, const QString& error)
{
    // recorder_ is moved out before the emit, so listeners already see isRecording false. A second
    // finished signal finds it null and returns.
    std::unique_ptr<ClipRecorder> recorder = std::move(recorder_);
    emit recordingChanged();
    if (!recorder)
        return;
    if (const quint64 dropped = recorder->framesDropped())
        logProblem(lcApp, QStringLiteral("Booth: %1 recorded frames were dropped").arg(dropped));
    QString problem = error;
    // The clip is kept only when recording succeeded. Its first frame goes along as the picture,
    // named after the selected distortion or CNormalEffect.
    if (ok) {
        const Outcome<PhotoModel> kept =
            keepBoothClip(app().library(), recorder->path(), EffectImage(recorder->firstFrame()),
                          selectedDistortionFilter.value_or(CNormalEffect));
        if (!kept)
            problem = kept.error();
    }
    QFile::remove(recorder->path());
    // This runs inside the recorder's own signal: it goes once that is over.
    recorder.release()->deleteLater();
    if (!problem.isEmpty())
        logProblem(lcApp, QStringLiteral("Booth: the clip was not kept: ") + problem);
    // Success means no recorder error and no error from keeping the clip.
    emit clipFinished(problem.isEmpty(), problem);
}

} // namespace gurnbox
