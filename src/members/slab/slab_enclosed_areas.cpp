/*
 * Turns polylines into the closed loops they enclose in plan. The lines are broken into straight
 * segments, each segment is cut where others meet it, and the pieces become edges of a graph that
 * merges points within the tolerance. Free ends are then pruned and the faces walked edge by edge.
 * The order matters: all edges must be in before pruning, and pruning must precede tracing, where
 * a free end would put a spur into a face.
 */
#include "members/slab/slab_enclosed_areas.h"

#include "geometry/box_index.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "geometry/vertex_cells.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace kestrane {
namespace {

struct Segment {
    UcPoint a;
    UcPoint b;
};

std::vector<Segment> CollectSegments(std::span<const PointList> lines, double tolerance)
{
    std::vector<Segment> segments;
    for (const PointList& line : lines) {
        for (int i = 1; i < line.GetCount(); ++i) {
            // Heights are dropped here, so all later steps work in plan. Pieces no longer than the
            // tolerance go too, as ParameterOn divides by the length.
            if (GetDistance(line[i - 1], line[i]) > tolerance)
                segments.push_back({UcPoint(line[i - 1].x, line[i - 1].y), UcPoint(line[i].x, line[i].y)});
        }
    }
    return segments;
}

/// Where along the segment, from 0 to 1, the point lies, when it lies on it.
std::optional<double> ParameterOn(const Segment& s, const UcPoint& p, double tolerance)
{
    const UcPoint foot = ProjectPointOnLine(p, s.a, s.b);
    const double length = GetDistance(s.a, s.b);
    if (GetDistance(foot, p) > tolerance)
        return std::nullopt;
    const double t =
        ((foot.x - s.a.x) * (s.b.x - s.a.x) + (foot.y - s.a.y) * (s.b.y - s.a.y)) / (length * length);
    // The slack admits a point just past an end, and the clamp puts it on that end. For a segment
    // from (0, 0) to (1000, 0) and tolerance 5, the point (1003, 2) is 2 off the line and gives t
    // = 1.003, within 1.005, so the result is 1.
    const double slack = tolerance / length;
    if (t < -slack || t > 1 + slack)
        return std::nullopt;
    return std::clamp(t, 0.0, 1.0);
}

/// Each segment's cut points, as parameters from 0 to 1: its ends, the crossings with the others, and
/// the ends of the others that lie on it.
std::vector<std::vector<double>> FindCuts(const std::vector<Segment>& segments, double tolerance)
{
    std::vector<Extents> boxes;
    for (const Segment& s : segments)
        boxes.push_back(GetExtents(PointList{s.a, s.b}));
    const BoxIndex index(boxes);
    std::vector<std::vector<double>> cuts(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        cuts[i] = {0.0, 1.0};
        for (const int j : index.FindOverlapping(boxes[i], tolerance)) {
            if (static_cast<std::size_t>(j) == i)
                continue;
            const Segment& other = segments[static_cast<std::size_t>(j)];
            // For overlapping collinear segments these ends do the cutting: 0 to 1000 and 600 to
            // 1500 are cut at 0.6 and 0.444, so both hold the piece from 600 to 1000, which
            // AddEdge keeps once.
            for (const UcPoint& end : {other.a, other.b}) {
                if (const std::optional<double> t = ParameterOn(s, end, tolerance))
                    cuts[i].push_back(*t);
            }
            if (!DoSegmentsIntersect(s.a, s.b, other.a, other.b, tolerance))
                continue;
            // A crossing accepted within the tolerance may lie slightly past a segment's end,
            // hence the infinite lines; ParameterOn then decides whether it counts for this
            // segment.
            if (const std::optional<UcPoint> crossing =
                    GetLineIntersection(s.a, s.b, other.a, other.b, LineExtent::Infinite, tolerance))
                if (const std::optional<double> t = ParameterOn(s, *crossing, tolerance))
                    cuts[i].push_back(*t);
        }
        std::ranges::sort(cuts[i]);
    }
    return cuts;
}

// Undirected graph in which neighbours_ has one entry per vertex and holds each edge at both ends.
// Pruned vertices keep their number and merely lose their neighbours, so indices stay valid.
class PlanGraph {
public:
    explicit PlanGraph(double tolerance) : cells_(tolerance) {}

    int AddVertex(const UcPoint& p)
    {
        if (const std::optional<int> found = cells_.FindFirstNear(vertices_, p))
            return *found;
        vertices_.push_back(p);
        cells_.Add(vertices_, vertices_.GetCount() - 1);
        neighbours_.emplace_back();
        return vertices_.GetCount() - 1;
    }

    void AddEdge(int u, int v)
    {
        // Cuts that fall on one vertex give u == v, and storing the smaller number first makes
        // both directions of a pair count as one edge.
        if (u == v || !edges_.insert({std::min(u, v), std::max(u, v)}).second)
            return;
        neighbours_[static_cast<std::size_t>(u)].push_back(v);
        neighbours_[static_cast<std::size_t>(v)].push_back(u);
    }

    /// Takes away, one after the other, the vertices with a single edge: the free ends of lines.
    void PruneFreeEnds()
    {
        std::deque<int> free;
        for (int v = 0; v < static_cast<int>(neighbours_.size()); ++v) {
            if (neighbours_[static_cast<std::size_t>(v)].size() == 1)
                free.push_back(v);
        }
        while (!free.empty()) {
            const int v = free.front();
            free.pop_front();
            auto& own = neighbours_[static_cast<std::size_t>(v)];
            // An isolated edge queues both its ends. Handling the first takes the second's last
            // neighbour away, and the second is then skipped here.
            if (own.size() != 1)
                continue;
            const int u = own.front();
            own.clear();
            auto& theirs = neighbours_[static_cast<std::size_t>(u)];
            std::erase(theirs, v);
            if (theirs.size() == 1)
                free.push_back(u);
        }
    }

    /// Every face on the left of its edges; the bounded ones run counter-clockwise.
    std::vector<PointList> TraceFaces(double tolerance)
    {
        // The marks in used go by place in the neighbour lists, so the sorting has to come first.
        SortAroundVertices();
        std::vector<std::vector<char>> used(neighbours_.size());
        for (std::size_t v = 0; v < neighbours_.size(); ++v)
            used[v].assign(neighbours_[v].size(), 0);
        std::vector<PointList> faces;
        for (int u = 0; u < static_cast<int>(neighbours_.size()); ++u) {
            for (std::size_t k = 0; k < neighbours_[static_cast<std::size_t>(u)].size(); ++k) {
                if (used[static_cast<std::size_t>(u)][k])
                    continue;
                PointList face = TraceFace(u, k, used);
                // The walk round the outside runs clockwise and has negative area, so this test
                // drops it along with slivers. A lone square gives two walks, of which the
                // counter-clockwise one stays. A loop lying unconnected inside another becomes an
                // area of its own and is not cut out of the larger one.
                if (GetPolygonArea(face) > tolerance * tolerance)
                    faces.push_back(std::move(face));
            }
        }
        return faces;
    }

private:
    void SortAroundVertices()
    {
        for (std::size_t v = 0; v < neighbours_.size(); ++v) {
            const UcPoint& at = vertices_[static_cast<int>(v)];
            std::ranges::sort(neighbours_[v], {}, [&](int w) {
                const UcPoint& p = vertices_[w];
                return std::atan2(p.y - at.y, p.x - at.x);
            });
        }
    }

    std::size_t PlaceOf(int at, int neighbour) const
    {
        const auto& around = neighbours_[static_cast<std::size_t>(at)];
        return static_cast<std::size_t>(std::ranges::find(around, neighbour) - around.begin());
    }

    /// From the edge to the k-th neighbour of `start`, turning at each vertex to the edge just clockwise
    /// of the one it came along.
    PointList TraceFace(int start, std::size_t k, std::vector<std::vector<char>>& used) const
    {
        PointList face;
        int u = start;
        std::size_t place = k;
        while (!used[static_cast<std::size_t>(u)][place]) {
            used[static_cast<std::size_t>(u)][place] = 1;
            face.push_back(vertices_[u]);
            const int v = neighbours_[static_cast<std::size_t>(u)][place];
            const auto& around = neighbours_[static_cast<std::size_t>(v)];
            const std::size_t back = PlaceOf(v, u);
            // The list is sorted counter-clockwise, so one place back is the next edge clockwise;
            // adding the size keeps place 0 from going below zero. In the square (0, 0), (10, 0),
            // (10, 10), (0, 10), arriving at (10, 0) from (0, 0) finds the way back at place 1 and
            // leaves by place 0, to (10, 10).
            place = (back + around.size() - 1) % around.size();
            u = v;
        }
        face.push_back(face.GetFirst());
        return face;
    }

    VertexCells cells_;
    PointList vertices_;
    std::vector<std::vector<int>> neighbours_;
    std::set<std::pair<int, int>> edges_;
};

} // namespace

std::vector<PointList> TraceEnclosedAreas(std::span<const PointList> lines, double tolerance)
{
    const std::vector<Segment> segments = CollectSegments(lines, tolerance);
    const std::vector<std::vector<double>> cuts = FindCuts(segments, tolerance);
    PlanGraph graph(tolerance);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        int previous = -1;
        // The cuts are sorted, so two successive vertices bound one uncut piece.
        for (const double t : cuts[i]) {
            const int v = graph.AddVertex(s.a + (s.b - s.a) * t);
            if (previous >= 0)
                graph.AddEdge(previous, v);
            previous = v;
        }
    }
    graph.PruneFreeEnds();
    return graph.TraceFaces(tolerance);
}

} // namespace kestrane
