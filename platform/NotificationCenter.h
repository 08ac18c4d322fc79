#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <mutex>
#include <vector>

namespace gurnbox {

// In-app notifications ("UpdateHome", "userEditedPhotosUpdated"): a name and
// an optional object, delivered synchronously to every observer of the name.
// An observer tied to a QObject is dropped when that object is destroyed.
class NotificationCenter {
public:
    using Handler = std::function<void(const QVariant& object)>;
    using Token = quint64;

    static NotificationCenter& shared();

    Token addObserver(const QString& name, const QObject* receiver, Handler handler);
    Token addObserver(const QString& name, Handler handler);
    void removeObserver(Token token);
    void removeObservers(const QObject* receiver);
    void post(const QString& name, const QVariant& object = {});

private:
    struct Observer {
        Token token;
        QString name;
        bool tied;
        QPointer<const QObject> receiver;
        Handler handler;
    };
    std::mutex mutex_;
    std::vector<Observer> observers_;
    Token next_ = 1;
};

} // namespace gurnbox
