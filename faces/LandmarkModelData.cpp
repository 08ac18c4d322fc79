/*
 * Reads dlib's shape predictor file into owned arrays, writes those arrays as a flat binary copy,
 * and exposes either form as a checked view of spans. parseDlibLandmarkModel walks dlib's layout
 * with DlibReader. flatLandmarkModel writes the parsed data behind a header that carries the
 * source file's size and modification time. viewFlatLandmarkModel later reads that copy in place
 * with FlatReader and refuses a copy whose header names a different source. Both view functions
 * end in checked, which confirms that every index held by a tree or anchor lies within the arrays
 * it addresses.
 */
#include "faces/LandmarkModelData.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace gurnbox::faces {
namespace {

// Sizes far above any real model's: a damaged file fails instead of asking
// for gigabytes.
constexpr std::uint64_t largestCount = 1u << 24;
// Leads every flat copy; viewFlatLandmarkModel refuses bytes that do not start with it.
constexpr char flatMagic[8] = {'G', 'B', 'L', 'M', 'K', 'F', '0', '1'};

// dlib's numbers: a control byte (length in the low four bits, sign in the
// top bit) and that many bytes, least significant first; a float is a
// mantissa and a power of two written that way.
class DlibReader {
public:
    // Reads straight from the array's bytes without copying them, so the array must outlive the
    // reader.
    explicit DlibReader(const QByteArray& bytes)
        : at_(reinterpret_cast<const unsigned char*>(bytes.constData())), end_(at_ + bytes.size())
    {
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == end_; }

    // Example: a control byte of 0x82 followed by 0x34 0x12 reads 0x1234 = 4660, and the top bit
    // makes it −4660. A length of 0 or above 8, any of the bits 0x70 set, or too few bytes left
    // all fail.
    std::int64_t integer()
    {
        if (at_ >= end_)
            return fail();
        const unsigned char control = *at_++;
        const int length = control & 0x0F;
        if (length == 0 || length > 8 || (control & 0x70) != 0 || end_ - at_ < length)
            return fail();
        std::uint64_t magnitude = 0;
        for (int i = length - 1; i >= 0; --i)
            magnitude = (magnitude << 8) | at_[i];
        at_ += length;
        const auto value = std::int64_t(magnitude);
        return (control & 0x80) ? -value : value;
    }
    // Counts become sizes, so a negative count or one above largestCount (16,777,216) fails and
    // yields 0.
    std::uint64_t count()
    {
        const std::int64_t value = integer();
        if (value < 0 || std::uint64_t(value) > largestCount)
            return std::uint64_t(fail());
        return std::uint64_t(value);
    }
    // The mantissa times two to the power of the exponent: 3 and −1 give 1.5.
    float number()
    {
        const std::int64_t mantissa = integer();
        const std::int64_t exponent = integer();
        if (exponent >= 32000)
            return float(fail());
        return std::ldexp(float(mantissa), int(exponent));
    }
    // dlib writes a matrix as its rows and columns followed by its values; only a single column is
    // accepted.
    std::vector<float> column()
    {
        const std::int64_t rows = integer();
        const std::int64_t columns = integer();
        const std::uint64_t r = std::uint64_t(std::abs(rows));
        const std::uint64_t c = std::uint64_t(std::abs(columns));
        std::vector<float> values;
        if (c != 1 || r > largestCount) {
            fail();
            return values;
        }
        values.resize(r);
        for (float& v : values)
            v = number();
        return values;
    }

private:
    // Moving to the end makes every later read fail too and return 0; a count of 0 then empties
    // the caller's resizes, so parsing runs out without allocating for damaged data.
    int fail()
    {
        failed_ = true;
        at_ = end_;
        return 0;
    }
    const unsigned char* at_;
    const unsigned char* end_;
    bool failed_ = false;
};

// Appends values as their raw bytes in this machine's layout and byte order, which FlatReader
// reads back the same way; putAll puts the element count first as a 64-bit number.
class FlatWriter {
public:
    template <class T>
    void put(const T& value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    void putAll(const std::vector<T>& values)
    {
        put(std::uint64_t(values.size()));
        bytes.append(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T)));
    }
    QByteArray bytes;
};

class FlatReader {
public:
    FlatReader(const QByteArray& bytes, qsizetype from)
        : at_(bytes.constData() + from), end_(bytes.constData() + bytes.size())
    {
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == end_; }
    std::uint64_t remaining() const { return std::uint64_t(end_ - at_); }
    template <class T>
    T get()
    {
        // Short input sets failed and returns a zero value; memcpy allows the value to be read
        // from any byte address.
        T value{};
        if (end_ - at_ < qsizetype(sizeof value)) {
            failed_ = true;
            return value;
        }
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    // The values where they lie: every array of the layout starts at a
    // multiple of its values' alignment from a start that has it.
    template <class T>
    std::span<const T> viewAll()
    {
        const auto n = get<std::uint64_t>();
        // The limit is sixteen times largestCount because one flat array can join many dlib
        // columns, as a tree's leaves do. The array must also fit in the bytes left and start
        // aligned for T, since its values are read in place.
        if (failed_ || n > largestCount * 16 || std::uint64_t(end_ - at_) < n * sizeof(T) ||
            reinterpret_cast<std::uintptr_t>(at_) % alignof(T) != 0) {
            failed_ = true;
            return {};
        }
        // The span points into the buffer, which must outlive it.
        const auto* values = reinterpret_cast<const T*>(at_);
        at_ += n * sizeof(T);
        return {values, size_t(n)};
    }

private:
    const char* at_;
    const char* end_;
    bool failed_ = false;
};

} // namespace

// dlib's order: version, mean shape, forest count, then for each forest its trees (each split as
// two pixel indices and a threshold, then its leaf columns), then one anchor list per forest, then
// one offset list per forest. The file must end exactly there.
Outcome<LandmarkModelData> parseDlibLandmarkModel(const QByteArray& file)
{
    DlibReader in(file);
    if (in.integer() != 1 || in.failed())
        return Failure(QStringLiteral("not a version 1 shape predictor"));
    LandmarkModelData model;
    model.meanShape = in.column();
    const std::uint64_t forests = in.count();
    // After a failed read no cascades are made, so the loop below does nothing.
    model.cascades.resize(in.failed() ? 0 : forests);
    for (auto& cascade : model.cascades) {
        cascade.trees.resize(in.count());
        for (auto& tree : cascade.trees) {
            tree.splits.resize(in.count());
            for (auto& split : tree.splits) {
                split.first = std::uint32_t(in.count());
                split.second = std::uint32_t(in.count());
                split.threshold = in.number();
            }
            const std::uint64_t leaves = in.count();
            // The loop stops at the first failed read, so a broken column is never compared.
            for (std::uint64_t i = 0; i < leaves && !in.failed(); ++i) {
                const std::vector<float> leaf = in.column();
                // Every leaf is a full shape update as long as the mean shape; leaves are stored
                // end to end, with leaf i starting at i times that length.
                if (leaf.size() != model.meanShape.size())
                    return Failure(QStringLiteral("a leaf of another size than the shape"));
                tree.leaves.insert(tree.leaves.end(), leaf.begin(), leaf.end());
            }
        }
        if (in.failed())
            break;
    }
    // The number of anchor lists must equal the forest count; after a failure count returns 0,
    // which also fails here unless there are no forests.
    if (in.count() != model.cascades.size())
        return Failure(QStringLiteral("anchors for another number of forests"));
    for (auto& cascade : model.cascades) {
        cascade.anchors.resize(in.count());
        for (auto& anchor : cascade.anchors)
            anchor = std::uint32_t(in.count());
    }
    if (in.count() != model.cascades.size())
        return Failure(QStringLiteral("offsets for another number of forests"));
    for (auto& cascade : model.cascades) {
        cascade.offsets.resize(in.count());
        for (auto& offset : cascade.offsets)
            offset = {in.number(), in.number()};
        if (cascade.offsets.size() != cascade.anchors.size())
            return Failure(QStringLiteral("offsets and anchors differ in number"));
    }
    // Any failed read, any trailing bytes or an empty mean shape rejects the file.
    if (in.failed() || !in.atEnd() || model.meanShape.empty())
        return Failure(QStringLiteral("damaged or of another layout"));
    return model;
}

// The source file's stamp goes right after the magic, so a later read can tell whether the copy is
// stale. After it come the mean shape and the cascade count, then for each cascade its tree count,
// each tree's splits and leaves, and the cascade's anchors and offsets.
QByteArray flatLandmarkModel(const LandmarkModelData& model, ModelFileStamp original)
{
    FlatWriter out;
    out.bytes.append(flatMagic, sizeof flatMagic);
    out.put(original.size);
    out.put(original.modifiedMs);
    out.putAll(model.meanShape);
    out.put(std::uint64_t(model.cascades.size()));
    for (const auto& cascade : model.cascades) {
        out.put(std::uint64_t(cascade.trees.size()));
        for (const auto& tree : cascade.trees) {
            out.putAll(tree.splits);
            out.putAll(tree.leaves);
        }
        out.putAll(cascade.anchors);
        out.putAll(cascade.offsets);
    }
    return out.bytes;
}

namespace {

// The mean shape holds x,y pairs, so 136 values mean 68 points. Anchors must name one of those
// points, and splits must name one of the cascade's anchors. A tree of 15 splits has 16 leaves and
// needs 16 × 136 = 2176 leaf values.
Outcome<LandmarkModelView> checked(LandmarkModelView view)
{
    const size_t values = view.meanShape.size();
    if (values == 0 || values % 2 != 0)
        return Failure(QStringLiteral("a shape without points"));
    for (const auto& cascade : view.cascades) {
        if (cascade.anchors.size() != cascade.offsets.size())
            return Failure(QStringLiteral("offsets and anchors differ in number"));
        for (const std::uint32_t anchor : cascade.anchors)
            if (anchor >= values / 2)
                return Failure(QStringLiteral("a pixel placed by a point the shape lacks"));
        for (const auto& tree : cascade.trees) {
            if (tree.leaves.size() != (tree.splits.size() + 1) * values)
                return Failure(QStringLiteral("a tree whose leaves do not match its splits"));
            for (const auto& split : tree.splits)
                if (split.first >= cascade.anchors.size() || split.second >= cascade.anchors.size())
                    return Failure(QStringLiteral("a split reading a pixel that is not placed"));
        }
    }
    return view;
}

} // namespace

// The view's spans point into model's arrays, so model must outlive the view and stay unchanged.
Outcome<LandmarkModelView> viewLandmarkModel(const LandmarkModelData& model)
{
    LandmarkModelView view;
    view.meanShape = model.meanShape;
    for (const auto& cascade : model.cascades) {
        auto& viewed = view.cascades.emplace_back();
        viewed.anchors = cascade.anchors;
        viewed.offsets = cascade.offsets;
        for (const auto& tree : cascade.trees)
            viewed.trees.push_back({tree.splits, tree.leaves});
    }
    return checked(std::move(view));
}

Outcome<LandmarkModelView> viewFlatLandmarkModel(const QByteArray& flat, ModelFileStamp original)
{
    // The magic is checked first and then the stamp; a copy made from a file of another size or
    // modification time fails here.
    if (!flat.startsWith(QByteArray(flatMagic, sizeof flatMagic)))
        return Failure(QStringLiteral("not a flat landmark model"));
    FlatReader in(flat, sizeof flatMagic);
    if (in.get<qint64>() != original.size || in.get<qint64>() != original.modifiedMs)
        return Failure(QStringLiteral("made from another model file"));
    LandmarkModelView model;
    model.meanShape = in.viewAll<float>();
    // Every count is checked against the bytes left (a tree takes at least
    // its two counts), so a damaged count asks for no memory it cannot fill.
    const auto cascades = in.get<std::uint64_t>();
    // Each cascade takes at least three 8-byte counts (trees, anchors, offsets), so a count above
    // remaining / 24 cannot be real.
    if (in.failed() || cascades > in.remaining() / 24)
        return Failure(QStringLiteral("damaged"));
    model.cascades.resize(cascades);
    for (auto& cascade : model.cascades) {
        const auto trees = in.get<std::uint64_t>();
        if (in.failed() || trees > in.remaining() / 16)
            return Failure(QStringLiteral("damaged"));
        cascade.trees.resize(trees);
        for (auto& tree : cascade.trees) {
            tree.splits = in.viewAll<LandmarkModelData::Split>();
            tree.leaves = in.viewAll<float>();
        }
        cascade.anchors = in.viewAll<std::uint32_t>();
        cascade.offsets = in.viewAll<std::array<float, 2>>();
    }
    // The copy must be used up exactly; leftover bytes mean a different layout.
    if (in.failed() || !in.atEnd())
        return Failure(QStringLiteral("damaged"));
    return checked(std::move(model));
}

} // namespace gurnbox::faces
