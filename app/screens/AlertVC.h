#pragma once
#include <functional>
#include <optional>

#include "app/ParentViewController.h"

namespace gurnbox {

// An alert with one button, or with a cancel button beside it, presented
// over a screen.
class AlertVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString alertTitle READ alertTitle CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)
    Q_PROPERTY(bool hasTitle READ hasTitle CONSTANT)
    Q_PROPERTY(bool hasMessage READ hasMessage CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(bool hasCancel READ hasCancel CONSTANT)
public:
    AlertVC(AppDelegate& app, std::optional<QString> title, std::optional<QString> message, QString buttonTitle,
            std::function<void()> handler, QObject* parent = nullptr);

    QString alertTitle() const { return title_.value_or(QString()); }
    QString message() const { return message_.value_or(QString()); }
    QString buttonTitle() const { return buttonTitle_; }
    bool hasTitle() const { return title_.has_value(); }
    bool hasMessage() const { return message_.has_value(); }
    QString cancelTitle() const { return cancelTitle_; }
    bool hasCancel() const { return !cancelTitle_.isEmpty(); }
    // Adds the cancel button, which only dismisses.
    void setCancelButton(const QString& title) { cancelTitle_ = title; }

    // The default button: dismisses, then runs the handler.
    Q_INVOKABLE void tapButton();
    Q_INVOKABLE void tapCancel() { dismiss(true); }

private:
    std::optional<QString> title_;
    std::optional<QString> message_;
    QString buttonTitle_;
    QString cancelTitle_;
    std::function<void()> handler_;
};

// Presents an alert with one default button over `presenter` (over whatever
// it already presents). On a pad it sits at the centre of the screen.
AlertVC* showAlert(AppDelegate& app, std::optional<QString> title, std::optional<QString> message,
                   const QString& buttonTitle, std::function<void()> handler, ParentViewController* presenter);

// The same with a cancel button before the default one.
AlertVC* showChoiceAlert(AppDelegate& app, std::optional<QString> title, std::optional<QString> message,
                         const QString& cancelTitle, const QString& buttonTitle, std::function<void()> handler,
                         ParentViewController* presenter);

} // namespace gurnbox
