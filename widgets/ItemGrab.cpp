#include "widgets/ItemGrab.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <memory>
#include <utility>

namespace gurnbox {

bool grabItem(QQuickItem* item, QSize size, const QObject* owner, std::function<void(const QImage& image)> done)
{
    QSharedPointer<QQuickItemGrabResult> grab = item ? item->grabToImage(size) : nullptr;
    if (!grab)
        return false;
    QPointer<const QObject> guard(owner);
    // The connection lives with the grab and holds it: nothing else can end
    // it before its answer.
    auto kept = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(grab);
    QQuickItemGrabResult* answering = grab.data();
    QObject::connect(answering, &QQuickItemGrabResult::ready, answering, [kept, guard, done = std::move(done)] {
        QSharedPointer<QQuickItemGrabResult> finished = std::exchange(*kept, {});
        if (!finished)
            return;
        if (guard)
            done(finished->image());
        // Released once its signal has returned, never inside it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [finished] {}, Qt::QueuedConnection);
    });
    return true;
}

} // namespace gurnbox
