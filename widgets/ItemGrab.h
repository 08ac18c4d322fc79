#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <functional>

class QQuickItem;

namespace gurnbox {

// Draws `item` into an image of `size` pixels and hands it to `done` on the
// main thread, unless `owner` has gone by then (an empty image when the
// window could not draw it). False when no grab could be started.
//
// A threaded scene graph finishes the grab on its render thread and then
// posts to the grab: so the grab is kept until it has answered, whatever
// happens to its owner, and released only after its answer has returned.
bool grabItem(QQuickItem* item, QSize size, const QObject* owner, std::function<void(const QImage& image)> done);

} // namespace gurnbox
