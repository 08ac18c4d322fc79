/*
 * Names each mesh distortion as a one-line subclass of a template that only swaps the vertex table
 * for its shape's positions. All drawing, properties and framing come from
 * LFFTriangularDrawingEffect.
 */
#pragma once
#include "effects/mesh/LFFTriangularDrawingEffect.h"
#include "effects/mesh/MeshWarps.h"

namespace gurnbox {

// A mesh distortion whose whole difference is its shape.
template <mesh::MeshShape Shape>
class MeshMember : public LFFTriangularDrawingEffect {
public:
    // The base requires this table to live unchanged for the process, which lets nodeBuffer key
    // its cache on the table's address.
    const mesh::VertexTable& vertexTable() const override { return mesh::positions(Shape); }
};

class Puppy : public MeshMember<mesh::MeshShape::Puppy> {};
class Bobble : public MeshMember<mesh::MeshShape::Bobble> {};
class Hammerhead : public MeshMember<mesh::MeshShape::Hammerhead> {};
class LFFBigNoseTriangular : public MeshMember<mesh::MeshShape::BigNose> {};
class LFFEggTriangular : public MeshMember<mesh::MeshShape::Egg> {};
class LFFFishEyeTriangular : public MeshMember<mesh::MeshShape::FishEye> {};
class LFFFishHeadTriangularEffect : public MeshMember<mesh::MeshShape::FishHead> {};
class LFFBrainTriangularEffect : public MeshMember<mesh::MeshShape::Brain> {};
// Draws with the fish-eye's table, value for value.
class LFFBigMouth2 : public MeshMember<mesh::MeshShape::FishEye> {};

} // namespace gurnbox
