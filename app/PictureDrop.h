#pragma once
#include <QList>
#include <QUrl>

namespace gurnbox {

class AppDelegate;

// A picture dropped on the window from a file manager: where it goes in the
// photo flow, as if the user had picked it there.
namespace PictureDrop {

// A local file of a picture format the app reads (by its name).
bool isPicture(const QUrl& url);
// The first picture among `urls`; an empty URL when there is none.
QUrl firstPicture(const QList<QUrl>& urls);

// On the photo source of a style (or a screen after it: the carousel, the
// save screen) the picture goes to that style's result screen as an album
// pick; in the booth, to its library mode; anywhere else (Explore, the
// Library, settings) the booth opens over the screen in library mode. Over
// an alert or a sheet, and before onboarding is done, it is left alone.
// True when it was taken.
bool open(AppDelegate& app, const QUrl& file);

} // namespace PictureDrop
} // namespace gurnbox
