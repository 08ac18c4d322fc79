#pragma once
#include <QImage>
#include <QQuickPaintedItem>

namespace gurnbox {

// A camera's live picture, like a capture preview layer with aspect-fill
// gravity: the latest frame fills the view, keeping its proportions, and
// what overflows is cut off. `mirrored` shows it as a mirror would (the
// front camera).
class CameraPreviewView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
public:
    explicit CameraPreviewView(QQuickItem* parent = nullptr);

    QImage frame() const { return frame_; }
    void setFrame(const QImage& frame);
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    void paint(QPainter* painter) override;

signals:
    void frameChanged();
    void mirroredChanged();

private:
    QImage frame_;
    bool mirrored_ = false;
};

} // namespace gurnbox
