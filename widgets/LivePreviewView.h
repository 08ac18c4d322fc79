#pragma once
#include <QImage>
#include <QQuickItem>

namespace gurnbox {

// A live preview: the last frame that left a live effect chain, filling the
// view with its proportions kept and the overflow cut off (the crop is done
// by the texture's source rectangle, so nothing is drawn outside the view);
// or, with `wholeFrame`, the whole frame in the largest area of its shape
// that fits the view (a landscape desktop window). Each new frame is
// uploaded once, on the render thread.
class LivePreviewView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(bool wholeFrame READ wholeFrame WRITE setWholeFrame NOTIFY wholeFrameChanged)
public:
    explicit LivePreviewView(QQuickItem* parent = nullptr);

    QImage frame() const { return frame_; }
    void setFrame(const QImage& frame);
    bool wholeFrame() const { return wholeFrame_; }
    void setWholeFrame(bool whole);

    // The part of a frame that aspect fill shows in a view.
    static QRectF filledSourceRect(QSizeF frame, QSizeF view);
    // The largest area of the frame's shape that fits a view, centred.
    static QRectF fittedRect(QSizeF frame, QSizeF view);

signals:
    void frameChanged();
    void wholeFrameChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage frame_;
    bool frameIsNew_ = false;
    bool wholeFrame_ = false;
};

} // namespace gurnbox
