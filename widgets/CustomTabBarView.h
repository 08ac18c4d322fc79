/*
 * Declares the tab bar's model and its delegate interface. QML reads the selected tab, the pill's
 * frame and each tab's icon, text colour and font name, calls layout and the tap methods, and
 * hears of changes through pillFrameChanged and styleChanged. A tap restyles the bar before the
 * delegate hears of it. layout should run before any tap, because select places the pill from the
 * size layout last recorded, which is 0 x 0 until then.
 */
#pragma once
#include <QObject>
#include <QPointer>
#include <QRectF>

namespace gurnbox {

// Hears which tab a tap chose, after the bar has already moved its pill and restyled.
class CustomTabBarViewDelegate {
public:
    virtual ~CustomTabBarViewDelegate() = default;
    virtual void tabBarDidSelectExplore() = 0;
    virtual void tabBarDidSelectLibrary() = 0;
};

// The floating two-tab bar: geometry of the green pill behind the selected
// tab and the look of both buttons. The layout draws what this says.
class CustomTabBarView : public QObject {
    Q_OBJECT
    Q_PROPERTY(TabType selectedTab READ selectedTab NOTIFY styleChanged)
    Q_PROPERTY(QRectF pillFrame READ pillFrame NOTIFY pillFrameChanged)
    Q_PROPERTY(double pillCornerRadius READ pillCornerRadius NOTIFY pillFrameChanged)
    Q_PROPERTY(double animationDuration READ animationDuration NOTIFY pillFrameChanged)
    Q_PROPERTY(QString exploreIcon READ exploreIcon NOTIFY styleChanged)
    Q_PROPERTY(QString libraryIcon READ libraryIcon NOTIFY styleChanged)
    Q_PROPERTY(QString exploreTextColor READ exploreTextColor NOTIFY styleChanged)
    Q_PROPERTY(QString libraryTextColor READ libraryTextColor NOTIFY styleChanged)
    Q_PROPERTY(QString exploreFontName READ exploreFontName NOTIFY styleChanged)
    Q_PROPERTY(QString libraryFontName READ libraryFontName NOTIFY styleChanged)
    Q_PROPERTY(QString selectedColor MEMBER selectedColor CONSTANT)
    Q_PROPERTY(QString borderColor MEMBER borderColor CONSTANT)
public:
    enum TabType {
        explore,
        library
    };
    // Registers the enum with the meta-object system, so QML can compare selectedTab with explore
    // and library by name.
    Q_ENUM(TabType)

    explicit CustomTabBarView(QObject* parent = nullptr);

    static constexpr double cornerRadius = 30;
    static constexpr double borderWidth = 1;
    static constexpr double fontSize = 15;
    static constexpr double imageInsetLeft = 22;
    static constexpr double titleInsetLeft = 28;
    // These two colours feed the per-tab text colour getters; only selectedColor and borderColor
    // are exposed as constant properties.
    const QString selectedTextColor = "#000000";
    const QString unselectedTextColor = "#999999";
    const QString selectedColor = "#90F655";
    const QString borderColor = "#333333";

    // The pill for a bar of width x height with `tab` selected.
    static QRectF pillFrameFor(TabType tab, double width, double height);

    TabType selectedTab() const { return selectedTab_; }
    QRectF pillFrame() const { return pillFrame_; }
    // Half the height makes the pill's ends fully round: a 64-point bar gives a 48-point pill with
    // a radius of 24.
    double pillCornerRadius() const { return pillFrame_.height() / 2; }
    // 0 when the pill jumps (layout), 0.25 s when a tap moves it.
    double animationDuration() const { return animationDuration_; }

    // Every style getter depends only on selectedTab_, so the single styleChanged signal refreshes
    // them all.
    QString exploreIcon() const { return selectedTab_ == explore ? "explore_selected" : "explore_unselected"; }
    QString libraryIcon() const { return selectedTab_ == library ? "library_selected" : "library_unselected"; }
    QString exploreTextColor() const { return selectedTab_ == explore ? selectedTextColor : unselectedTextColor; }
    QString libraryTextColor() const { return selectedTab_ == library ? selectedTextColor : unselectedTextColor; }
    QString exploreFontName() const { return selectedTab_ == explore ? "DMSans-Bold" : "DMSans-Medium"; }
    QString libraryFontName() const { return selectedTab_ == library ? "DMSans-Bold" : "DMSans-Medium"; }

    // The lifetime object is watched through a QPointer; once it is destroyed, taps no longer
    // reach the delegate, though the pointer is kept.
    void setDelegate(CustomTabBarViewDelegate* delegate, QObject* lifetime);

    // A layout pass: the pill takes its frame at once.
    Q_INVOKABLE void layout(double width, double height);
    Q_INVOKABLE void didTapExplore();
    Q_INVOKABLE void didTapLibrary();

signals:
    void pillFrameChanged();
    void styleChanged();

private:
    void select(TabType tab);

    // The bar starts on explore.
    TabType selectedTab_ = explore;
    QRectF pillFrame_;
    // The size from the last layout call; select reuses it, so a tap before any layout gives
    // explore the pill (8, 8, 155, -16).
    double width_ = 0;
    double height_ = 0;
    double animationDuration_ = 0;
    CustomTabBarViewDelegate* delegate_ = nullptr;
    // Guards delegate_: it turns null when the object passed to setDelegate is destroyed.
    QPointer<QObject> delegateLifetime_;
};

} // namespace gurnbox
