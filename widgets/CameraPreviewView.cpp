/*
 * Paints the latest frame so it covers the item, centred and, when mirrored, flipped left to
 * right; each setter asks for a repaint.
 */
#include "widgets/CameraPreviewView.h"

#include <QPainter>

namespace gurnbox {

CameraPreviewView::CameraPreviewView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setFillColor(Qt::black);
}

void CameraPreviewView::setFrame(const QImage& frame)
{
    frame_ = frame;
    emit frameChanged();
    update();
}

void CameraPreviewView::setMirrored(bool mirrored)
{
    if (mirrored_ == mirrored)
        return;
    mirrored_ = mirrored;
    emit mirroredChanged();
    update();
}

void CameraPreviewView::paint(QPainter* painter)
{
    if (frame_.isNull() || width() <= 0 || height() <= 0)
        return;
    // The larger ratio covers both sides: a 640 x 480 frame in a 300 x 300 view scales by 0.625 to
    // 400 x 300 and is placed at x = -50.
    const double scale = std::max(width() / frame_.width(), height() / frame_.height());
    const QSizeF shown(frame_.width() * scale, frame_.height() * scale);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(), shown.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (mirrored_) {
        // Maps x to width - x, so the centred target stays centred after the flip.
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    painter->drawImage(target, frame_);
    painter->restore();
}

} // namespace gurnbox
