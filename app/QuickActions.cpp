/*
 * Keeps the quick action list in one process-wide instance and logs how many items were installed.
 */
#include "app/QuickActions.h"

#include "platform/Log.h"

namespace gurnbox {

QuickActions& QuickActions::shared()
{
    static QuickActions instance;
    return instance;
}

void QuickActions::setItems(const QList<QuickActionItem>& items)
{
    items_ = items;
    logLine(lcApp, QString("Quick actions installed: %1").arg(items.size()));
}

} // namespace gurnbox
