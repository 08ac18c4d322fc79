/*
 * Keeps a process-wide list of observers under a mutex, each holding a token, a name, an optional
 * receiver and a handler. post first drops tied observers whose receiver is gone. It then copies
 * the matching handlers under the lock and calls them afterwards in the order they were added, so
 * an observer removed during a post still runs in that post.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

namespace gurnbox {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, const QObject* receiver, Handler handler)
{
    std::lock_guard lock(mutex_);
    // Tokens start at 1 and only grow, so removeObserver with a token already used finds nothing.
    const Token token = next_++;
    // tied is kept apart from receiver because an untied observer's QPointer is null from the
    // start; without it, post would prune the untied observer as dead.
    observers_.push_back({token, name, receiver != nullptr, receiver, std::move(handler)});
    return token;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, Handler handler)
{
    return addObserver(name, nullptr, std::move(handler));
}

void NotificationCenter::removeObserver(Token token)
{
    std::lock_guard lock(mutex_);
    std::erase_if(observers_, [token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::removeObservers(const QObject* receiver)
{
    std::lock_guard lock(mutex_);
    std::erase_if(observers_, [receiver](const Observer& o) { return o.tied && o.receiver == receiver; });
}

void NotificationCenter::post(const QString& name, const QVariant& object)
{
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(observers_, [](const Observer& o) { return o.tied && o.receiver.isNull(); });
        for (const auto& o : observers_)
            if (o.name == name)
                handlers.push_back(o.handler);
    }
    // Called outside the lock: a handler may add or remove observers.
    for (const auto& handler : handlers)
        handler(object);
}

} // namespace gurnbox
