#pragma once
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <functional>

#include "app/ParentViewController.h"
#include "capture/PhotoCamera.h"
#include "platform/EffectImage.h"

namespace gurnbox {

// Receives the photo of the camera screen, once that screen has gone.
class CameraDeleagte {
public:
    virtual ~CameraDeleagte() = default;
    virtual void didSelectPhoto(const EffectImage& image) = 0;
};

// The full-screen still camera: live preview of the current camera
// (starting on the front one), reverse, torch, shutter, gallery and close.
// The photo comes out upright, mirrored from the front camera; a picture
// picked through the gallery button is handed on as it was delivered. The
// delegate is called after the screen has been dismissed; closing never
// calls it. Failures are console lines only.
class CameraVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QImage previewFrame READ previewFrame NOTIFY previewFrameChanged)
    Q_PROPERTY(bool previewMirrored READ previewMirrored NOTIFY cameraChanged)
    Q_PROPERTY(bool isFlashOn READ isFlashOn NOTIFY torchChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY cameraChanged)
    Q_PROPERTY(double cnHeightOfHeader READ cnHeightOfHeader NOTIFY layoutChanged)
public:
    // The machine's cameras (CameraBackend::shared()), or those of `backend`.
    explicit CameraVC(AppDelegate& app, QObject* parent = nullptr);
    CameraVC(AppDelegate& app, CameraBackend& backend, QObject* parent = nullptr);

    // The delegate is held weakly through `lifetime` (the presenting screen).
    void setDelegate(CameraDeleagte* delegate, QObject* lifetime);
    // The same as a plain callback, for CameraScreenFactory's callers.
    void setPhotoHandler(std::function<void(const EffectImage&)> handler, QObject* lifetime);
    // Makes CameraScreenFactory make this screen (once, at start-up).
    static void installInCameraScreenFactory();

    PhotoCamera& camera() { return camera_; }
    QImage previewFrame() const { return previewFrame_; }
    bool previewMirrored() const { return camera_.isUsingFrontCamera(); }
    bool isFlashOn() const { return camera_.isFlashOn(); }
    bool isRunning() const { return camera_.isRunning(); }
    bool hasCamera() const { return camera_.currentCamera().has_value(); }
    double cnHeightOfHeader() const { return cnHeightOfHeader_; }

    Q_INVOKABLE void btnCameraClick();
    Q_INVOKABLE void btnReverseCamera();
    Q_INVOKABLE void btnFlash();
    // Opens the desktop's file chooser; a chosen picture is handed on.
    Q_INVOKABLE void btnGallery();
    Q_INVOKABLE void btnClose();
    // The dialog's answer: the picture is read in the background and handed
    // on; one that cannot be read leaves the screen open.
    Q_INVOKABLE void didPickImage(const QUrl& file);

    void viewWillAppear() override;

signals:
    void previewFrameChanged();
    void cameraChanged();
    void torchChanged();
    void runningChanged();
    // A picked picture could not be read (tests wait for the answer).
    void pickedImageUnreadable();

protected:
    void viewDidLoad() override;
    void layoutForDevice() override;

private:
    void closeWithPhoto(const EffectImage& photo);

    PhotoCamera camera_;
    QImage previewFrame_;
    double cnHeightOfHeader_ = 73;
    bool closing_ = false;
    std::function<void(const EffectImage&)> deliver_;
    QPointer<QObject> delegateLifetime_;
};

} // namespace gurnbox
