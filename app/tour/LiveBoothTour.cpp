#include "app/AppDelegate.h"
#include "app/AppHost.h"
#include "app/NavigationController.h"
#include "app/screens/HomeVC.h"
#include "app/tour/TourChapters.h"
#include "app/tour/TourContext.h"
#include "capture/FileCamera.h"
#include "platform/Resources.h"

namespace gurnbox {

// The live booth as the reminder opens it, playing a sample face as its
// camera: camera mode with a distortion, the countdown, a taken still with a
// colour effect, a library photo, the grid's first three pages and the
// sibling app's product sheet its promotion opens.
void tourLiveBooth(TourContext& tour)
{
    // Lives as long as the process: the booth's cameras refer to it.
    static FileCameraBackend faces(Resources::path(QStringLiteral("Face2.jpg")));
    AppDelegate& app = tour.host().app();
    // The rating sheet the first capture asks for shows only in the window
    // the user works in; the booth's pictures are shot without it.
    tour.host().appWindow().setActive(false);
    auto* booth = new HomeVC(app, faces);
    app.replaceRootViewController(new NavigationController(app, booth));
    TourContext::settle(1.5);
    booth->btnSelectFilterAction(std::min<int>(3, int(booth->arrDistortion().size()) - 1));
    TourContext::settle(1.5);
    tour.shot("60-booth-camera", "camera mode, a distortion live");

    booth->btnToggleCountdown();
    booth->btnTakePhoto();
    TourContext::settle(0.3);
    tour.shot("61-booth-countdown", "countdown before the shutter");
    TourContext::settle(3.5);
    booth->btnToggleCountdown();
    booth->btnSelectEffectAction(std::min<int>(2, int(booth->arrEffect().size()) - 1));
    TourContext::settle(1.5);
    tour.shot("62-booth-taken", "taken mode, a colour effect");

    booth->btnCross();
    TourContext::settle(1.0);
    // What the image file dialog hands over.
    if (auto photo = EffectImage::load(Resources::path(QStringLiteral("Face4.jpg"))))
        booth->didPickImage(*photo);
    TourContext::settle(0.5);
    tour.shot("63-booth-library", "library mode");
    booth->btnCross();
    TourContext::settle(1.5);

    booth->btnGridClicked();
    TourContext::settle(2.0);
    tour.shot("64-grid-page0", "grid, page 0");
    const double width = 1000; // the controller only needs whole pages
    booth->scrollViewDidEndDecelerating(width, width);
    TourContext::settle(0.5);
    tour.shot("65-grid-page1", "grid, promotion page");
    booth->btnRedirectToJestreel();
    TourContext::settle(0.5);
    tour.shot("66-promotion-sheet", "sibling app's product sheet");
    if (auto* sheet = booth->presentedViewController())
        sheet->dismiss(false);
    TourContext::settle(0.5);
    booth->scrollViewDidEndDecelerating(2 * width, width);
    TourContext::settle(1.5);
    tour.shot("67-grid-page2", "grid, page 2");
    booth->btnCloseGrid();
    TourContext::settle(0.5);

    app.resetRootScreen();
    TourContext::settle(1.0);
}

} // namespace gurnbox
