#pragma once
#include <QByteArray>
#include <QString>

namespace gurnbox {

// A key of the preferences file with the type its value is kept as and the
// value it reads as while absent or unreadable. PreferencesStore reads and
// writes through these (get, stored, set).
template <class T>
struct PreferenceKey {
    QString name;
    T fallback;

    // The store's by-name calls take a key wherever they take its name.
    operator const QString&() const { return name; }
};

// Every key the product keeps in "preferences.json", once. The names are
// the file's own, so files written by earlier versions read back unchanged.
namespace preference {

// Set once the onboarding has been shown; the first screen asks only whether it is there.
inline const PreferenceKey<bool> onboardingSeen{QStringLiteral("isOnBoardingScreenAppeared"), false};
// Set once the user agreed to the cloud processing of photos; asked the same way.
inline const PreferenceKey<bool> cloudProcessingAgreed{QStringLiteral("isAgreeCloudPhotoProcessing"), false};
// The settings screen's sound switch.
inline const PreferenceKey<bool> soundEnabled{QStringLiteral("isSoundEnable"), false};
// The booth's countdown before the shutter.
inline const PreferenceKey<bool> boothCountdown{QStringLiteral("boothCountdown"), false};
// "Follow faces": distortions fitted to the faces found (the booth, its
// grid and the result carousel); off draws them at their fixed positions.
inline const PreferenceKey<bool> followFaces{QStringLiteral("followFaces"), true};
// Booth captures and result screens counted for the rating request.
inline const PreferenceKey<qint64> ratingCaptureCount{QStringLiteral("ratingAlertShowCount"), 0};
inline const PreferenceKey<qint64> ratingResultCount{QStringLiteral("rateAppCount"), 0};
// The AI edits left today as the quota store last said.
inline const PreferenceKey<qint64> credits{QStringLiteral("Credits"), 0};
// The photo library folder the user chose on the photo source's panel.
inline const PreferenceKey<QString> photoLibraryFolder{QStringLiteral("photoLibraryFolder"), QString()};
// The image-edit service's key, where OPENAI_API_KEY does not give one.
inline const PreferenceKey<QString> imageEditKey{QStringLiteral("OpenAIAPIKey"), QString()};
// The app window's place and size on the desktop ("x,y,width,height") and
// whether it was maximised, kept as they change.
inline const PreferenceKey<QString> windowGeometry{QStringLiteral("windowGeometry"), QString()};
inline const PreferenceKey<bool> windowMaximized{QStringLiteral("windowMaximized"), false};
// The saved-photo records: a JSON list, kept as data.
inline const PreferenceKey<QByteArray> savedPhotos{QStringLiteral("userSavedVideos"), QByteArray()};

} // namespace preference

} // namespace gurnbox
