#include "app/tour/QmlWarningWatch.h"

namespace gurnbox {

namespace {
QmlWarningWatch* active = nullptr;

bool comesFromLayouts(const QMessageLogContext& context, const QString& message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (category == "qml" || category == "js" || category.startsWith("qt.qml"))
        return true;
    // The engine reports binding and load errors with the layout's location.
    return (context.file && QByteArray(context.file).endsWith(".qml")) || message.contains(QLatin1String(".qml:"));
}
} // namespace

QmlWarningWatch::QmlWarningWatch()
{
    active = this;
    previous_ = qInstallMessageHandler(&QmlWarningWatch::handle);
}

QmlWarningWatch::~QmlWarningWatch()
{
    qInstallMessageHandler(previous_);
    active = nullptr;
}

void QmlWarningWatch::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!active)
        return;
    // The engine reports some faults (a delegate it could not make) at the
    // info level, so only debug lines pass unremarked.
    if (type != QtDebugMsg && comesFromLayouts(context, message))
        active->warnings_ << message;
    // Qt hands back its default handler when none was installed before.
    if (active->previous_)
        active->previous_(type, context, message);
}

} // namespace gurnbox
