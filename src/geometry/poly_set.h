/// A set of polylines, with their bulges in z, that a command gathers and tests points and outlines against.
#pragma once

#include "geometry/extents.h"

#include <vector>

namespace kestrane {

/// It reads as a range of point lists, so it converts to `std::span<const PointList>`.
class UcPolySet {
public:
    UcPolySet() = default;
    UcPolySet(std::vector<PointList> polylines);

    int GetCount() const { return polylines_.GetCount(); }
    bool IsEmpty() const { return polylines_.IsEmpty(); }
    PointList& operator[](int index) { return polylines_[index]; }
    const PointList& operator[](int index) const { return polylines_[index]; }
    auto begin() const { return polylines_.begin(); }
    auto end() const { return polylines_.end(); }

    /// Returns the copy, or null for no points. With one bulge for each point, these replace the points' z.
    PointList* AddPolyline(PointSpan points, BulgeSpan bulges = {}, bool keepAngles = false);
    PointList* AddQuad(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d,
                       bool keepAngles = false);
    void InsertAt(int index, PointSpan points);
    void RemoveAt(int index);
    void Clear();
    /// Leaves `count` empty polylines, to be filled by index.
    void ResetToEmpty(int count);

    /// Nothing for an index outside the set.
    std::optional<BulgePolyline> GetPolyline(int index) const;
    /// The direction of each segment, for a polyline that was added with `keepAngles`.
    std::span<const double> GetSegmentAngles(int index) const { return segmentAngles_[index]; }
    /// The box of the first polyline, or what `UpdateExtents` last found; zero for an empty set.
    const Extents& GetExtents() const { return extents_; }
    void UpdateExtents(bool all = true);

    /// The searches give the index of the first polyline that fits.
    std::optional<int> FindCrossing(PointSpan points, double tolerance) const;
    /// The same points in any order.
    std::optional<int> FindSame(PointSpan points, double tolerance) const;
    /// Inside it or on it.
    std::optional<int> FindContaining(const UcPoint& p, double tolerance) const;
    bool ContainsPoint(const UcPoint& p) const { return FindContaining(p, kLengthTolerance).has_value(); }

private:
    UcArrayTemplate<PointList> polylines_;
    UcArrayTemplate<std::vector<double>> segmentAngles_;
    Extents extents_{{}, {}};
};

} // namespace kestrane
