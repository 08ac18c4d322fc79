/*
 * Loads bundled font files into a static table from PostScript name to family and weight, and
 * turns names into QFonts. loadBundledFonts has to run before font, hasFont, adjusted or apply can
 * find a bundled face. Until then, and for any unknown name, font falls back to the system's
 * general font. adjusted adds the per-screen size rule, reading the shared DeviceValues at each
 * call. apply sets the result on a Quick text item through its "font" property.
 */
#include "widgets/FontManager.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include "platform/Log.h"
#include "widgets/DeviceValues.h"

namespace gurnbox {

namespace {
// Weight by the style part of a PostScript name ("DMSans-ExtraBold").
int weightOfStyle(const QString& style)
{
    // The first startsWith match wins, so longer prefixes sit before their shorter ones. Otherwise
    // "DMSans-ExtraBold" would match "Bold" and "ExtraLight" would match "Light".
    static const QList<QPair<QString, int>> weights{
        {"ExtraLight", QFont::ExtraLight}, {"ExtraBold", QFont::ExtraBold}, {"SemiBold", QFont::DemiBold},
        {"Semibold", QFont::DemiBold},     {"Thin", QFont::Thin},           {"Light", QFont::Light},
        {"Medium", QFont::Medium},         {"Bold", QFont::Bold},           {"Black", QFont::Black},
    };
    for (const auto& [name, weight] : weights)
        if (style.startsWith(name))
            return weight;
    // Any style without a listed prefix, such as "Regular" or "Italic", gets Normal.
    return QFont::Normal;
}
} // namespace

QHash<QString, FontManager::Face>& FontManager::faces()
{
    static QHash<QString, Face> registered;
    return registered;
}

int FontManager::loadBundledFonts(const QString& folder)
{
    int loaded = 0;
    // Sorted by name, so files sharing a base name resolve the same way each run: the later file
    // replaces the earlier entry, making "X.ttf" win over "X.otf".
    const auto files = QDir(folder).entryInfoList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A file that fails to load is logged and skipped, and is not counted in the result.
        if (id < 0 || families.isEmpty()) {
            logProblem(lcWidgets, "FontManager: Could not load font " + file.fileName());
            continue;
        }
        const QString name = file.completeBaseName();
        // The family comes from the loaded file and the weight from the file name after its first
        // hyphen. For example, "DMSans-SemiBold.ttf" is stored as "DMSans-SemiBold" with DemiBold.
        faces().insert(name, Face{families.first(), weightOfStyle(name.section('-', 1))});
        ++loaded;
    }
    return loaded;
}

bool FontManager::hasFont(const QString& name)
{
    return faces().contains(name);
}

QFont FontManager::font(const QString& name, double size)
{
    const auto found = faces().constFind(name);
    QFont font =
        found == faces().constEnd() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(found->family);
    if (found != faces().constEnd())
        font.setWeight(QFont::Weight(found->weight));
    // Sets pixel size because sizes are the window's logical pixels. The size is rounded and kept
    // at least 1, so 0.4 or a negative size gives 1.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

double FontManager::adjustedSize(double size, double screenHeight)
{
    // Exact comparisons: a 569-point screen is unchanged. Size 17 becomes 14 on a 568 screen and
    // 19 on an 896 one.
    if (screenHeight == 568)
        return size - 3;
    if (screenHeight == 736 || screenHeight == 896)
        return size + 2;
    return size;
}

QFont FontManager::adjusted(const QString& name, double size) const
{
    // Phones' text sizes follow their screens; a pad's or a desktop's window
    // that happens to be as high as one of them keeps its sizes.
    const DeviceProfile& device = DeviceValues::current().profile();
    return font(name, device.pad || device.desktop ? size : adjustedSize(size, device.screenSize.height()));
}

bool FontManager::apply(QObject* view, const QString& name, double size)
{
    if (!view)
        return false;
    // inherits also accepts subclasses of these types. The first match wins and receives the
    // unadjusted font.
    static const char* const textViews[] = {"QQuickText", "QQuickTextInput", "QQuickTextEdit", "QQuickAbstractButton"};
    for (const char* kind : textViews) {
        if (view->inherits(kind)) {
            view->setProperty("font", font(name, size));
            return true;
        }
    }
    logProblem(lcWidgets, QString("FontManager: Unsupported view type: ") + view->metaObject()->className());
    return false;
}

} // namespace gurnbox
