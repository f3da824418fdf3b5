/*
 * Builds a planar graph from lines and arcs and reads its faces off it. Every curve is cut at its
 * meetings with the others, the pieces become pairs of opposite edges between shared nodes, and
 * the edges at each node are sorted by direction. Walking from edge to edge with the sharpest left
 * turn then closes one loop after another. All curves must be added before the loops are taken,
 * since sorting and bridge removal work on the finished graph.
 */
#include "host/commands/curve_graph.h"

#include "host/database/curves.h"
#include "host/database/extents.h"

#include <map>

namespace drafter {
namespace {

/// Ends that are closer than this are joined.
constexpr double kGap = 1e-3;
// Also the limit, in radians, below which two headings count as one straight line.
constexpr double kSameBulge = 1e-6;
/// Curves that leave a node along one tangent are told apart a little way along.
constexpr double kProbeLength = 1e-2;

double PlanDistance(const UcPoint& a, const UcPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Where `other` crosses `curve` or ends on it.
void AddCuts(const Entity& curve, const Entity& other, std::vector<double>& cuts)
{
    std::ranges::copy(IntersectionParameters(curve, other), std::back_inserter(cuts));
    for (const double end : {CurveRange(other).start, CurveRange(other).end}) {
        const UcPoint point = CurvePoint(other, end);
        if (const double nearest = NearestParameter(curve, point);
            PlanDistance(CurvePoint(curve, nearest), point) < kGap) {
            cuts.push_back(nearest);
        }
    }
}

// The parameters at index i belong to `curves[i]` and include its own two ends, so a curve that
// meets nothing still yields one piece.
std::vector<std::vector<double>> FindCuts(const std::vector<Entity>& curves, const Database& database)
{
    std::vector<std::pair<Extents, std::size_t>> boxes;
    std::vector<std::vector<double>> cuts;
    for (const Entity& curve : curves) {
        boxes.emplace_back(ExtentsOf(curve, database).Grown(kGap), cuts.size());
        cuts.push_back({CurveRange(curve).start, CurveRange(curve).end});
    }
    // Sorted by left edge, the inner loop can stop at the first box that starts right of the
    // current one, instead of comparing all pairs.
    std::ranges::sort(boxes, {}, [](const auto& box) { return box.first.min.x; });
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
        for (auto b = a + 1; b != boxes.end() && b->first.min.x <= a->first.max.x; ++b) {
            if (a->first.Overlaps(b->first)) {
                AddCuts(curves[a->second], curves[b->second], cuts[a->second]);
                AddCuts(curves[b->second], curves[a->second], cuts[b->second]);
            }
        }
    }
    return cuts;
}

// Nodes and edges refer to each other by index, so the vectors may grow freely, but no element may
// be removed from them. Dropped edges only vanish from the `leaving` lists.
class Graph {
public:
    void AddCurve(const Entity& curve, std::vector<double> cuts)
    {
        std::ranges::sort(cuts);
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            // The bulge is the tangent of a quarter of the sweep: a quarter circle gives
            // tan(22.5°), about 0.414. Repeated cuts do no harm, as both ends fall on one node and
            // the edge is refused.
            const double bulge = curve.As<Arc>() != nullptr ? std::tan((cuts[i] - cuts[i - 1]) / 4) : 0;
            AddEdge(NodeAt(CurvePoint(curve, cuts[i - 1])), NodeAt(CurvePoint(curve, cuts[i])), bulge);
        }
    }

    std::vector<GraphLoop> Loops()
    {
        for (Node& node : nodes_) {
            std::ranges::sort(node.leaving, {}, [this](int edge) { return Heading(edge); });
        }
        // Bridges go before the figures are numbered, so that two figures joined only by a bridge
        // get different numbers and one can be an island in the other.
        DropBridges();
        std::vector<int> figures = NumberFigures();
        std::vector<GraphLoop> loops;
        for (const std::vector<int>& walk : Walks()) {
            loops.push_back({PolylineOf(walk), figures[edges_[walk.front()].from]});
        }
        return loops;
    }

private:
    struct Node {
        UcPoint point;
        std::vector<int> leaving = {};
    };
    /// Edges come in pairs: `e ^ 1` runs against `e`.
    struct Edge {
        int from = 0;
        double bulge = 0;
    };

    [[nodiscard]] int To(int edge) const { return edges_[edge ^ 1].from; }

    int NodeAt(const UcPoint& point)
    {
        // The index narrows the search to a strip in x; the plan distance then decides. A node
        // stays where its first point put it, and later points within the gap snap to it.
        for (auto near = byX_.lower_bound(point.x - kGap);
             near != byX_.end() && near->first <= point.x + kGap; ++near) {
            if (PlanDistance(nodes_[near->second].point, point) < kGap) {
                return near->second;
            }
        }
        nodes_.push_back({{point.x, point.y}});
        return byX_.emplace(point.x, static_cast<int>(nodes_.size()) - 1)->second;
    }

    void AddEdge(int from, int to, double bulge)
    {
        // Overlapping curves would enclose an empty face between them, so a second edge with the
        // same ends and bulge is refused. The two halves of a circle share their ends too, but
        // leave a node with bulges 1 and -1, and both stay.
        const auto same = [&](int edge) {
            return To(edge) == to && std::abs(edges_[edge].bulge - bulge) < kSameBulge;
        };
        if (from == to || std::ranges::any_of(nodes_[from].leaving, same)) {
            return;
        }
        // Both directions are pushed together, starting at an even index; `edge ^ 1` relies on
        // this. The reverse edge bends the other way, hence the negated bulge.
        for (const Edge& edge : {Edge{from, bulge}, Edge{to, -bulge}}) {
            nodes_[edge.from].leaving.push_back(static_cast<int>(edges_.size()));
            edges_.push_back(edge);
        }
    }

    [[nodiscard]] double Heading(int edge) const
    {
        // The tangent at the start is the chord's direction less half the sweep; `bend` turns it
        // towards the curve a probe length along. A counter-clockwise half circle from (1, 0) to
        // (-1, 0) has its tangent at 90° and a bend of 0.01 / 2 = 0.005, so it sorts just left of
        // a line going straight up from there.
        const UcPoint chord = nodes_[To(edge)].point - nodes_[edges_[edge].from].point;
        const double halfSweep = 2 * std::atan(edges_[edge].bulge);
        const double bend = std::sin(halfSweep) * std::min(kProbeLength / chord.Length(), 1.0);
        return std::fmod(std::atan2(chord.y, chord.x) - halfSweep + bend + 2 * kFullTurn, kFullTurn);
    }

    /// The sharpest turn to the left, which keeps the face on that side.
    [[nodiscard]] int Next(int edge) const
    {
        // Needs `leaving` sorted counter-clockwise. Arriving eastwards, the way back heads 180°;
        // with others at 90° and 270° the entry before it is 90°, the left turn. At a loose end
        // the way back is the only entry, and the walk turns round.
        const std::vector<int>& leaving = nodes_[To(edge)].leaving;
        const auto back = std::ranges::find(leaving, edge ^ 1);
        return back == leaving.begin() ? leaving.back() : *(back - 1);
    }

    [[nodiscard]] std::vector<std::vector<int>> Walks() const
    {
        std::vector<std::vector<int>> walks;
        std::vector<bool> walked(edges_.size());
        for (const Node& node : nodes_) {
            for (const int first : node.leaving) {
                std::vector<int> walk;
                // Each edge has one successor and one predecessor, so a walk ends where it began
                // and no edge is in two walks.
                for (int edge = first; !walked[edge]; edge = Next(edge)) {
                    walked[edge] = true;
                    walk.push_back(edge);
                }
                if (!walk.empty()) {
                    walks.push_back(std::move(walk));
                }
            }
        }
        return walks;
    }

    /// An edge with the same face on both sides bounds nothing.
    void DropBridges()
    {
        std::vector<int> faceOf(edges_.size());
        for (const std::vector<int>& walk : Walks()) {
            std::ranges::for_each(walk, [&](int edge) { faceOf[edge] = walk.front(); });
        }
        for (Node& node : nodes_) {
            // The test gives the same answer for both directions of an edge, so they leave
            // together and `Next` still finds the way back.
            std::erase_if(node.leaving, [&](int edge) { return faceOf[edge] == faceOf[edge ^ 1]; });
        }
    }

    [[nodiscard]] std::vector<int> NumberFigures() const
    {
        std::vector<int> figures(nodes_.size(), -1);
        for (int seed = 0; seed < std::ssize(nodes_); ++seed) {
            // Floods everything connected to the seed, so a figure's number is the lowest node
            // index in it.
            for (std::vector pending{seed}; !pending.empty();) {
                const int node = pending.back();
                pending.pop_back();
                if (figures[node] < 0) {
                    figures[node] = seed;
                    std::ranges::for_each(nodes_[node].leaving,
                                          [&](int edge) { pending.push_back(To(edge)); });
                }
            }
        }
        return figures;
    }

    /// Without the nodes that only divide a straight side.
    [[nodiscard]] Polyline PolylineOf(const std::vector<int>& walk) const
    {
        Polyline polyline{.closed = true};
        // Starting from the last edge lets the first node be tested like the others. A square with
        // an extra node halfway along one side comes out with four vertices.
        int before = walk.back();
        for (const int edge : walk) {
            const UcPoint& point = nodes_[edges_[edge].from].point;
            const bool straight =
                edges_[before].bulge == 0 && edges_[edge].bulge == 0 &&
                std::abs(std::remainder(Heading(edge) - Heading(before), kFullTurn)) < kSameBulge;
            if (!straight) {
                polyline.vertices.push_back({point, edges_[edge].bulge});
            }
            before = edge;
        }
        return polyline;
    }

    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    std::multimap<double, int> byX_;
};

} // namespace

std::vector<GraphLoop> TraceLoops(const std::vector<Entity>& linesAndArcs, const Database& database)
{
    std::vector<std::vector<double>> cuts = FindCuts(linesAndArcs, database);
    Graph graph;
    for (std::size_t i = 0; i < linesAndArcs.size(); ++i) {
        graph.AddCurve(linesAndArcs[i], std::move(cuts[i]));
    }
    return graph.Loops();
}

} // namespace drafter
