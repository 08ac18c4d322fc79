#pragma once
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include "effects/mesh/MeshTopology.h"

namespace gurnbox::mesh {

// Where a mesh distortion draws its mesh: a rectangle of the picture given
// by its middle and size (shares of the picture's width and height), turned
// about its middle (radians, clockwise on screen). The whole picture by
// default; outside a smaller frame the picture stays as it is.
struct MeshFrame {
    QPointF center{0.5, 0.5};
    QSizeF size{1.0, 1.0};
    double turn = 0;

    bool isWholePicture() const { return center == QPointF(0.5, 0.5) && size == QSizeF(1.0, 1.0) && turn == 0; }
};

// The vertices of one draw of a mesh inside a frame of a picture of `picture`
// pixels: first two triangles of the untouched picture, then every vertex of
// the mesh moved into the frame, each sampling the input where its
// undisplaced node now lies.
struct FramedMesh {
    VertexTable positions;
    VertexTable textureCoordinates;
    int vertexCount() const { return int(positions.size() / 2); }
};
FramedMesh framedMesh(const VertexTable& positions, const VertexTable& textureCoordinates, const MeshFrame& frame,
                      QSize picture);

} // namespace gurnbox::mesh
