/// Divides a closed outline by cut lines into the areas between them. Millimetres.
#pragma once

#include "geometry/poly_set.h"

#include <functional>

namespace kestrane {

/// Used once: outline, cut lines, `Build`, and then the areas, which are counter-clockwise and closed.
class UcPolyAreaBuilder {
public:
    /// Told minus the amount of work first, and then 1 for each step.
    std::function<void(int)> progress;

    void SetOutline(PointSpan outline);
    /// Points within the tolerance of a corner of the outline snap to it.
    void AddCutLine(PointSpan line, double tolerance);
    void AddCutSegment(const UcPoint& a, const UcPoint& b, double tolerance);
    void AddCutLines(std::span<const PointList> lines, double tolerance);
    /// Cut lines that form a loop of their own inside the outline give that loop and the outline.
    bool Build(double tolerance);
    /// Traces from every segment of every line, both ways and with both turns; returns the area count.
    int TraceAllAreas(double tolerance);

    int GetAreaCount() const { return areas_.GetCount(); }
    std::span<const PointList> GetAreas() const { return areas_; }
    /// Null for a bad index.
    const PointList* GetArea(int index) const;
    /// The area up to the point that closes it.
    std::optional<PointList> CopyArea(int index) const;
    double GetTotalArea() const;

    /// The searches give the index of the first area that fits. This one: inside it or on its edge.
    std::optional<int> FindAreaContaining(const UcPoint& p, double tolerance) const;
    /// Exactly these two points follow each other, in either order.
    std::optional<int> FindAreaWithEdge(int skipped, const UcPoint& a, const UcPoint& b) const;
    std::optional<int> FindAreaWithSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;
    std::optional<int> FindAreaOverlapping(PointSpan points, std::span<const int> skipped,
                                           double tolerance) const;
    bool HasArea(PointSpan loop) const;

private:
    enum class Turn { Left, Right };

    static void InsertCrossings(PointSpan cutter, PointList& target, double tolerance);
    std::optional<int> FindArea(const std::function<bool(int)>& fits) const;
    std::optional<UcPoint> FindNextVertex(const UcPoint& from, const UcPoint& at, Turn turn,
                                          double tolerance) const;
    std::optional<PointList> TraceLoop(UcPoint from, UcPoint at, Turn turn, double tolerance) const;
    /// Whether it added an area.
    bool TraceArea(const UcPoint& from, const UcPoint& at, Turn turn, double tolerance);
    void TraceAlongOutline(double tolerance);
    void FillGaps(double tolerance);
    bool TraceIsland(double tolerance);

    UcArrayTemplate<PointList> areas_;
    /// The outline and then the cut lines, each with the crossings of the others as vertices.
    UcArrayTemplate<PointList> lines_;
    PointList corners_;
    PointList touchedCorners_;
};

} // namespace kestrane
