/*
 * Blurs the part of the source item behind this view and paints it with a tint inside rounded
 * corners. restartTimer decides whether a MainQueue timer calls refresh, refresh starts an
 * asynchronous reduced-size grab, grabbed scales and crops the result into blurred_, and paint
 * draws blurred_ with the tint on top. The grabbing_ flag makes refresh skip while a grab is
 * pending.
 */
#include "widgets/CustomBlurEffectView.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtMath>

#include "platform/MainQueue.h"
#include "widgets/ImageBlur.h"
#include "widgets/ItemGrab.h"

namespace gurnbox {

namespace {
// The backdrop is grabbed at a quarter of its size: blurring needs no detail
// and this keeps a re-grab cheap on the software renderer.
constexpr double grabFactor = 0.25;
} // namespace

CustomBlurEffectView::CustomBlurEffectView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // refreshInterval is one of the appearance properties, so every look change also rebuilds the
    // timer with the current interval.
    connect(this, &CustomBlurEffectView::appearanceChanged, this, [this] {
        restartTimer();
        update();
    });
    // The timer runs only while the view is visible, so a change in visibility re-decides it.
    connect(this, &QQuickItem::visibleChanged, this, &CustomBlurEffectView::restartTimer);
}

CustomBlurEffectView::~CustomBlurEffectView()
{
    // The timer's callback captures this, so it is cancelled before the item goes.
    if (timer_)
        MainQueue::shared().cancel(timer_);
}

void CustomBlurEffectView::setSource(QQuickItem* source)
{
    if (source_ == source)
        return;
    source_ = source;
    emit sourceChanged();
    restartTimer();
    // Grabs at once instead of waiting a full interval for the first picture.
    refresh();
}

void CustomBlurEffectView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // The timer also needs a window, so entering or leaving a scene re-decides it.
    if (change == ItemSceneChange)
        restartTimer();
}

void CustomBlurEffectView::restartTimer()
{
    if (timer_)
        MainQueue::shared().cancel(timer_);
    timer_ = 0;
    // With a zero interval no timer is made; a grab then happens only on refresh() or a new
    // source.
    if (refreshInterval_ > 0 && isVisible() && window() && source_)
        timer_ = MainQueue::shared().every(refreshInterval_, this, [this] { refresh(); });
}

void CustomBlurEffectView::refresh()
{
    if (grabbing_ || !source_ || !window() || !isVisible() || width() <= 0 || height() <= 0)
        return;
    if (source_->width() <= 0 || source_->height() <= 0)
        return;
    // The view's rectangle in the source's full-size coordinates; grabbed scales it to the grab's
    // pixels.
    const QRectF region = mapRectToItem(source_, boundingRect());
    const double factor = grabFactor;
    // qMax keeps a tiny source from asking for an empty grab; a 1080 x 1920 source is grabbed at
    // 270 x 480.
    const QSize target(qMax(1, qRound(source_->width() * factor)), qMax(1, qRound(source_->height() * factor)));
    grabbing_ = grabItem(source_, target, this, [this, region, factor](const QImage& image) {
        grabbing_ = false;
        grabbed(image, region, factor);
    });
}

void CustomBlurEffectView::grabbed(const QImage& image, const QRectF& region, double factor)
{
    if (image.isNull())
        return;
    // Scale what was grabbed to the requested factor (a high-density window
    // may give more pixels) and cut out the region behind this view.
    const double scale = image.width() / qMax(1.0, source_ ? source_->width() : image.width() / factor);
    // The blur radius in grab pixels plus one, so the blur reads real pixels beyond the region's
    // edges; radius 8 at scale 0.25 pads by 3.
    const int pad = qCeil(blurRadius_ * scale) + 1;
    const QRect cut = QRectF(region.x() * scale, region.y() * scale, region.width() * scale, region.height() * scale)
                          .toAlignedRect()
                          .adjusted(-pad, -pad, pad, pad)
                          .intersected(image.rect());
    if (cut.isEmpty())
        return;
    QImage piece = blurImage(image.copy(cut), blurRadius_ * scale);
    // Keep only the part under the view; the margin fed the blur its edges.
    const QRectF inner((region.x() * scale) - cut.x(), (region.y() * scale) - cut.y(), region.width() * scale,
                       region.height() * scale);
    // inner is measured from the padded cut, so this drops the padding again.
    blurred_ = piece.copy(inner.toAlignedRect());
    update();
    emit refreshed();
}

void CustomBlurEffectView::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(boundingRect(), radius_, radius_);
    painter->setClipPath(clip);
    if (!blurred_.isNull())
        painter->drawImage(boundingRect(), blurred_);
    QColor tint = colorTint_;
    // The drawn alpha is colorTintAlpha times tintStrength, held within 0 to 1; the defaults give
    // 0.7.
    tint.setAlphaF(float(qBound(0.0, colorTintAlpha_ * tintStrength_, 1.0)));
    painter->fillRect(boundingRect(), tint);
}

} // namespace gurnbox
