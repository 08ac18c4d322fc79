/*
 * Renders a contact sheet image: a title, then each section's heading over its tiles in a
 * ten-column grid. The height is summed from the sections' row counts before drawing, and the same
 * counts advance the drawing cursor, so both must agree.
 */
#include "cli/ContactSheet.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace gurnbox::cli {
namespace {

// A tenth of a phone screen's width per cell: ten columns fit a laptop
// screen at full size, and a sheet of a hundred effects stays a few MB.
constexpr int columns = 10;
// Worked out, a cell is 148 × 220, so the sheet is 2·24 + 10·148 − 16 = 1512 pixels wide.
constexpr QSize pictureBounds(132, 180);
constexpr int gap = 16;
constexpr int labelHeight = 24;
constexpr int cellWidth = pictureBounds.width() + gap;
constexpr int cellHeight = pictureBounds.height() + labelHeight + gap;
constexpr int margin = 24;
constexpr int titleHeight = 56;
constexpr int headingHeight = 44;

// The app's colours: near-black ground, white text, the green accent.
const QColor background(0x12, 0x12, 0x14);
const QColor text(0xF2, 0xF2, 0xF2);
const QColor accent(0x90, 0xF6, 0x55);
const QColor frame(0x3A, 0x3A, 0x3E);

QString familyOf(const QString& fontFile)
{
    // Each call registers the font file again. An empty path, a failed load or a face with no
    // family falls back to the system's general font.
    const int id = fontFile.isEmpty() ? -1 : QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : families.first();
}

QFont fontOf(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

int rowsOf(const SheetSection& section)
{
    // This is ceiling division: 0 tiles give 0 rows, 10 give 1 and 11 give 2.
    return (int(section.tiles.size()) + columns - 1) / columns;
}

} // namespace

QImage drawContactSheet(const QString& title, const std::vector<SheetSection>& sections, const QString& fontFile)
{
    int height = margin + titleHeight;
    for (const SheetSection& section : sections)
        height += headingHeight + rowsOf(section) * cellHeight;
    // The last row's trailing gap is replaced by the bottom margin. One section of 11 tiles gives
    // 24 + 56 + 44 + 2·220 + 24 − 16 = 572 pixels.
    height += margin - gap;
    QImage sheet(margin * 2 + columns * cellWidth - gap, height, QImage::Format_RGB32);
    sheet.fill(background);

    const QString family = familyOf(fontFile);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(text);
    painter.setFont(fontOf(family, 28));
    painter.drawText(QRect(margin, margin, sheet.width() - 2 * margin, titleHeight), Qt::AlignLeft | Qt::AlignTop,
                     title);

    const QFont nameFont = fontOf(family, 13);
    const QFontMetrics nameMetrics(nameFont);
    int top = margin + titleHeight;
    for (const SheetSection& section : sections) {
        painter.setPen(accent);
        painter.setFont(fontOf(family, 20));
        painter.drawText(QRect(margin, top, sheet.width() - 2 * margin, headingHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, section.heading);
        top += headingHeight;
        painter.setFont(nameFont);
        for (size_t i = 0; i < section.tiles.size(); ++i) {
            const SheetTile& tile = section.tiles[i];
            // Tile i goes in column i % 10 and row i / 10 of its section, so tile 13 is in column
            // 3, row 1.
            const QRect cell(margin + int(i % columns) * cellWidth, top + int(i / columns) * cellHeight,
                             pictureBounds.width(), pictureBounds.height());
            if (tile.picture.isNull()) {
                painter.setPen(frame);
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            } else {
                // The picture is fitted with its aspect ratio kept and then centred. A 1000 × 1000
                // picture becomes 132 × 132, placed 24 pixels below the cell's top.
                const QSize fitted = tile.picture.size().scaled(pictureBounds, Qt::KeepAspectRatio);
                const QRect target(cell.x() + (cell.width() - fitted.width()) / 2,
                                   cell.y() + (cell.height() - fitted.height()) / 2, fitted.width(), fitted.height());
                painter.drawImage(target, tile.picture);
            }
            painter.setPen(text);
            // The label band starts just below the picture bounds, and the name is elided to the
            // picture width.
            const QRect label(cell.x(), cell.bottom() + 1, cell.width(), labelHeight);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom,
                             nameMetrics.elidedText(tile.name, Qt::ElideRight, label.width()));
        }
        top += rowsOf(section) * cellHeight;
    }
    return sheet;
}

} // namespace gurnbox::cli
