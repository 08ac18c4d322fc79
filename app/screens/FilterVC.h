#pragma once
#include <QHash>
#include <QVariantList>
#include <optional>
#include <vector>

#include "app/HeldPicture.h"
#include "app/ParentViewController.h"
#include "app/screens/LoadingVC.h"
#include "effects/CatalogRecords.h"
#include "platform/CategoryItem.h"
#include "platform/EffectImage.h"
#include "widgets/CentringCarouselLayout.h"

namespace gurnbox {

// The result carousel: the styled picture large, and below it every style of
// the same category in a strip that centres one under a fixed marker. Apply
// makes the centred style: local styles are filtered again on a background
// thread (the window keeps drawing, a busy state shows), AI styles come from
// the screen's in-memory cache or from a new processing screen.
class FilterVC : public ParentViewController, public LoadingVCDelegate {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText NOTIFY appliedEffectChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY pictureChanged)
    Q_PROPERTY(bool showingOriginal READ showingOriginal NOTIFY pictureChanged)
    Q_PROPERTY(QVariantList cells READ cells CONSTANT)
    Q_PROPERTY(int centredIndex READ centredIndex NOTIFY lookChanged)
    Q_PROPERTY(QString filterName READ filterName NOTIFY filterNameChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool backAlertVisible READ backAlertVisible NOTIFY backAlertChanged)
    Q_PROPERTY(QString backAlertText READ backAlertText CONSTANT)
    Q_PROPERTY(double cnTopOfMainImage READ cnTopOfMainImage NOTIFY layoutChanged)
    Q_PROPERTY(double itemWidth READ itemWidth CONSTANT)
    Q_PROPERTY(double itemSpacing READ itemSpacing CONSTANT)
    // "Follow faces", shown for the distortions: each is fitted to every
    // face found in the photo.
    Q_PROPERTY(bool followFaces READ followFaces NOTIFY followFacesChanged)
    Q_PROPERTY(bool followFacesShown READ followFacesShown CONSTANT)
public:
    static constexpr double openingCentreSeconds = 0.8;
    static constexpr double centredLookSeconds = 0.3;
    static constexpr double settleSeconds = 0.25;
    static constexpr double originalShownSeconds = 1.0;
    static constexpr double progressDebounceSeconds = 1.0;
    static inline const QString backAlertMessage =
        QStringLiteral("Changes will not be saved. Do you want to continue?");

    explicit FilterVC(AppDelegate& app, QObject* parent = nullptr);

    // Inputs, set before the screen is pushed.
    std::optional<EffectImage> originalPhoto;
    std::optional<EffectImage> effectedPhoto;
    CategoryItemPtr selectedEffect;
    std::vector<CategoryItemPtr> allCategoryFilters;
    std::optional<Distortion> distortion;
    std::optional<FilterWrapper> photoEffect;

    // State.
    // The style whose picture is shown: the one opened with, then the last
    // one applied. Centring another style in the strip does not change it.
    CategoryItemPtr appliedEffect;
    int currentIndex = 0;
    QHash<QString, EffectImage> generatedImages;
    bool goToProgressScreen = true;

    // The category of the item's name, "_", the name.
    QString cacheKeyForStyle(const CategoryItem& item) const;

    QString titleText() const { return appliedEffect ? appliedEffect->name : QString(); }
    QString imageUrl() const;
    bool showingOriginal() const { return showingOriginal_; }
    QVariantList cells() const;
    int centredIndex() const { return centredIndex_; }
    QString filterName() const { return filterName_; }
    bool busy() const { return busy_; }
    bool backAlertVisible() const { return backAlertVisible_; }
    QString backAlertText() const { return backAlertMessage; }
    double cnTopOfMainImage() const { return cnTopOfMainImage_; }
    double itemWidth() const { return layout_.itemWidth; }
    double itemSpacing() const { return layout_.spacing; }
    double contentOffset() const { return contentOffset_; }

    // The strip reports where it is; the offset that centres an item.
    Q_INVOKABLE void carouselMoved(double contentOffset, double viewWidth);
    Q_INVOKABLE double centringOffset(int index) const { return layout_.centringOffset(index, viewWidth_); }
    // A drag ended without a flick, or a flick came to rest.
    Q_INVOKABLE void centreNearestCell();
    Q_INVOKABLE void tapCell(int index);
    Q_INVOKABLE void btnApplyFilter();
    Q_INVOKABLE void viewOriginalTapped();
    Q_INVOKABLE void viewOriginalPressed(bool pressed);
    Q_INVOKABLE void btnBack();
    Q_INVOKABLE void backAlertOk();
    Q_INVOKABLE void backAlertCancel();
    Q_INVOKABLE void btnSave();
    bool followFaces() const;
    bool followFacesShown() const { return distortion.has_value(); }
    // Turns "Follow faces" over and draws the applied distortion again.
    Q_INVOKABLE void btnToggleFollowFaces();

    void aiImageWithImage(const EffectImage& image) override;
    void viewWillAppear() override;

signals:
    void pictureChanged();
    void lookChanged();
    void filterNameChanged();
    void busyChanged();
    void backAlertChanged();
    void appliedEffectChanged();
    void followFacesChanged();
    // The strip should scroll (animated) so that item `index` is centred.
    void scrollToIndex(int index);

protected:
    void viewDidLoad() override;
    void layoutForDevice() override;

private:
    QString pictureForCell(const CategoryItem& item) const;
    void scrollTo(int index);
    void selectionUpdate();
    void setCentredIndex(int index);
    void setFilterName(const QString& name);
    void showEffectedPhoto(std::optional<EffectImage> picture);
    void showStyle(const CategoryItemPtr& style, std::optional<EffectImage> picture);
    void applyLocalStyle(const CategoryItemPtr& style, std::function<std::optional<EffectImage>()> work);
    // Draws a distortion of the category on the original photo; false when
    // the style is none.
    bool applyDistortion(const CategoryItemPtr& style);
    void openProcessingScreen();

    CentringCarouselLayout layout_;
    double contentOffset_ = 0;
    double viewWidth_ = 0;
    int centredIndex_ = -1;
    QString filterName_;
    bool showingOriginal_ = false;
    bool busy_ = false;
    bool backAlertVisible_ = false;
    double cnTopOfMainImage_ = 20;
    // The style the processing screen was opened for.
    CategoryItemPtr requestedEffect_;
    // "Follow faces" changed while a picture was being made.
    bool redrawWhenDone_ = false;
    HeldPicture effectedHeld_;
    HeldPicture originalHeld_;
};

} // namespace gurnbox
