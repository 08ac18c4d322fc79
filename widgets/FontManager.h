#pragma once
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>

namespace gurnbox {

// Fonts by their PostScript names ("DMSans-SemiBold"). A name that is not
// installed gives the system font of the same size. Sizes are points, which
// are the window's logical pixels.
class FontManager : public QObject {
    Q_OBJECT
public:
    explicit FontManager(QObject* parent = nullptr) : QObject(parent) {}

    // Registers every .ttf/.otf of the folder under the file's base name,
    // which is the face's PostScript name. Returns how many were loaded.
    static int loadBundledFonts(const QString& folder);
    static bool hasFont(const QString& name);

    static QFont font(const QString& name, double size);
    // The styled controls' rule: -3 points on 568-point screens, +2 on 736
    // and 896, unchanged elsewhere.
    static double adjustedSize(double size, double screenHeight);

    // Sets the font of a text, text input, text edit or button; any other
    // view is left alone and the console says so.
    static bool apply(QObject* view, const QString& name, double size);

    // For layouts.
    Q_INVOKABLE QFont named(const QString& name, double size) const { return font(name, size); }
    Q_INVOKABLE QFont adjusted(const QString& name, double size) const;

private:
    struct Face {
        QString family;
        int weight;
    };
    static QHash<QString, Face>& faces();
};

} // namespace gurnbox
