#pragma once
#include <QImage>
#include <QPointF>
#include <QRect>
#include <memory>
#include <vector>

#include "faces/LandmarkModelData.h"

namespace gurnbox::faces {

// Places a face's points in a box as dlib's shape predictor does (the same
// cascade of regression-tree forests, the same transforms and arithmetic,
// so the same points), reading the trees where the model's numbers lie.
// dlib's own predictor holds every leaf in a matrix of its own, 100 MB
// built anew by every process; this one reads a mapped flat copy as it is
// and touches only the leaves a face reaches.
class LandmarkPredictor {
public:
    LandmarkPredictor() = default;
    // `keep` holds what `model` views for as long as the predictor lives.
    LandmarkPredictor(LandmarkModelView model, std::shared_ptr<const void> keep);

    int pointCount() const { return model_.pointCount(); }

    // The points of the face in `box` (whole pixels) of a grey picture, in
    // its pixels, rounded to whole ones as dlib gives them.
    std::vector<QPointF> place(const QImage& gray, QRect box) const;

private:
    LandmarkModelView model_;
    std::shared_ptr<const void> keep_;
};

} // namespace gurnbox::faces
