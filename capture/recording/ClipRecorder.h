#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "capture/LivePreview.h"
#include "capture/VideoCamera.h"
#include "capture/recording/ClipFormat.h"
#include "capture/recording/SoundSource.h"
#include "effects/gpu/GpuNode.h"
#include "platform/Outcome.h"

namespace gurnbox {

class ClipEncoder;
struct ClipTapState;

struct ClipRecorderOptions {
    // The clip's file; its extension picks the format (see ClipFormat).
    QString path;
    // The recording stops by itself at this length.
    double maxSeconds = 10;
    // The camera's rate, at which a video's frames are numbered.
    double framesPerSecond = 30;
    // A larger camera frame is recorded scaled down to this longest side, so
    // the encoder keeps up with the camera.
    int maxFrameSide = 1280;
    // The clip's sound (a video's only), from the start to the end of the
    // recording; none: a silent clip.
    std::shared_ptr<SoundSource> sound = nullptr;
};

// Records the live effect's frames into a clip: every frame the effect
// renders from the camera, at the camera's size and rate, goes to an
// encoder on its own thread. The live preview keeps running meanwhile (it
// may drop frames when the screen is busy; the recording waits instead, and
// the camera lets a few frames queue, so a recorded frame is lost only when
// the camera outruns the whole chain: framesDropped() counts those).
// Main thread; finished() comes once the file is in place, or has failed
// and left no file behind.
class ClipRecorder : public QObject {
    Q_OBJECT
public:
    // Starts at the effect's next frame. Fails at once when the path cannot
    // take a clip (extension, folder). `preview`, when given, is the live
    // view on the same effect: it stops sizing the effect for the screen
    // while the recording wants whole frames.
    static Outcome<std::unique_ptr<ClipRecorder>> start(std::shared_ptr<VideoCamera> camera, gpu::GpuFilterPtr effect,
                                                        ClipRecorderOptions options, LivePreview* preview = nullptr);
    // A recording still running is dropped with its file.
    ~ClipRecorder() override;

    // Stops taking frames; the file is finished in the background.
    void stop();
    bool isRecording() const { return recording_; }
    bool isFinished() const { return finished_; }
    const QString& path() const { return options_.path; }

    // The clip's length so far, and the frames handed to the encoder.
    double secondsRecorded() const;
    int framesRecorded() const;
    // Frames in the file so far (an animation keeps at most 15 a second).
    int framesWritten() const;
    // Camera frames lost while recording.
    quint64 framesDropped() const;
    // Whether the clip gets sound: a video, with a source that started.
    bool hasSound() const { return soundStarted_; }
    // The clip's first frame (for a thumbnail); null before it came.
    QImage firstFrame() const;

signals:
    // Once after stop(): the clip is kept (`error` empty) or not.
    void finished(bool ok, const QString& error);

private:
    ClipRecorder(std::shared_ptr<VideoCamera> camera, gpu::GpuFilterPtr effect, ClipRecorderOptions options,
                 LivePreview* preview);
    void detach();

    std::shared_ptr<VideoCamera> camera_;
    gpu::GpuFilterPtr effect_;
    ClipRecorderOptions options_;
    QPointer<LivePreview> preview_;
    std::shared_ptr<ClipTapState> state_;
    std::shared_ptr<gpu::GpuInput> tap_;
    quint64 droppedDuring_ = 0;
    bool recording_ = false;
    bool finished_ = false;
    bool soundStarted_ = false;
};

} // namespace gurnbox
