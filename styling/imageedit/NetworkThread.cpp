/*
 * On the first call, starts a named thread and moves a new QObject onto it; the static initializer
 * runs once even if first calls race.
 */
#include "styling/imageedit/NetworkThread.h"

#include <QThread>

namespace gurnbox {

QObject* NetworkThread::context()
{
    static QObject* object = [] {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("gurnbox-network"));
        thread->start();
        auto* context = new QObject;
        context->moveToThread(thread);
        return context;
    }();
    return object;
}

} // namespace gurnbox
