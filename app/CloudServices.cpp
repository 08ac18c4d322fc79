/*
 * Sends crash-reporting and analytics activity to the log: one line at configure time and one line
 * per event name.
 */
#include "app/CloudServices.h"

#include "platform/Log.h"

namespace gurnbox {

void CloudServices::configure()
{
    logLine(lcApp,
            "Cloud services: crash reporting and analytics are not available on this device; events go to the console");
}

void CloudServices::logEvent(const char* name)
{
    logLine(lcApp, QString("Analytics event: ") + name);
}

} // namespace gurnbox
