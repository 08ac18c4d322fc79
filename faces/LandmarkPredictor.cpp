#include "faces/LandmarkPredictor.h"

#include <dlib/image_processing.h>

namespace gurnbox::faces {
namespace {

constexpr size_t fetchedAhead = 8;
constexpr size_t cacheLine = 64;

} // namespace

LandmarkPredictor::LandmarkPredictor(LandmarkModelView model, std::shared_ptr<const void> keep)
    : model_(std::move(model)), keep_(std::move(keep))
{
}

std::vector<QPointF> LandmarkPredictor::place(const QImage& gray, QRect box) const
{
    using dlib::impl::location;
    const size_t values = model_.meanShape.size();
    if (values == 0 || gray.format() != QImage::Format_Grayscale8)
        return {};
    dlib::matrix<float, 0, 1> meanShape;
    meanShape.set_size(long(values));
    std::copy(model_.meanShape.begin(), model_.meanShape.end(), meanShape.begin());
    dlib::matrix<float, 0, 1> shape = meanShape;
    const dlib::rectangle rect(box.left(), box.top(), box.right(), box.bottom());
    // dlib's own transforms, so that every pixel read is the one its
    // predictor reads.
    const dlib::point_transform_affine toPicture = dlib::impl::unnormalizing_tform(rect);
    std::vector<float> pixels;
    std::vector<const float*> reached;
    for (const LandmarkModelView::Cascade& cascade : model_.cascades) {
        // Where the cascade's pixels lie around the shape so far.
        const dlib::matrix<float, 2, 2> turn =
            dlib::matrix_cast<float>(dlib::impl::find_tform_between_shapes(meanShape, shape).get_m());
        pixels.resize(cascade.anchors.size());
        for (size_t i = 0; i < pixels.size(); ++i) {
            const dlib::vector<float, 2> offset(cascade.offsets[i][0], cascade.offsets[i][1]);
            const dlib::point p = toPicture(turn * offset + location(shape, cascade.anchors[i]));
            const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() < gray.width() && p.y() < gray.height();
            pixels[i] = inside ? float(gray.constScanLine(int(p.y()))[p.x()]) : 0.0f;
        }
        // Each tree's leaf moves the shape on. All of a cascade's trees read
        // the same pixels, so every leaf is found first and the leaves are
        // added after, in the trees' order: the model's memory is fetched a
        // few trees ahead instead of waited for one tree at a time.
        const std::vector<LandmarkModelView::Tree>& trees = cascade.trees;
        reached.resize(trees.size());
        for (size_t t = 0; t < trees.size(); ++t) {
            if (t + fetchedAhead < trees.size())
                __builtin_prefetch(trees[t + fetchedAhead].splits.data());
            const LandmarkModelView::Tree& tree = trees[t];
            const size_t splits = tree.splits.size();
            size_t node = 0;
            while (node < splits) {
                const LandmarkModelData::Split& split = tree.splits[node];
                node = pixels[split.first] - pixels[split.second] > split.threshold ? 2 * node + 1 : 2 * node + 2;
            }
            reached[t] = tree.leaves.data() + (node - splits) * values;
            for (size_t byte = 0; byte < values * sizeof(float); byte += cacheLine)
                __builtin_prefetch(reinterpret_cast<const char*>(reached[t]) + byte);
        }
        float* sum = &shape(0);
        for (const float* leaf : reached)
            for (size_t k = 0; k < values; ++k)
                sum[k] += leaf[k];
    }
    std::vector<QPointF> points;
    for (long i = 0; i < long(values / 2); ++i) {
        const dlib::point p = toPicture(location(shape, i));
        points.emplace_back(p.x(), p.y());
    }
    return points;
}

} // namespace gurnbox::faces
