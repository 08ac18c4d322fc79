#pragma once
#include <QByteArray>
#include <QDateTime>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Outcome.h"

namespace gurnbox::faces {

// The landmark model's numbers, as dlib's shape predictor holds them: a
// mean shape and a cascade of regression-tree forests, each forest reading
// pixels placed relative to the current shape's points.
struct LandmarkModelData {
    struct Split {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        float threshold = 0;
    };
    struct Tree {
        std::vector<Split> splits;
        // One shape change (x, y for every point) per leaf, leaf after leaf.
        std::vector<float> leaves;
    };
    struct Cascade {
        std::vector<Tree> trees;
        // For each pixel read: the point it is placed by and its offset.
        std::vector<std::uint32_t> anchors;
        std::vector<std::array<float, 2>> offsets;
    };
    // x, y for every point.
    std::vector<float> meanShape;
    std::vector<Cascade> cascades;

    int pointCount() const { return int(meanShape.size() / 2); }
};

// Reads the model file as dlib writes it (its serialisation of a
// shape_predictor, version 1, with binary numbers).
Outcome<LandmarkModelData> parseDlibLandmarkModel(const QByteArray& file);

// The flat copy: the same numbers as they lie in memory, which reads about
// ten times faster than dlib's own file. It names the original's size and
// time, so that a copy of another model is never taken for it.
struct ModelFileStamp {
    qint64 size = 0;
    qint64 modifiedMs = 0;
};
QByteArray flatLandmarkModel(const LandmarkModelData& model, ModelFileStamp original);

// A model's numbers where they lie, copied nowhere: in a flat copy's bytes
// (mapped, so reading the model costs little more than mapping it) or in a
// LandmarkModelData. What it views must outlive it.
struct LandmarkModelView {
    struct Tree {
        std::span<const LandmarkModelData::Split> splits;
        std::span<const float> leaves;
    };
    struct Cascade {
        std::vector<Tree> trees;
        std::span<const std::uint32_t> anchors;
        std::span<const std::array<float, 2>> offsets;
    };
    std::span<const float> meanShape;
    std::vector<Cascade> cascades;

    int pointCount() const { return int(meanShape.size() / 2); }
};

// Both fail for numbers that do not fit together (a split that reads a pixel
// its cascade does not place, a pixel placed by a point the shape lacks, a
// tree with another number of leaves than its splits make), so a damaged
// model can never read outside its numbers. The flat copy's view fails too
// for a copy of another original, a damaged copy and one of an older layout.
Outcome<LandmarkModelView> viewLandmarkModel(const LandmarkModelData& model);
Outcome<LandmarkModelView> viewFlatLandmarkModel(const QByteArray& flat, ModelFileStamp original);

} // namespace gurnbox::faces
