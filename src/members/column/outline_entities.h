/// The lines of a recognition: drawn lines and the straight segments of polylines, with repeats dropped and
/// overlapping pieces of one line joined. Millimetres.
#pragma once

#include "geometry/dynamic_box_index.h"
#include "records/ent_list.h"

#include <array>
#include <vector>

namespace kestrane {

/// A line of a recognition: its two ends and its colour. Its box is made from the ends when asked, so that
/// the many lines of a large selection take little memory.
struct OutlineLine {
    std::array<UcPoint, 2> points;
    int color = 0;

    Extents GetBox() const { return GetExtents(points); }
};

/// The lines side by side. Removing one leaves its place empty, so that indexes stay valid for the whole
/// recognition.
class OutlineEntityList {
public:
    /// Two ends this near are one point.
    static constexpr double kSameEndTolerance = 10;

    /// Counts removed places too.
    int GetCount() const { return static_cast<int>(lines_.size()); }
    const OutlineLine& operator[](int index) const { return lines_[static_cast<std::size_t>(index)]; }
    bool IsRemoved(int index) const { return removed_[static_cast<std::size_t>(index)]; }
    void Remove(int index);
    int GetLiveCount() const { return liveCount_; }

    /// Takes the record: a polyline gives its straight segments, a line is kept unless it repeats or extends
    /// one that is listed, and any other kind is dropped.
    void AddOutlineEntity(const UcEnt& entity);

    /// The live lines whose box comes within the tolerance of `box`, ascending.
    std::vector<int> FindNear(const Extents& box, double tolerance) const;
    /// The live lines' boxes filed by their indexes.
    const DynamicBoxIndex& GetIndex() const { return index_; }

private:
    void AddLine(const UcPoint& a, const UcPoint& b, int color);

    std::vector<OutlineLine> lines_;
    std::vector<bool> removed_;
    int liveCount_ = 0;
    DynamicBoxIndex index_;
    /// The lines near the line being added.
    std::vector<int> near_;
};

} // namespace kestrane
