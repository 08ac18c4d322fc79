#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <optional>

class QWindow;

namespace gurnbox {

class PreferencesStore;

// The window's place on the desktop, remembered across starts: its size,
// position and whether it was maximised are written to the preferences as
// they change (so an app that is killed keeps them) and given back to the
// window before it shows, moved onto the screens that exist now.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(PreferencesStore& preferences, QWindow& window, QObject* parent = nullptr);

    // Shows the window where it was last time (maximised when it was), or
    // as it is on a first start.
    void restoreAndShow();

    // The remembered geometry moved and shrunk to lie on one of `screens`
    // (their available areas, the primary first), never smaller than
    // `minimum`: the screen it overlaps most, else the primary one. None
    // when nothing is remembered or no screen is known.
    static std::optional<QRect> placedOnScreens(const QRect& saved, const QList<QRect>& screens, const QSize& minimum);
    // "x,y,width,height", as the preferences keep it; none for anything else.
    static std::optional<QRect> parseGeometry(const QString& text);
    static QString formatGeometry(const QRect& geometry);

    // How long a change settles before it is written (a drag sends many).
    static constexpr int saveDelayMs = 200;

private:
    void scheduleSave();
    void save();

    PreferencesStore& preferences_;
    QPointer<QWindow> window_;
    QTimer saveTimer_;
    bool shown_ = false;
};

} // namespace gurnbox
