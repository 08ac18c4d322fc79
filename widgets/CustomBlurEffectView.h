#pragma once
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace gurnbox {

// Blurs what lies behind it and tints it. `source` is the item underneath
// (it must not contain this view); the part of it under this view is grabbed
// at reduced size, blurred on the CPU (works on every scene-graph backend)
// and drawn with the tint on top, clipped to `radius` corners.
class CustomBlurEffectView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double blurRadius MEMBER blurRadius_ NOTIFY appearanceChanged)
    Q_PROPERTY(QColor colorTint MEMBER colorTint_ NOTIFY appearanceChanged)
    Q_PROPERTY(double colorTintAlpha MEMBER colorTintAlpha_ NOTIFY appearanceChanged)
    Q_PROPERTY(double tintStrength MEMBER tintStrength_ NOTIFY appearanceChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY appearanceChanged)
    // Seconds between re-grabs while visible; 0 grabs only on refresh().
    Q_PROPERTY(double refreshInterval MEMBER refreshInterval_ NOTIFY appearanceChanged)
public:
    explicit CustomBlurEffectView(QQuickItem* parent = nullptr);
    ~CustomBlurEffectView() override;

    QQuickItem* source() const { return source_; }
    void setSource(QQuickItem* source);

    Q_INVOKABLE void refresh();
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void appearanceChanged();
    void refreshed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void grabbed(const QImage& image, const QRectF& region, double factor);
    void restartTimer();

    QPointer<QQuickItem> source_;
    double blurRadius_ = 8;
    QColor colorTint_ = Qt::black;
    double colorTintAlpha_ = 0.7;
    double tintStrength_ = 1.0;
    double radius_ = 0;
    double refreshInterval_ = 0.1;
    QImage blurred_;
    bool grabbing_ = false;
    quint64 timer_ = 0;
};

} // namespace gurnbox
