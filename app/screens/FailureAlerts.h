#pragma once
#include <QString>

namespace gurnbox {

class AppDelegate;
class ParentViewController;

// The one-button alerts that say why something the user asked for did not
// happen, each over `presenter` (over whatever it already presents).

// A chosen or tapped picture file that gives no picture (empty, damaged,
// not a picture, gone).
void showUnreadablePictureAlert(AppDelegate& app, ParentViewController* presenter, const QString& path);

// No program took a web link: the link is copied to the clipboard and shown.
void showLinkNotOpenedAlert(AppDelegate& app, ParentViewController* presenter, const QString& link);

// No mail program took a support mail: the phone's "Device not found.", and
// the support address, which is copied to the clipboard.
void showNoMailProgramAlert(AppDelegate& app, ParentViewController* presenter);

// The desktop has no settings page for this app (notifications, camera access).
void showNoSettingsPageAlert(AppDelegate& app, ParentViewController* presenter);

// AI styles need the image-edit service's key; "Settings" opens the screen
// where it is pasted, on `presenter`'s navigation stack.
void showNoImageEditKeyAlert(AppDelegate& app, ParentViewController* presenter);

// Puts `text` on the clipboard; false when there is none.
bool copyToClipboard(const QString& text);

} // namespace gurnbox
