// The sweep from the top down adds the diagonals that leave only pieces monotone in y; each piece is then
// cut into triangles by walking its two chains together.
#include "geometry/monotone_triangulation.h"

#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrane {

namespace {

// Kinds follow from whether the two neighbours lie below the corner and whether the outline turns
// left there. Split and Merge are the reflex kinds, and they are what keeps a piece from being
// monotone.
enum class VertexKind { Start, End, Split, Merge, Regular };

/// Higher first, and of equal height the one further left.
bool IsAbove(const UcPoint& a, const UcPoint& b)
{
    // The tie on x gives a horizontal edge an upper and a lower end, so (0, 5) counts as above (3,
    // 5). The sweep, the vertex kinds and the cutting of pieces must share this one order.
    return a.y > b.y || (a.y == b.y && a.x < b.x);
}

// Twice the signed area of the triangle, positive for a left turn: (0, 0), (1, 0), (0, 1) gives 1.
double Orient(const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Corners are known by their index in `points_`, and an edge by the index of the corner it starts
// from, so edge v runs from v to `next_[v]`. Sweep must be done before CollectPieces, which walks
// the diagonals that the sweep leaves in `neighbours_`.
class MonotoneCutter {
public:
    explicit MonotoneCutter(std::span<const PointList> contours)
    {
        for (const PointList& contour : contours) {
            const int first = static_cast<int>(points_.size());
            const int count = contour.GetCount();
            for (int i = 0; i < count; ++i) {
                points_.push_back(contour[i]);
                // Neighbours wrap within their own contour: for three corners starting at index 4,
                // corner 4 gets 6 before it and 5 after it.
                prev_.push_back(first + (i + count - 1) % count);
                next_.push_back(first + (i + 1) % count);
            }
        }
        helper_.assign(points_.size(), -1);
        neighbours_.resize(points_.size());
        for (int i = 0; i < Count(); ++i) {
            neighbours_[i].push_back(prev_[i]);
            neighbours_[i].push_back(next_[i]);
        }
    }

    std::optional<std::vector<TriangleCorners>> Run()
    {
        Sweep();
        std::vector<TriangleCorners> triangles;
        const std::optional<std::vector<std::vector<int>>> pieces = CollectPieces();
        if (!pieces)
            return std::nullopt;
        for (const std::vector<int>& piece : *pieces)
            if (!CutPiece(piece, triangles))
                return std::nullopt;
        return triangles;
    }

private:
    int Count() const { return static_cast<int>(points_.size()); }

    // With the inside on the left of the outline, a left turn is a convex corner. This holds for
    // holes too, as they run clockwise.
    VertexKind Classify(int v) const
    {
        const UcPoint& p = points_[prev_[v]];
        const UcPoint& q = points_[next_[v]];
        const bool prevBelow = IsAbove(points_[v], p);
        const bool nextBelow = IsAbove(points_[v], q);
        const bool convex = Orient(p, points_[v], q) > 0;
        if (prevBelow && nextBelow)
            return convex ? VertexKind::Start : VertexKind::Split;
        if (!prevBelow && !nextBelow)
            return convex ? VertexKind::End : VertexKind::Merge;
        return VertexKind::Regular;
    }

    void Sweep()
    {
        std::vector<int> order(points_.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, [this](int a, int b) { return IsAbove(points_[a], points_[b]); });
        kinds_.resize(points_.size());
        for (int v = 0; v < Count(); ++v)
            kinds_[v] = Classify(v);
        for (const int v : order)
            Handle(v);
    }

    // Keeps `status_` to the downward edges at the sweep's height and ties each Split or Merge
    // corner to another by a diagonal. A Split corner is joined upwards at once; a Merge corner
    // waits as helper until a lower corner takes its place or its edge ends.
    void Handle(int v)
    {
        const int before = prev_[v];
        switch (kinds_[v]) {
        case VertexKind::Start:
            return Insert(v, v);
        case VertexKind::End:
            // The helper must be looked at before the edge leaves the sweep, or a waiting Merge
            // corner would lose its diagonal.
            ConnectIfMerge(v, before);
            return Remove(before);
        case VertexKind::Split:
            if (const int left = FindLeftEdge(v); left >= 0) {
                // The helper is a corner above that can be reached without crossing an edge. It is
                // read before the next line puts the Split corner in its place.
                AddDiagonal(v, helper_[left]);
                helper_[left] = v;
            }
            return Insert(v, v);
        case VertexKind::Merge:
            ConnectIfMerge(v, before);
            Remove(before);
            // A Merge corner closes the edge before it and also becomes the helper of the edge to
            // its left, so up to two diagonals may start here.
            return UpdateLeftEdge(v);
        case VertexKind::Regular:
            break;
        }
        // On a chain that runs down, the inside lies to the right.
        if (IsAbove(points_[before], points_[v])) {
            ConnectIfMerge(v, before);
            Remove(before);
            Insert(v, v);
        } else {
            UpdateLeftEdge(v);
        }
    }

    void UpdateLeftEdge(int v)
    {
        // For a corner with the inside on its left, the edge across that inside gets the corner as
        // its new helper.
        if (const int left = FindLeftEdge(v); left >= 0) {
            ConnectIfMerge(v, left);
            helper_[left] = v;
        }
    }

    void ConnectIfMerge(int v, int edge)
    {
        const int helper = helper_[edge];
        if (helper >= 0 && kinds_[helper] == VertexKind::Merge)
            AddDiagonal(v, helper);
    }

    void Insert(int edge, int helper)
    {
        status_.push_back(edge);
        helper_[edge] = helper;
    }

    void Remove(int edge) { std::erase(status_, edge); }

    double XAt(int edge, double y) const
    {
        const UcPoint& a = points_[edge];
        const UcPoint& b = points_[next_[edge]];
        // A horizontal edge has no single x at its height, and the division below would be by
        // zero; its right end is taken. Otherwise an edge from (0, 10) to (4, 0) at y = 5 has a
        // share of 0.5 and gives x = 2.
        if (a.y == b.y)
            return std::max(a.x, b.x);
        const double share = std::clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
        return a.x + (b.x - a.x) * share;
    }

    /// The edge of the sweep nearest on the left of the vertex, or -1.
    int FindLeftEdge(int v) const
    {
        const UcPoint& p = points_[v];
        int best = -1;
        double bestX = 0;
        for (const int edge : status_) {
            // An edge that touches the vertex would meet the height at the vertex itself and hide
            // the true edge on the left.
            if (edge == v || next_[edge] == v)
                continue;
            const double x = XAt(edge, p.y);
            if (x <= p.x && (best < 0 || x > bestX)) {
                best = edge;
                bestX = x;
            }
        }
        return best;
    }

    // Both ends list each other, since a diagonal is walked once in either direction, by the
    // pieces on its two sides.
    void AddDiagonal(int a, int b)
    {
        neighbours_[a].push_back(b);
        neighbours_[b].push_back(a);
    }

    double AngleTo(int from, int to) const
    {
        return std::atan2(points_[to].y - points_[from].y, points_[to].x - points_[from].x);
    }

    /// The faces of the outline and its diagonals, each counter-clockwise.
    std::optional<std::vector<std::vector<int>>> CollectPieces()
    {
        int halfEdges = 0;
        for (int v = 0; v < Count(); ++v) {
            // Order by angle makes stepping back one place in the list a clockwise turn about the
            // corner, on which the walk below relies.
            std::ranges::sort(neighbours_[v], [&](int a, int b) { return AngleTo(v, a) < AngleTo(v, b); });
            halfEdges += static_cast<int>(neighbours_[v].size());
        }
        // `used[v][k]` stands for the directed edge from v to its k-th neighbour. A directed edge
        // borders one face, so marking it keeps a piece from being collected twice.
        std::vector<std::vector<bool>> used(points_.size());
        for (int v = 0; v < Count(); ++v) {
            used[v].assign(neighbours_[v].size(), false);
            // Along the outline backwards the inside lies on the right: that face is the outside.
            for (std::size_t k = 0; k < neighbours_[v].size(); ++k)
                if (neighbours_[v][k] == prev_[v] && !IsDiagonal(v, prev_[v]))
                    used[v][k] = true;
        }
        std::vector<std::vector<int>> pieces;
        for (int v = 0; v < Count(); ++v)
            for (std::size_t k = 0; k < neighbours_[v].size(); ++k) {
                if (used[v][k])
                    continue;
                std::vector<int> piece;
                int from = v;
                std::size_t slot = k;
                while (!used[from][slot]) {
                    if (static_cast<int>(piece.size()) > halfEdges)
                        return std::nullopt;
                    used[from][slot] = true;
                    piece.push_back(from);
                    const int to = neighbours_[from][slot];
                    const std::vector<int>& around = neighbours_[to];
                    const auto back = std::ranges::find(around, from);
                    if (back == around.end())
                        return std::nullopt;
                    // The next edge clockwise from the one back keeps the piece on the left.
                    const std::size_t at = static_cast<std::size_t>(back - around.begin());
                    // At a corner without diagonals, arriving from the previous corner leads on to
                    // the next one. Adding the size first keeps the index from going below zero
                    // when `at` is 0.
                    slot = (at + around.size() - 1) % around.size();
                    from = to;
                }
                // A walk that runs into a used edge away from its starting corner has not closed a
                // face, and the whole result is given up.
                if (from != v)
                    return std::nullopt;
                pieces.push_back(std::move(piece));
            }
        return pieces;
    }

    // For the previous corner, as CollectPieces asks, the second test is false, so the answer
    // rests on the pair being listed twice, which means a diagonal lies on the outline edge.
    bool IsDiagonal(int a, int b) const
    {
        return std::ranges::count(neighbours_[a], b) > 1 || (next_[a] != b && prev_[a] != b);
    }

    // Takes the corners from top to bottom and keeps on the stack those not yet cut off. A piece
    // of n corners gives at most n - 2 triangles, whose direction is not settled here but in
    // TriangulateMonotone.
    bool CutPiece(const std::vector<int>& piece, std::vector<TriangleCorners>& triangles) const
    {
        const int count = static_cast<int>(piece.size());
        if (count < 3)
            return false;
        const auto higher = [this](int a, int b) { return IsAbove(points_[a], points_[b]); };
        // `higher` acts as less-than, so the minimum is the highest corner and the maximum the
        // lowest.
        const int top = static_cast<int>(std::ranges::min_element(piece, higher) - piece.begin());
        const int bottom = static_cast<int>(std::ranges::max_element(piece, higher) - piece.begin());
        // Counter-clockwise from the top runs the left chain down to the bottom.
        std::vector<bool> onLeft(points_.size(), false);
        for (int i = top; i != bottom; i = (i + 1) % count)
            onLeft[piece[i]] = true;
        std::vector<int> sorted(piece);
        std::ranges::sort(sorted, higher);

        std::vector<int> stack{sorted[0], sorted[1]};
        for (int j = 2; j + 1 < count; ++j) {
            const int u = sorted[j];
            if (onLeft[u] != onLeft[stack.back()]) {
                // A corner on the opposite chain sees the whole stack, so it is fanned out to each
                // neighbouring pair. The last two corners then bound what is still uncut.
                for (std::size_t k = 1; k < stack.size(); ++k)
                    triangles.push_back({u, stack[k - 1], stack[k]});
                stack = {sorted[j - 1], u};
                continue;
            }
            int last = stack.back();
            stack.pop_back();
            while (!stack.empty()) {
                const double turn = Orient(points_[u], points_[last], points_[stack.back()]);
                // The triangle lies inside while the chain bulges outwards. On the left chain (0,
                // 10), (-1, 5), (0, 0) gives a turn of -10 and is cut; a turn of zero stops the
                // loop, so no flat triangle arises.
                if (onLeft[u] ? turn >= 0 : turn <= 0)
                    break;
                triangles.push_back({u, last, stack.back()});
                last = stack.back();
                stack.pop_back();
            }
            stack.push_back(last);
            stack.push_back(u);
        }
        // The bottom corner closes the fan over whatever is left on the stack. For a piece of
        // three corners this is the one step that cuts.
        const int u = sorted[count - 1];
        for (std::size_t k = 1; k < stack.size(); ++k)
            triangles.push_back({u, stack[k - 1], stack[k]});
        return true;
    }

    std::vector<UcPoint> points_;
    std::vector<int> prev_;
    std::vector<int> next_;
    std::vector<VertexKind> kinds_;
    // By edge: the corner last handled next to it on its inner side, or -1 before the edge enters
    // the sweep.
    std::vector<int> helper_;
    // Edges in order of entry, not sorted by x, hence the full scan in FindLeftEdge.
    std::vector<int> status_;
    std::vector<std::vector<int>> neighbours_;
};

// Holes run clockwise and count as negative: a 10 by 10 outline with a 2 by 2 hole gives 100 - 4 =
// 96.
double GetExpectedArea(std::span<const PointList> contours)
{
    double area = 0;
    for (const PointList& contour : contours)
        area += GetPolygonArea(contour);
    return area;
}

} // namespace

std::optional<std::vector<TriangleCorners>> TriangulateMonotone(std::span<const PointList> contours)
{
    if (contours.empty() || contours.front().GetCount() < 3)
        return std::nullopt;
    std::optional<std::vector<TriangleCorners>> triangles = MonotoneCutter(contours).Run();
    if (!triangles)
        return std::nullopt;
    // The pieces must fill the polygon exactly, with every triangle the right way round.
    std::vector<UcPoint> points;
    // The same order as in the constructor of MonotoneCutter, so that the corner indices fit this
    // list.
    for (const PointList& contour : contours)
        points.insert(points.end(), contour.begin(), contour.end());
    double area = 0;
    for (TriangleCorners& t : *triangles) {
        const double piece = GetTriangleArea(points[t[0]], points[t[1]], points[t[2]]);
        if (piece < 0)
            std::swap(t[1], t[2]);
        // Adding sizes without sign lets overlapping triangles show up as too large a sum instead
        // of cancelling out.
        area += std::abs(piece);
    }
    const double expected = GetExpectedArea(contours);
    constexpr double kAreaSlack = 1e-9;
    // The slack is relative above an area of 1 and absolute below: for 5,000,000 it is 0.005.
    // Written as a negated comparison, the test also turns down an area that is not a number.
    if (!(std::abs(area - expected) <= kAreaSlack * std::max(1.0, std::abs(expected))))
        return std::nullopt;
    return triangles;
}

} // namespace kestrane
