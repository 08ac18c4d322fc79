/*
 * Keeps the window's place in the preferences. Each move, resize or state change of the window
 * restarts a single-shot timer, and when it fires save() writes the maximised flag and, for a
 * normal window, the "x,y,width,height" text. restoreAndShow() reads that text back, fits it onto
 * the current screens' available areas through placedOnScreens() and only then shows the window.
 * Showing is also what arms saving, so changes before it are never scheduled. A save still waiting
 * when the application quits is written at once.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/Log.h"
#include "platform/PreferencesStore.h"

namespace gurnbox {

WindowPlacement::WindowPlacement(PreferencesStore& preferences, QWindow& window, QObject* parent)
    : QObject(parent), preferences_(preferences), window_(&window)
{
    // Restarted by every change, so of a burst only the last state is written, saveDelayMs after
    // it.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(saveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &WindowPlacement::save);
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, signal, this, &WindowPlacement::scheduleSave);
    connect(&window, &QWindow::windowStateChanged, this, &WindowPlacement::scheduleSave);
    // A quit right after a change still keeps it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Only a change still waiting on the timer is written here.
        if (saveTimer_.isActive()) {
            saveTimer_.stop();
            save();
        }
    });
}

std::optional<QRect> WindowPlacement::parseGeometry(const QString& text)
{
    // A text with other than four comma-separated fields, such as "10,20,300", gives none.
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Fields are trimmed, so "10, 20, 300, 400" parses; a single field that is not an integer
        // fails the whole text.
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect geometry(values[0], values[1], values[2], values[3]);
    // A zero or negative size is refused, so "0,0,0,400" gives none; negative x and y are kept, as
    // a window left of or above the primary screen has them.
    if (geometry.width() <= 0 || geometry.height() <= 0)
        return std::nullopt;
    return geometry;
}

QString WindowPlacement::formatGeometry(const QRect& geometry)
{
    // The inverse of parseGeometry: QRect(10, 20, 300, 400) becomes "10,20,300,400".
    return QStringLiteral("%1,%2,%3,%4")
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height());
}

std::optional<QRect> WindowPlacement::placedOnScreens(const QRect& saved, const QList<QRect>& screens,
                                                      const QSize& minimum)
{
    if (!saved.isValid() || screens.isEmpty())
        return std::nullopt;
    // The screen showing most of the window; a window on a screen that has
    // gone comes back on the primary one.
    QRect screen = screens.first();
    // Starts at zero, so a screen counts only with a positive overlap; the comparison is strict,
    // so a tie keeps the earlier screen, and with no overlap `screen` stays the first entry.
    qint64 bestOverlap = 0;
    for (const QRect& candidate : screens) {
        const QRect overlap = candidate.intersected(saved);
        // Computed in 64 bits so the area of a large rectangle cannot overflow int.
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            screen = candidate;
        }
    }
    // Shrunk to the screen but never below `minimum`: a saved width of 2000 on a 1920-wide screen
    // with minimum 360 gives 1920; a minimum wider than the screen wins, and the window then
    // reaches past its right edge.
    const int width = std::max(minimum.width(), std::min(saved.width(), screen.width()));
    const int height = std::max(minimum.height(), std::min(saved.height(), screen.height()));
    QRect placed(saved.topLeft(), QSize(width, height));
    // A window on no screen at all is first centred on the chosen one.
    if (bestOverlap == 0)
        placed.moveCenter(screen.center());
    // Wholly on the screen where it fits; its top left corner always is.
    placed.moveLeft(std::max(screen.left(), std::min(placed.left(), screen.right() + 1 - width)));
    placed.moveTop(std::max(screen.top(), std::min(placed.top(), screen.bottom() + 1 - height)));
    return placed;
}

void WindowPlacement::restoreAndShow()
{
    if (!window_)
        return;
    // The primary screen goes first, since placedOnScreens falls back on the first entry.
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    const auto saved = parseGeometry(preferences_.get(preference::windowGeometry));
    // Absent or unreadable remembered text gives no placement.
    const auto placed = saved ? placedOnScreens(*saved, screens, window_->minimumSize()) : std::optional<QRect>();
    if (placed)
        window_->setGeometry(*placed);
    else if (!screens.isEmpty() && !screens.first().contains(window_->geometry())) {
        // A first start on a screen smaller than the phone: the window fits.
        const auto fitted = placedOnScreens(window_->geometry(), screens, window_->minimumSize());
        if (fitted)
            window_->setGeometry(*fitted);
    }
    // Saving starts here: the geometry set above does not schedule a save, but changes made while
    // showing do.
    shown_ = true;
    if (preferences_.get(preference::windowMaximized))
        window_->showMaximized();
    else
        window_->show();
}

void WindowPlacement::scheduleSave()
{
    if (shown_)
        saveTimer_.start();
}

void WindowPlacement::save()
{
    // A window that is hidden, not yet shown or destroyed leaves the stored values as they are.
    if (!window_ || !window_->isVisible())
        return;
    const Qt::WindowStates state = window_->windowStates();
    // Full screen is for this run only; the window comes back as it was
    // before it.
    if (state & Qt::WindowFullScreen)
        return;
    const bool maximized = state & Qt::WindowMaximized;
    // Written only when it differs, so unchanged states cost no write.
    if (preferences_.get(preference::windowMaximized) != maximized)
        preferences_.set(preference::windowMaximized, maximized);
    // A maximised window keeps the size it had before, to come back to.
    if (maximized || state & Qt::WindowMinimized)
        return;
    const QString geometry = formatGeometry(window_->geometry());
    if (preferences_.get(preference::windowGeometry) != geometry) {
        preferences_.set(preference::windowGeometry, geometry);
        logLine(lcApp, "Window: " + geometry);
    }
}

} // namespace gurnbox
