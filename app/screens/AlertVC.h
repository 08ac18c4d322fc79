#pragma once
#include <functional>
#include <optional>

#include "app/ParentViewController.h"

namespace gurnbox {

// An alert with one button, presented over a screen.
class AlertVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString alertTitle READ alertTitle CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)
    Q_PROPERTY(bool hasTitle READ hasTitle CONSTANT)
    Q_PROPERTY(bool hasMessage READ hasMessage CONSTANT)
public:
    AlertVC(AppDelegate& app, std::optional<QString> title, std::optional<QString> message, QString buttonTitle,
            std::function<void()> handler, QObject* parent = nullptr);

    QString alertTitle() const { return title_.value_or(QString()); }
    QString message() const { return message_.value_or(QString()); }
    QString buttonTitle() const { return buttonTitle_; }
    bool hasTitle() const { return title_.has_value(); }
    bool hasMessage() const { return message_.has_value(); }

    // The one button: dismisses, then runs the handler.
    Q_INVOKABLE void tapButton();

private:
    std::optional<QString> title_;
    std::optional<QString> message_;
    QString buttonTitle_;
    std::function<void()> handler_;
};

// Presents an alert with one default button over `presenter` (over whatever
// it already presents). On a pad it sits at the centre of the screen.
AlertVC* showAlert(AppDelegate& app, std::optional<QString> title, std::optional<QString> message,
                   const QString& buttonTitle, std::function<void()> handler, ParentViewController* presenter);

} // namespace gurnbox
