/*
 * Drives the still camera screen. PhotoCamera's signals are relayed as the screen's property
 * notifications. The shutter and a picked picture both end in closeWithPhoto, which dismisses the
 * screen and calls the handler in the dismissal's completion, and only while its lifetime object
 * still exists. `closing_` lets only the first of close, shutter or gallery close the screen.
 */
#include "app/screens/CameraVC.h"

#include "app/AppDelegate.h"
#include "app/Localization.h"
#include "app/NavigationController.h"
#include "app/screens/CameraScreenFactory.h"
#include "capture/PickedPicture.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

CameraVC::CameraVC(AppDelegate& app, QObject* parent) : CameraVC(app, CameraBackend::shared(), parent) {}

CameraVC::CameraVC(AppDelegate& app, CameraBackend& backend, QObject* parent)
    : ParentViewController(app, QStringLiteral("CameraVC"), parent), camera_(backend)
{
    // The last frame is kept for the previewFrame property.
    connect(&camera_, &PhotoCamera::previewFrame, this, [this](const QImage& frame) {
        previewFrame_ = frame;
        emit previewFrameChanged();
    });
    connect(&camera_, &PhotoCamera::cameraChanged, this, &CameraVC::cameraChanged);
    connect(&camera_, &PhotoCamera::torchChanged, this, &CameraVC::torchChanged);
    connect(&camera_, &PhotoCamera::runningChanged, this, &CameraVC::runningChanged);
}

void CameraVC::setDelegate(CameraDeleagte* delegate, QObject* lifetime)
{
    // A null delegate clears the handler, so photos are then dropped.
    setPhotoHandler(delegate ? [delegate](const EffectImage& photo) { delegate->didSelectPhoto(photo); }
                             : std::function<void(const EffectImage&)>(),
                    lifetime);
}

void CameraVC::setPhotoHandler(std::function<void(const EffectImage&)> handler, QObject* lifetime)
{
    deliver_ = std::move(handler);
    // Held as a QPointer, which turns null once the lifetime object is destroyed.
    delegateLifetime_ = lifetime;
}

void CameraVC::installInCameraScreenFactory()
{
    // Each make() call builds a fresh screen bound to that receiver.
    CameraScreenFactory::install([](AppDelegate& app, QObject* receiver, CameraScreenFactory::PhotoHandler handler) {
        auto* camera = new CameraVC(app);
        camera->setPhotoHandler(std::move(handler), receiver);
        return camera;
    });
}

void CameraVC::viewDidLoad()
{
    ParentViewController::viewDidLoad();
    // The camera starts when the screen loads, not each time it appears.
    camera_.setUp();
    emit layoutChanged();
}

void CameraVC::layoutForDevice()
{
    ParentViewController::layoutForDevice();
    // The top bar clears a notch.
    cnHeightOfHeader_ = DeviceValues::current().hasNotch() ? 106 : 73;
}

void CameraVC::viewWillAppear()
{
    ParentViewController::viewWillAppear();
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void CameraVC::btnCameraClick()
{
    // The photo may arrive after the screen is gone; the guard then drops it.
    QPointer<CameraVC> self(this);
    camera_.takePhoto([self](const EffectImage& photo) {
        if (self)
            self->closeWithPhoto(photo);
    });
}

void CameraVC::btnReverseCamera()
{
    camera_.reverseCamera();
}

void CameraVC::btnFlash()
{
    camera_.toggleTorch();
}

void CameraVC::btnGallery()
{
    app().choosePicture(this, Localization::shared().text("KChoosePhoto"),
                        [this](const QUrl& file) { didPickImage(file); });
}

void CameraVC::btnClose()
{
    // A second tap, or a close after a photo has begun closing the screen, does nothing.
    if (closing_)
        return;
    closing_ = true;
    dismiss(true);
}

void CameraVC::didPickImage(const QUrl& file)
{
    // An unreadable picture leaves `closing_` false, so another one can be tried.
    loadPickedPicture(this, file, [this](std::optional<EffectImage> picture) {
        if (picture)
            closeWithPhoto(*picture);
        else
            emit pickedImageUnreadable();
    });
}

void CameraVC::closeWithPhoto(const EffectImage& photo)
{
    if (closing_)
        return;
    closing_ = true;
    // Copied before dismissing, so the completion reads no members of the screen.
    auto deliver = deliver_;
    QPointer<QObject> lifetime = delegateLifetime_;
    dismiss(true, [deliver, lifetime, photo] {
        // Both are needed: without a handler, or once the lifetime object is destroyed, the photo
        // is dropped.
        if (deliver && lifetime)
            deliver(photo);
    });
}

} // namespace gurnbox
