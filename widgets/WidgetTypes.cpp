/*
 * Registers the widget classes with the QML type system once per process, and later calls return
 * at once. Layouts can create four of the classes directly. They can only refer to
 * CustomTabBarView, and reach FontManager as the singleton "Fonts", which the engine builds
 * through the lambda.
 */
#include "widgets/WidgetTypes.h"

#include <QQmlEngine>

#include "widgets/CameraPreviewView.h"
#include "widgets/CustomBlurEffectView.h"
#include "widgets/CustomTabBarView.h"
#include "widgets/FontManager.h"
#include "widgets/LivePreviewView.h"
#include "widgets/PageIndicator.h"

namespace gurnbox {

void registerWidgetTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    constexpr const char* uri = "Gurnbox.Widgets";
    qmlRegisterType<CameraPreviewView>(uri, 1, 0, "CameraPreviewView");
    qmlRegisterType<CustomBlurEffectView>(uri, 1, 0, "CustomBlurEffectView");
    // Exposed as PageIndicatorModel: it draws nothing itself and hands dots() to a layout.
    qmlRegisterType<PageIndicator>(uri, 1, 0, "PageIndicatorModel");
    qmlRegisterType<LivePreviewView>(uri, 1, 0, "LivePreviewView");
    qmlRegisterUncreatableType<CustomTabBarView>(uri, 1, 0, "CustomTabBarView", "made by its screen");
    // Each engine that asks gets its own FontManager. The face table is static, so every one of
    // them sees the same loaded fonts.
    qmlRegisterSingletonType<FontManager>(uri, 1, 0, "Fonts",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new FontManager; });
}

} // namespace gurnbox
