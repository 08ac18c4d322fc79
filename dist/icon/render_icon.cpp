// gurnbox-render-icon: renders the SVG app icon to a square PNG at build
// time, so the bitmaps in the installed icon theme always match the SVG.
// Usage: gurnbox-render-icon ICON.svg SIZE OUTPUT.png
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    bool sizeOk = false;
    const int size = args.size() == 4 ? args[2].toInt(&sizeOk) : 0;
    if (!sizeOk || size <= 0) {
        std::fprintf(stderr, "usage: gurnbox-render-icon ICON.svg SIZE OUTPUT.png\n");
        return 2;
    }
    // The SVG image plugin (Qt SVG) renders at the size asked for, not a
    // scaled-up bitmap.
    QImageReader reader(args[1], "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "gurnbox-render-icon: %s: %s (is Qt's SVG image plugin, libqt6svg6, installed?)\n",
                     qPrintable(args[1]), qPrintable(reader.errorString()));
        return 1;
    }
    QDir().mkpath(QFileInfo(args[3]).absolutePath());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args[3], "PNG")) {
        std::fprintf(stderr, "gurnbox-render-icon: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
