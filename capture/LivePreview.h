#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <memory>

#include "effects/gpu/FrameOutput.h"

namespace gurnbox {

// The main-thread end of one live preview: the chain's last frame, as the
// view shows it. Frames are read back once on the processing queue and
// passed over without further copies; while the main thread has not taken
// one, newer ones are dropped rather than queued.
class LivePreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame NOTIFY frameChanged)
public:
    explicit LivePreview(QObject* parent = nullptr);
    ~LivePreview() override;

    // The target to connect at the end of the chain.
    std::shared_ptr<gpu::GpuInput> target() const { return output_; }
    gpu::FrameOutput& output() const { return *output_; }

    QImage frame() const { return frame_; }
    // Forgets the last frame (the view shows nothing until the next).
    void clear();
    // The view's size in pixels; the chain is sized for it (see FrameOutput).
    void setViewPixelSize(QSize size) { output_->setViewPixelSize(size); }

    quint64 framesShown() const { return shown_; }
    quint64 framesDropped() const { return output_->framesDropped(); }

signals:
    void frameChanged();

private:
    std::shared_ptr<gpu::FrameOutput> output_;
    QImage frame_;
    quint64 shown_ = 0;
};

} // namespace gurnbox
