#pragma once
#include <QImage>
#include <QString>
#include <vector>

namespace gurnbox::cli {

// One picture of a contact sheet and the name printed under it.
struct SheetTile {
    QString name;
    QImage picture;
};

// A group of tiles under a heading ("Distortions").
struct SheetSection {
    QString heading;
    std::vector<SheetTile> tiles;
};

// Draws the sections one below the other under a title: each tile fitted
// into a cell of a fixed grid, its name below it (elided to the cell), a
// missing picture drawn as an empty frame. Needs a QGuiApplication (fonts);
// `fontFile` is the face to draw the names with, the system's when empty or
// unreadable.
QImage drawContactSheet(const QString& title, const std::vector<SheetSection>& sections, const QString& fontFile);

} // namespace gurnbox::cli
