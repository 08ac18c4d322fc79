// The screenshot tour's watch over the layouts' console: what a layout
// prints as a warning or an error is caught, other lines are not.
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

#include "app/tour/QmlWarningWatch.h"

using namespace gurnbox;

TEST(QmlWarningWatch, CatchesLayoutErrorsAndWarningsOnly)
{
    QQmlEngine engine;
    QmlWarningWatch watch;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { property var bar: null\n property string name: bar.icon }",
                      QUrl("file:///tour/Broken.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    qDebug("a debug line of the app");
    qWarning("a warning outside the layouts");
    ASSERT_EQ(watch.warnings().size(), 1) << watch.warnings().join("\n").toStdString();
    EXPECT_TRUE(watch.warnings().front().contains("TypeError")) << watch.warnings().front().toStdString();
}
