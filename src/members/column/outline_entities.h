/// The lines of a recognition: drawn lines and the straight segments of polylines, with repeats dropped and
/// overlapping pieces of one line joined. Millimetres.
#pragma once

#include "geometry/dynamic_box_index.h"
#include "records/ent_list.h"

#include <vector>

namespace kestrane {

/// Line records, each with its direction in its only number. Removing one leaves its place empty, so that
/// indexes stay valid for the whole recognition.
class OutlineEntityList {
public:
    /// Two ends this near are one point.
    static constexpr double kSameEndTolerance = 10;

    /// Counts removed places too.
    int GetCount() const { return ents_.GetCount(); }
    const UcEnt& operator[](int index) const { return ents_[index]; }
    bool IsRemoved(int index) const { return removed_[static_cast<std::size_t>(index)]; }
    void Remove(int index);
    int GetLiveCount() const { return liveCount_; }

    /// Takes the record: a polyline gives its straight segments, a line is kept unless it repeats or extends
    /// one that is listed, and any other kind is dropped.
    void AddOutlineEntity(const UcEnt& entity);

    /// The live lines whose box comes within the tolerance of `box`, ascending.
    std::vector<int> FindNear(const Extents& box, double tolerance) const;

private:
    void AddLine(const UcPoint& a, const UcPoint& b, int color);
    void Append(UcEnt line);

    UcEntList ents_;
    std::vector<bool> removed_;
    int liveCount_ = 0;
    DynamicBoxIndex index_;
};

} // namespace kestrane
