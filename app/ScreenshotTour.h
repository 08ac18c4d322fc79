#pragma once
#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace gurnbox {

// `gurnbox-app --screenshots DIR`: starts the app on each device in turn,
// with a fresh data folder holding a few sample library pictures, walks
// through every screen and writes one PNG per screen into DIR/<device>/,
// and DIR/index.json listing each picture's device, screen and state.
class ScreenshotTour {
public:
    explicit ScreenshotTour(QString outputFolder) : output_(std::move(outputFolder)) {}
    // Devices by --device name ("844" is the default phone). Returns the
    // number of pictures written; -1 when the app could not start or the
    // layouts printed a warning or an error (see qmlWarnings).
    int run(const QStringList& devices);
    const QStringList& qmlWarnings() const { return qmlWarnings_; }

private:
    int runDevice(const QString& device);
    QString output_;
    QJsonArray index_;
    QStringList qmlWarnings_;
};

} // namespace gurnbox
