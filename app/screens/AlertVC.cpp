/*
 * Builds alerts and presents them over the topmost screen. showAlert and showChoiceAlert differ
 * only in the cancel title they pass to presentAlert; an empty one leaves the alert with its
 * single button. The default button dismisses the alert and runs the handler only once the
 * dismissal has completed.
 */
#include "app/screens/AlertVC.h"

namespace gurnbox {

AlertVC::AlertVC(AppDelegate& app, std::optional<QString> title, std::optional<QString> message, QString buttonTitle,
                 std::function<void()> handler, QObject* parent)
    : ParentViewController(app, "AlertVC", parent), title_(std::move(title)), message_(std::move(message)),
      buttonTitle_(std::move(buttonTitle)), handler_(std::move(handler))
{
}

void AlertVC::tapButton()
{
    // Copied into the completion rather than read from the member, so the completion does not need
    // the alert to still exist.
    auto handler = handler_;
    dismiss(true, [handler] {
        // An empty handler makes the button only dismiss.
        if (handler)
            handler();
    });
}

namespace {
AlertVC* presentAlert(AppDelegate& app, std::optional<QString> title, std::optional<QString> message,
                      const QString& cancelTitle, const QString& buttonTitle, std::function<void()> handler,
                      ParentViewController* presenter)
{
    // Without a presenter nothing is shown and the caller gets null.
    if (!presenter)
        return nullptr;
    // Walks up to the topmost presented screen, so the alert lands above anything the presenter
    // already shows.
    while (presenter->presentedViewController())
        presenter = presenter->presentedViewController();
    auto* alert = new AlertVC(app, std::move(title), std::move(message), buttonTitle, std::move(handler));
    // An empty title here leaves hasCancel false.
    alert->setCancelButton(cancelTitle);
    presenter->present(alert, true);
    return alert;
}
} // namespace

AlertVC* showAlert(AppDelegate& app, std::optional<QString> title, std::optional<QString> message,
                   const QString& buttonTitle, std::function<void()> handler, ParentViewController* presenter)
{
    return presentAlert(app, std::move(title), std::move(message), QString(), buttonTitle, std::move(handler),
                        presenter);
}

AlertVC* showChoiceAlert(AppDelegate& app, std::optional<QString> title, std::optional<QString> message,
                         const QString& cancelTitle, const QString& buttonTitle, std::function<void()> handler,
                         ParentViewController* presenter)
{
    return presentAlert(app, std::move(title), std::move(message), cancelTitle, buttonTitle, std::move(handler),
                        presenter);
}

} // namespace gurnbox
