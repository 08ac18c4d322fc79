/*
 * Shows a heading in the navigation bar and a message. Closing dismisses the page when it was
 * presented and otherwise goes back as a pushed page.
 */
#include "app/screens/PlaceholderVC.h"

#include "app/NavigationController.h"

namespace gurnbox {

PlaceholderVC::PlaceholderVC(AppDelegate& app, const QString& standsFor, QString heading, QString message,
                             QObject* parent)
    : ParentViewController(app, standsFor, parent), heading_(std::move(heading)), message_(std::move(message))
{
}

void PlaceholderVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    styleNavigationBar(heading_, false);
}

void PlaceholderVC::btnClose()
{
    if (presentingViewController())
        dismiss(true);
    else
        btnNavBack();
}

} // namespace gurnbox
