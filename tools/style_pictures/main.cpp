// gurnbox-style-pictures: makes the pictures of every AI style of the style
// catalogue from the sample faces. For a style named N it writes
//   N.jpg   the thumbnail (strips, grids, result carousel), 300 x 380
//   _N.jpg  the large picture (featured carousel), 640 x 620
// Each picture is a sample face (chosen from N, so it is stable), cropped to
// the face, given a look that fits the style's category and a colour wash
// from the name. No text: the screens show the name beside the picture.
// Local styles ("Gurn Funny", "Gurn Effects") are skipped: they show their
// effects' own previews.
//
// Usage: gurnbox-style-pictures [--resources DIR] [--out DIR]
//   (out defaults to <resources>/styles)
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Resources.h"
#include "styling/catalog/LocalStyles.h"
#include "styling/catalog/StyleCatalog.h"

using namespace gurnbox;

namespace {

quint32 hashOf(const QString& text)
{
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return quint32(uchar(digest[0])) << 24 | quint32(uchar(digest[1])) << 16 | quint32(uchar(digest[2])) << 8 |
           quint32(uchar(digest[3]));
}

QImage grey(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgb(g, g, g);
        }
    }
    return out;
}

// Pencil lines: the difference between the picture and a blurred copy.
QImage sketch(const QImage& image)
{
    const QImage g = grey(image);
    const QImage soft = g.scaled(g.width() / 6, g.height() / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .scaled(g.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(g.size(), QImage::Format_RGB32);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const int a = qRed(g.pixel(x, y));
            const int b = qRed(soft.pixel(x, y));
            const int v = std::clamp(255 - std::abs(a - b) * 4, 0, 255);
            out.setPixel(x, y, qRgb(v, v, int(v * 0.97)));
        }
    return out;
}

QImage posterize(const QImage& image, int levels)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    const int step = 255 / (levels - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            auto q = [&](int c) { return std::clamp(int(std::lround(double(c) / step)) * step, 0, 255); };
            line[x] = qRgb(q(qRed(line[x])), q(qGreen(line[x])), q(qBlue(line[x])));
        }
    }
    return out;
}

// Scales every channel around mid-grey and mixes in a tint.
QImage grade(const QImage& image, double contrast, double brightness, QColor tint, double tintAmount, double saturation)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            double r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const double l = 0.3 * r + 0.59 * g + 0.11 * b;
            r = l + (r - l) * saturation;
            g = l + (g - l) * saturation;
            b = l + (b - l) * saturation;
            auto c = [&](double v, int t) {
                v = (v - 128) * contrast + 128 + brightness;
                v = v * (1 - tintAmount) + t * tintAmount;
                return std::clamp(int(v), 0, 255);
            };
            line[x] = qRgb(c(r, tint.red()), c(g, tint.green()), c(b, tint.blue()));
        }
    }
    return out;
}

QImage pixelate(const QImage& image, int block)
{
    return image.scaled(image.width() / block, image.height() / block, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The look of a category.
QImage lookFor(const QString& category, const QImage& face, const QColor& wash)
{
    if (category == "Sketch & Doodle")
        return sketch(face);
    if (category == "Minimalist and Flat")
        return posterize(grade(face, 1.1, 10, wash, 0.25, 1.2), 4);
    if (category == "Dark & Moody")
        return grade(face, 1.35, -45, QColor("#1B2238"), 0.25, 0.55);
    if (category == "Vintage & Retro" || category == "Retro")
        return grade(face, 0.9, 8, QColor("#A0703C"), 0.35, 0.35);
    if (category == "Cartoon" || category == "Pop Culture")
        return posterize(grade(face, 1.25, 5, wash, 0.15, 1.6), 5);
    if (category == "Classic Art")
        return grade(face, 1.05, -5, QColor("#8A6A3A"), 0.3, 0.75);
    if (category == "Fantasy & Sci-Fi")
        return grade(face, 1.3, -10, wash, 0.35, 1.3);
    if (category == "3D Models")
        return pixelate(grade(face, 1.2, 10, wash, 0.2, 1.2), 3);
    if (category == "Funny Faces")
        return grade(face, 1.15, 10, wash, 0.2, 1.4);
    return grade(face, 1.15, 0, wash, 0.3, 1.25);
}

// The sample faces put the eye midpoint at (0.5, 0.40) of a 3:4 portrait
// with the chin near 0.85: the face fills the middle of the frame from the
// hairline down. The crop keeps that part in the picture's shape, so a cell
// that crops it further still shows eyes, nose and mouth.
QRect faceCrop(QSize face, QSize picture)
{
    const double centreY = 0.52 * face.height();
    double height = 0.78 * face.height();
    double width = height * picture.width() / picture.height();
    if (width > face.width()) {
        width = face.width();
        height = width * picture.height() / picture.width();
    }
    const double top = std::clamp(centreY - height / 2, 0.0, face.height() - height);
    return QRect(qRound((face.width() - width) / 2), qRound(top), qRound(width), qRound(height));
}

// The picture carries no text: every screen writes the style's name itself.
QImage compose(const QImage& face, const QString& category, const QString& name, QSize size)
{
    const QColor wash = QColor::fromHsv(int(hashOf(name) % 360), 170, 240);
    const QImage cropped =
        face.copy(faceCrop(face.size(), size)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return lookFor(category, cropped, wash);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption resources("resources", "Resources folder.", "dir");
    QCommandLineOption out("out", "Where the pictures go (default <resources>/styles).", "dir");
    parser.addOptions({resources, out});
    parser.process(application);
    if (parser.isSet(resources))
        Resources::setRoot(parser.value(resources));

    StyleCatalog catalog;
    catalog.loadStyleCatalog();
    if (catalog.arrAllAffirmations.empty()) {
        std::fprintf(stderr, "gurnbox-style-pictures: the style catalogue is empty or missing\n");
        return 1;
    }
    QList<QImage> faces;
    for (const char* name : {"Face1", "Face2", "Face3", "Face4", "Face5"})
        if (auto face = Resources::image(name))
            faces << face->upright().bitmap();
    if (faces.isEmpty()) {
        std::fprintf(stderr, "gurnbox-style-pictures: no sample faces found\n");
        return 1;
    }
    const QString folder = parser.isSet(out) ? parser.value(out) : QDir(Resources::root()).filePath("styles");
    QDir().mkpath(folder);
    int written = 0;
    for (const auto& category : catalog.arrAllAffirmations) {
        const QString categoryName = category->categoryName.value_or(QString());
        if (categoryName == gurnFunnyCategory || categoryName == gurnEffectsCategory)
            continue;
        for (const auto& item : category->arrAffirmations) {
            if (item->name.isEmpty() || item->name.contains('/'))
                continue;
            const QImage& face = faces[int(hashOf(item->name) % quint32(faces.size()))];
            const QImage thumb = compose(face, categoryName, item->name, QSize(300, 380));
            const QImage large = compose(face, categoryName, item->name, QSize(640, 620));
            const bool ok = thumb.save(QDir(folder).filePath(item->name + ".jpg"), "JPEG", 80) &&
                            large.save(QDir(folder).filePath("_" + item->name + ".jpg"), "JPEG", 80);
            if (!ok) {
                std::fprintf(stderr, "gurnbox-style-pictures: could not write the pictures of %s\n",
                             qPrintable(item->name));
                return 1;
            }
            written += 2;
        }
    }
    std::printf("%d pictures written to %s\n", written, qPrintable(folder));
    return 0;
}
