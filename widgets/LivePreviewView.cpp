/*
 * Shows the latest frame as a single textured image node. The setters store the frame or mode,
 * flag a new frame for upload and call update(). updatePaintNode creates the node once and uploads
 * a texture only when a frame is flagged. It then either crops the source rectangle to fill the
 * view or shrinks the target rectangle to show the whole frame, using the two static helpers.
 */
#include "widgets/LivePreviewView.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace gurnbox {

LivePreviewView::LivePreviewView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setClip(true);
}

void LivePreviewView::setFrame(const QImage& frame)
{
    frame_ = frame;
    frameIsNew_ = true;
    emit frameChanged();
    update();
}

QRectF LivePreviewView::filledSourceRect(QSizeF frame, QSizeF view)
{
    if (frame.isEmpty() || view.isEmpty())
        return QRectF(QPointF(0, 0), frame);
    // The larger ratio makes the frame cover the view. A 1920 x 1080 frame in a 390 x 844 view
    // gives scale about 0.78, showing about 499 x 1080 from x about 710.
    const double scale = std::max(view.width() / frame.width(), view.height() / frame.height());
    const QSizeF shown(view.width() / scale, view.height() / scale);
    return QRectF(QPointF((frame.width() - shown.width()) / 2, (frame.height() - shown.height()) / 2), shown);
}

void LivePreviewView::setWholeFrame(bool whole)
{
    if (wholeFrame_ == whole)
        return;
    wholeFrame_ = whole;
    emit wholeFrameChanged();
    update();
}

QRectF LivePreviewView::fittedRect(QSizeF frame, QSizeF view)
{
    if (frame.isEmpty() || view.isEmpty())
        return QRectF(QPointF(0, 0), view);
    const QSizeF shown = frame.scaled(view, Qt::KeepAspectRatio);
    return QRectF(QPointF((view.width() - shown.width()) / 2, (view.height() - shown.height()) / 2), shown);
}

QSGNode* LivePreviewView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    // With no frame or no size, the node is deleted, taking its owned texture with it.
    if (frame_.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node owns the textures it is given, so deleting the node frees them.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A fresh node has no texture, so the frame is uploaded again even if an earlier node had
        // it.
        frameIsNew_ = true;
    }
    if (frameIsNew_) {
        node->setTexture(window()->createTextureFromImage(frame_));
        frameIsNew_ = false;
    }
    if (wholeFrame_) {
        node->setRect(fittedRect(frame_.size(), size()));
        node->setSourceRect(QRectF(QPointF(0, 0), frame_.size()));
    } else {
        node->setRect(boundingRect());
        node->setSourceRect(filledSourceRect(frame_.size(), size()));
    }
    return node;
}

} // namespace gurnbox
