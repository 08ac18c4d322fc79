/*
 * Lays out and paints the burst sheet. forPicture derives the cell and sheet sizes from one
 * picture's size. composeBurstSheet checks that there are exactly four non-null pictures, turns
 * them upright, and paints each into its cell on white.
 */
#include "capture/recording/BurstSheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace gurnbox {

BurstSheetLayout BurstSheetLayout::forPicture(QSize pictureSize)
{
    BurstSheetLayout layout;
    // An empty picture size gives the default layout: an invalid sheet size and null cells.
    if (pictureSize.isEmpty())
        return layout;
    QSize cell = pictureSize;
    if (std::max(cell.width(), cell.height()) > maxCellSide)
        cell = cell.scaled(maxCellSide, maxCellSide, Qt::KeepAspectRatio);
    // This keeps the scaled size from rounding a very thin picture down to zero width or height.
    cell = cell.expandedTo(QSize(1, 1));
    // The margin is 3% of the cell's shorter side, at least 4. A 1600×1200 cell gets 36, so the
    // sheet is 3308×2508.
    const int margin = std::max(4, int(std::lround(std::min(cell.width(), cell.height()) * 0.03)));
    layout.sheetSize = QSize(2 * cell.width() + 3 * margin, 2 * cell.height() + 3 * margin);
    for (int i = 0; i < pictures; ++i) {
        const int column = i % 2, row = i / 2;
        layout.cells[size_t(i)] = QRect(margin + column * (cell.width() + margin),
                                        margin + row * (cell.height() + margin), cell.width(), cell.height());
    }
    return layout;
}

Outcome<EffectImage> composeBurstSheet(const std::vector<EffectImage>& pictures)
{
    if (pictures.size() != size_t(BurstSheetLayout::pictures))
        return Failure(QStringLiteral("a burst sheet takes four pictures, not %1").arg(pictures.size()));
    std::vector<QImage> upright;
    for (const EffectImage& picture : pictures) {
        if (picture.isNull())
            return Failure(QStringLiteral("a picture of the burst is empty"));
        upright.push_back(picture.upright().bitmap());
    }
    const BurstSheetLayout layout = BurstSheetLayout::forPicture(upright.front().size());
    QImage sheet(layout.sheetSize, QImage::Format_RGB32);
    if (sheet.isNull())
        return Failure(
            QStringLiteral("no memory for a %1×%2 sheet").arg(layout.sheetSize.width()).arg(layout.sheetSize.height()));
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < upright.size(); ++i) {
        const QRect cell = layout.cells[i];
        // The picture is scaled to cover the cell, then its centre is cut out. A 1200×1600 picture
        // in a 1600×1200 cell becomes 1600×2133, and the part drawn starts (2133−1200)/2 = 466
        // rows down.
        const QImage filled = upright[i].scaled(cell.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRect part(QPoint((filled.width() - cell.width()) / 2, (filled.height() - cell.height()) / 2),
                         cell.size());
        painter.drawImage(cell.topLeft(), filled, part);
    }
    painter.end();
    return EffectImage(std::move(sheet));
}

} // namespace gurnbox
