#pragma once
#include <QImage>
#include <QQuickItem>

namespace gurnbox {

// A live preview: the last frame that left a live effect chain, filling the
// view with its proportions kept and the overflow cut off (the crop is done
// by the texture's source rectangle, so nothing is drawn outside the view).
// Each new frame is uploaded once, on the render thread.
class LivePreviewView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame WRITE setFrame NOTIFY frameChanged)
public:
    explicit LivePreviewView(QQuickItem* parent = nullptr);

    QImage frame() const { return frame_; }
    void setFrame(const QImage& frame);

    // The part of a frame that aspect fill shows in a view.
    static QRectF filledSourceRect(QSizeF frame, QSizeF view);

signals:
    void frameChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage frame_;
    bool frameIsNew_ = false;
};

} // namespace gurnbox
