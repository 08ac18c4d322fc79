#pragma once
#include <QStringList>
#include <QtGlobal>

namespace gurnbox {

// Collects every warning or error the layouts print (binding errors,
// TypeErrors, failed loads) while it lives, still passing each message on
// to the handler it replaced. The screenshot tour fails when any was seen.
class QmlWarningWatch {
public:
    QmlWarningWatch();
    ~QmlWarningWatch();
    QmlWarningWatch(const QmlWarningWatch&) = delete;
    QmlWarningWatch& operator=(const QmlWarningWatch&) = delete;

    const QStringList& warnings() const { return warnings_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList warnings_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace gurnbox
