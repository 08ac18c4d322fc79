#pragma once
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "platform/EffectImage.h"

namespace gurnbox {

// A burst's four pictures on one sheet, as a photo booth's strip of prints:
// two by two on a white card, in the order taken (left to right, then top
// to bottom), each cell the first picture's proportions, with an even white
// margin around and between them.
struct BurstSheetLayout {
    static constexpr int pictures = 4;
    // A cell's longest side at most: four full-size stills would make a
    // sheet no viewer opens gladly.
    static constexpr int maxCellSide = 1600;

    QSize sheetSize;
    std::array<QRect, pictures> cells;

    static BurstSheetLayout forPicture(QSize pictureSize);
};

// The sheet of exactly four pictures; a picture of other proportions than
// the first fills its cell, centred and cut to it.
Outcome<EffectImage> composeBurstSheet(const std::vector<EffectImage>& pictures);

} // namespace gurnbox
