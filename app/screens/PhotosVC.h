#pragma once
#include <QHash>
#include <QSizeF>
#include <QUrl>
#include <optional>
#include <vector>

#include "app/ParentViewController.h"
#include "capture/PicturesLibrary.h"
#include "effects/CatalogRecords.h"
#include "platform/CategoryItem.h"
#include "platform/EffectImage.h"
#include "styling/catalog/PhotoHandOff.h"

namespace gurnbox {

class ThumbnailCache;

// The photo source of a chosen style: the photo library as a grid of
// thumbnails (newest first), the camera screen and the desktop's file chooser.
// Once a photo is there it goes the way of the style's category: a local
// distortion or colour filter is applied (on a background thread, with a
// busy state) and the carousel opens; any other style opens the processing
// screen.
class PhotosVC : public ParentViewController {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(bool permissionVisible READ permissionVisible NOTIFY permissionChanged)
    Q_PROPERTY(QString libraryFolder READ libraryFolder NOTIFY permissionChanged)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY photosChanged)
    Q_PROPERTY(bool loadingLibrary READ loadingLibrary NOTIFY photosChanged)
    Q_PROPERTY(int thumbnailsVersion READ thumbnailsVersion NOTIFY thumbnailsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr int thumbnailSide = 200;
    static constexpr double gridTopInset = 16;
    static constexpr double gridBottomInset = 150;

    explicit PhotosVC(AppDelegate& app, QObject* parent = nullptr);
    ~PhotosVC() override;

    // Inputs, set before the screen is pushed.
    CategoryItemPtr selectedEffect;
    std::vector<CategoryItemPtr> allCategoryFilters;
    std::optional<Distortion> distortion;
    std::optional<FilterWrapper> photoEffect;

    // The library's photos, newest first; empty until access and the fetch.
    std::vector<PhotoAsset> allPhotos;

    QString titleText() const { return selectedEffect ? selectedEffect->name : QString(); }
    bool permissionVisible() const { return permissionVisible_; }
    QString libraryFolder() const { return library_.folder(); }
    int photoCount() const { return int(allPhotos.size()); }
    bool loadingLibrary() const { return loadingLibrary_; }
    int thumbnailsVersion() const { return thumbnailsVersion_; }
    bool busy() const { return busy_; }

    // The cell's picture; empty while it is being made (asking starts it).
    Q_INVOKABLE QString thumbnailUrl(int index);
    Q_INVOKABLE QSizeF itemSize(double gridWidth) const;
    Q_INVOKABLE void selectPhoto(int index);
    Q_INVOKABLE void btnCamera();
    Q_INVOKABLE void btnAlbum();
    Q_INVOKABLE void btnContinue();
    // Answers of the desktop's file choosers; an empty URL is a cancelled one.
    Q_INVOKABLE void folderChosen(const QUrl& folder);
    Q_INVOKABLE void albumPicked(const QUrl& file);

    // The camera screen's photo, after it has closed.
    void didSelectPhoto(const EffectImage& photo);
    // Sends the photo on, by the style's category and the photo's source.
    void routePhoto(const Outcome<EffectImage>& photo, PhotoSource source);

    void viewWillAppear() override;

signals:
    void permissionChanged();
    void photosChanged();
    void thumbnailsChanged();
    void busyChanged();

protected:
    void viewDidLoad() override;

private:
    void loadLibrary();
    void handOff(const EffectImage& photo, StyleRoute route, PhotoSource source);
    void applyThenOpenCarousel(std::function<std::optional<EffectImage>()> work, const EffectImage& photo,
                               bool isDistortion);
    void setBusy(bool busy);

    PicturesLibrary library_;
    ThumbnailCache* thumbnails_;
    QHash<QString, QString> thumbnailUrls_;
    bool permissionVisible_ = false;
    bool loadingLibrary_ = false;
    int thumbnailsVersion_ = 0;
    bool busy_ = false;
};

} // namespace gurnbox
