/*
 * Records an effect's output as a clip. start opens a writer, wraps it in a ClipEncoder, and hangs
 * a ClipTap off the effect as an extra target. The tap runs on the processing queue: it reads each
 * rendered frame, stamps it relative to the first, and pushes it to the encoder. At the length
 * limit, or when the encoder refuses a frame, the tap asks the recorder to stop. stop detaches the
 * tap, puts the camera's backlog back to 1, finishes the encoder, and reports through the finished
 * signal.
 */
#include "capture/recording/ClipRecorder.h"

#include <QPointer>
#include <atomic>
#include <mutex>

#include "capture/recording/ClipEncoder.h"
#include "effects/gpu/GpuContext.h"

namespace gurnbox {

// What the recording and its tap on the processing queue share.
struct ClipTapState {
    std::shared_ptr<ClipEncoder> encoder;
    double maxSeconds = 10;
    double frameSeconds = 1.0 / 30;
    std::atomic<bool> accepting{true};
    std::atomic<int> frames{0};
    // This mutex guards firstSeconds, lastSeconds and firstFrame, which the recorder's thread
    // reads while the tap writes them.
    std::mutex timeMutex;
    // This is the camera time of the first accepted frame. Later stamps are taken from it, so the
    // clip starts at 0.
    std::optional<double> firstSeconds;
    // Camera frames lost count from the first recorded frame on: those lost
    // while the camera started were never part of the clip.
    std::weak_ptr<VideoCamera> camera;
    std::atomic<quint64> droppedBefore{0};
    double lastSeconds = 0;
    QImage firstFrame;
    // Asks the recorder, on its own thread, to stop.
    std::function<void()> askToStop;
};

namespace {

// The end of the chain that feeds the encoder: every frame the effect
// renders is read back once and queued, waiting for room when the queue is
// full.
class ClipTap : public gpu::GpuInput {
public:
    explicit ClipTap(std::shared_ptr<ClipTapState> state) : state_(std::move(state)) {}

    void setInputFramebuffer(gpu::FramebufferPtr framebuffer, int index) override
    {
        if (index == 0)
            input_ = std::move(framebuffer);
    }
    void setInputRotation(gpu::Rotation, int) override {}
    void newFrameReady(gpu::FrameTime time, int index) override
    {
        if (index != 0 || !input_)
            return;
        // The framebuffer is taken out each time, so a rendered frame is read at most once even if
        // newFrameReady fires again without a new input.
        const gpu::FramebufferPtr frame = std::move(input_);
        if (!state_->accepting)
            return;
        double seconds = 0;
        {
            std::lock_guard lock(state_->timeMutex);
            if (!state_->firstSeconds) {
                state_->firstSeconds = time.seconds;
                if (auto camera = state_->camera.lock())
                    state_->droppedBefore = camera->framesDropped();
            }
            seconds =
                time.indefinite ? state_->lastSeconds + state_->frameSeconds : time.seconds - *state_->firstSeconds;
            // Half a frame's slack: 2 s at 30 frames a second are 60 frames.
            if (seconds > state_->maxSeconds - state_->frameSeconds / 2) {
                state_->accepting = false;
                state_->askToStop();
                return;
            }
            state_->lastSeconds = seconds;
        }
        QImage pixels = frame->read();
        // firstFrame is set under the lock because firstFrame() copies it on the recorder's
        // thread.
        if (state_->frames == 0) {
            std::lock_guard lock(state_->timeMutex);
            state_->firstFrame = pixels;
        }
        // push can block the processing queue while the encoder's queue is full. False means the
        // writer failed or the clip is finishing, so the tap stops for good.
        if (!state_->encoder->push(std::move(pixels), seconds)) {
            state_->accepting = false;
            state_->askToStop();
            return;
        }
        ++state_->frames;
    }

private:
    std::shared_ptr<ClipTapState> state_;
    gpu::FramebufferPtr input_;
};

} // namespace

Outcome<std::unique_ptr<ClipRecorder>> ClipRecorder::start(std::shared_ptr<VideoCamera> camera,
                                                           gpu::GpuFilterPtr effect, ClipRecorderOptions options,
                                                           LivePreview* preview)
{
    if (!effect)
        return Failure(QStringLiteral("no effect to record"));
    if (!(options.maxSeconds > 0))
        return Failure(QStringLiteral("a clip needs a length"));
    const std::optional<ClipFormat> format = clipFormatForPath(options.path);
    // Sound goes only into a clip whose extension is known and is not an animation.
    const bool withSound = options.sound && format && !isAnimation(*format);
    ClipSettings settings{ClipFormat::Mp4, options.framesPerSecond, std::nullopt};
    if (withSound)
        settings.sound = options.sound->format();
    Outcome<std::unique_ptr<ClipWriter>> writer = openClipWriter(options.path, settings);
    if (!writer)
        return writer.failure();
    std::unique_ptr<ClipRecorder> recorder(new ClipRecorder(std::move(camera), std::move(effect), options, preview));
    recorder->state_->encoder = std::make_shared<ClipEncoder>(std::move(writer).value());
    if (withSound) {
        // The source may deliver on its own thread; the encoder outlives it
        // only through this weak hold.
        std::weak_ptr<ClipEncoder> encoder = recorder->state_->encoder;
        recorder->soundStarted_ = options.sound->start([encoder](QByteArray samples) {
            if (auto alive = encoder.lock())
                alive->pushSound(std::move(samples));
        });
    }
    QPointer<ClipRecorder> self(recorder.get());
    // The tap calls this from the processing queue. The queued invocation runs stop on the
    // recorder's thread, and the QPointer makes it a no-op once the recorder is gone.
    recorder->state_->askToStop = [self] {
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self)
                    self->stop();
            },
            Qt::QueuedConnection);
    };

    if (recorder->camera_) {
        // A few frames may wait while the encoder catches up: about a third of a second.
        recorder->camera_->setFrameBacklog(int(options.framesPerSecond / 3));
        recorder->state_->camera = recorder->camera_;
        recorder->state_->droppedBefore = recorder->camera_->framesDropped();
    }
    if (recorder->preview_)
        recorder->preview_->output().sizeChain({}, {});
    gpu::GpuFilterPtr target = recorder->effect_;
    std::shared_ptr<VideoCamera> source = recorder->camera_;
    const int maxSide = options.maxFrameSide;
    // This runs synchronously, so the effect's size is set before the tap is attached and before
    // any recorded frame reaches it.
    gpu::GpuContext::shared().runSync([&] {
        // Whole frames at the camera's size (at most the longest side), not
        // the screen's part of them.
        const gpu::FramebufferPtr frame = source ? source->outputFramebuffer() : nullptr;
        const QSize size = frame ? frame->size() : QSize();
        const bool tooLarge = maxSide > 0 && std::max(size.width(), size.height()) > maxSide;
        // A 4032×3024 frame with a limit of 1920 is processed at 1920×1440.
        target->forceProcessingAtSize(tooLarge ? size.scaled(maxSide, maxSide, Qt::KeepAspectRatio) : QSize());
        target->setOutputWindow(QRect());
    });
    recorder->effect_->addTarget(recorder->tap_);
    recorder->recording_ = true;
    return recorder;
}

ClipRecorder::ClipRecorder(std::shared_ptr<VideoCamera> camera, gpu::GpuFilterPtr effect, ClipRecorderOptions options,
                           LivePreview* preview)
    : camera_(std::move(camera)), effect_(std::move(effect)), options_(std::move(options)), preview_(preview),
      state_(std::make_shared<ClipTapState>())
{
    state_->maxSeconds = options_.maxSeconds;
    state_->frameSeconds = 1.0 / (options_.framesPerSecond > 0 ? options_.framesPerSecond : 30);
    tap_ = std::make_shared<ClipTap>(state_);
}

ClipRecorder::~ClipRecorder()
{
    // Only a recording that was never stopped: stop already detached the tap and asked the encoder
    // to finish.
    if (recording_) {
        detach();
        // Dropped unfinished: the encoder leaves no file.
        state_->encoder.reset();
    }
}

void ClipRecorder::detach()
{
    // accepting goes false first, so the tap refuses frames from here on.
    state_->accepting = false;
    recording_ = false;
    if (soundStarted_)
        options_.sound->stop();
    effect_->removeTarget(tap_);
    if (camera_) {
        // Drops are counted only once a frame was recorded, against the base the tap set at that
        // frame.
        droppedDuring_ = state_->frames > 0 ? camera_->framesDropped() - state_->droppedBefore : 0;
        camera_->setFrameBacklog(1);
    }
    if (preview_ && camera_)
        preview_->output().sizeChain(camera_, effect_);
}

void ClipRecorder::stop()
{
    if (!recording_)
        return;
    detach();
    double end = 0;
    {
        std::lock_guard lock(state_->timeMutex);
        // The end is one frame past the last stamp: a last frame at 1.9667 s at 30 fps gives 2.0.
        end = state_->lastSeconds + state_->frameSeconds;
    }
    QPointer<ClipRecorder> self(this);
    // The handler runs on the encoder's thread. It copies the outcome into plain values and posts
    // them to the recorder's thread, and the QPointer drops them if the recorder is gone.
    state_->encoder->finish(end, [self](Outcome<void> result) {
        const bool ok = result.ok();
        const QString error = result.error();
        QMetaObject::invokeMethod(
            self.data(),
            [self, ok, error] {
                if (!self)
                    return;
                self->finished_ = true;
                emit self->finished(ok, error);
            },
            Qt::QueuedConnection);
    });
}

double ClipRecorder::secondsRecorded() const
{
    if (state_->frames == 0)
        return 0;
    std::lock_guard lock(state_->timeMutex);
    return state_->lastSeconds + state_->frameSeconds;
}

int ClipRecorder::framesRecorded() const
{
    return state_->frames;
}

int ClipRecorder::framesWritten() const
{
    return state_->encoder ? state_->encoder->framesWritten() : 0;
}

QImage ClipRecorder::firstFrame() const
{
    std::lock_guard lock(state_->timeMutex);
    return state_->firstFrame;
}

quint64 ClipRecorder::framesDropped() const
{
    // While recording the count is live; after detach it is the figure frozen there.
    if (recording_ && camera_)
        return state_->frames > 0 ? camera_->framesDropped() - state_->droppedBefore : 0;
    return droppedDuring_;
}

} // namespace gurnbox
