/*
 * Keeps the pour areas of a floor and codes each edge by the area beyond it. A code holds a
 * position in the list, so adding, swapping or removing an area ends in `ResetDirections`, which
 * also drops any direction changed by hand. `GetDivisionLines` turns the codes into lines and
 * joins the two sides of a joint into one. `Write` and `Read` carry the codes as they stand,
 * without working them out again.
 */
#include "model/pour_area.h"

#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

constexpr int kStreamVersion = 1;
constexpr double kSharedEdgeTolerance = 1;

// Stored outlines repeat their first point at the end. Edges are counted without it, or there
// would be an extra edge of no length.
PointSpan Vertices(const XBoundPoly& polygon)
{
    return WithoutClosingPoint(polygon.points);
}

UcPoint EdgeEnd(PointSpan vertices, int edge)
{
    // The last edge returns to the start: with four vertices, edge 3 runs from vertex 3 to vertex
    // 0.
    return vertices[(static_cast<std::size_t>(edge) + 1) % vertices.size()];
}

/// Whether the edge of one area lies along an edge of the other.
bool SharesEdge(const UcPoint& a, const UcPoint& b, PointSpan other)
{
    // Touching at a corner is not enough, so the middle of the edge must lie on the other edge
    // too. Along one line, an edge from 0 to 4 against one from 10 to 0 passes, with its middle at
    // 2 and its start at 0.
    const UcPoint middle = (a + b) * 0.5;
    for (std::size_t i = 0; i < other.size(); ++i) {
        const UcPoint& c = other[i];
        const UcPoint& d = other[(i + 1) % other.size()];
        if (IsPointOnSegment(middle, c, d, kSharedEdgeTolerance) &&
            (IsPointOnSegment(a, c, d, kSharedEdgeTolerance) || IsPointOnSegment(c, a, b, kSharedEdgeTolerance)))
            return true;
    }
    return false;
}

} // namespace

int PourArea::GetEdgeCount() const
{
    const std::size_t vertices = Vertices(outline).size();
    // Fewer than three vertices enclose nothing, so such an outline has no edges to code or draw.
    return vertices < 3 ? 0 : static_cast<int>(vertices);
}

bool PourArea::GetEdges(UcCurveArray& edges, UcArrayTemplate<int>& codes) const
{
    const PointSpan vertices = Vertices(outline);
    const int count = GetEdgeCount();
    for (int edge = 0; edge < count; ++edge) {
        edges.push_back(UcCurve(vertices[edge], EdgeEnd(vertices, edge)));
        // A missing code is read as 0, which keeps `edges` and `codes` the same length. Both
        // arrays are appended to, not cleared.
        codes.push_back(edge < edgeCodes.GetCount() ? edgeCodes[edge] : 0);
    }
    return count > 0;
}

bool PourArea::GetDivisionLines(UcCurveArray& lines, UcArrayTemplate<int>& directions) const
{
    const PointSpan vertices = Vertices(outline);
    const int count = std::min(GetEdgeCount(), edgeCodes.GetCount());
    bool any = false;
    for (int edge = 0; edge < count; ++edge) {
        if (edgeCodes[edge] == 0)
            continue;
        lines.push_back(UcCurve(vertices[edge], EdgeEnd(vertices, edge)));
        // Only the sign is passed on: code 3 gives 1 and code -2 gives -1.
        directions.push_back(edgeCodes[edge] > 0 ? 1 : -1);
        any = true;
    }
    return any;
}

bool PourAreaSet::GetDivisionLines(UcCurveArray& lines, UcArrayTemplate<int>& directions) const
{
    // The lines are gathered here first, so the caller's arrays stay untouched when the answer is
    // false.
    UcCurveArray found;
    UcArrayTemplate<int> sides;
    bool consistent = true;
    for (const auto& area : areas_) {
        UcCurveArray own;
        UcArrayTemplate<int> ownSides;
        area->GetDivisionLines(own, ownSides);
        for (int i = 0; i < own.GetCount(); ++i) {
            // The neighbour has the same edge the other way round, and the later pour on the other hand.
            const auto twin = std::ranges::find_if(found, [&](const UcCurve& line) {
                return IsSamePoint(line.start, own[i].end, kSharedEdgeTolerance) &&
                       IsSamePoint(line.end, own[i].start, kSharedEdgeTolerance);
            });
            // If the first area gives A to B with 1, its neighbour should give B to A with -1:
            // both then name the same later pour. Two equal signs contradict each other. An edge
            // whose ends match no earlier line is kept as a line of its own.
            if (twin == found.end()) {
                found.push_back(own[i]);
                sides.push_back(ownSides[i]);
            } else if (sides[static_cast<int>(twin - found.begin())] != -ownSides[i]) {
                consistent = false;
            }
        }
    }
    if (!consistent || found.IsEmpty())
        return false;
    for (int i = 0; i < found.GetCount(); ++i) {
        lines.push_back(found[i]);
        directions.push_back(sides[i]);
    }
    return true;
}

// The areas are held by unique pointers, so each is copied into a new object. A pointer taken from
// the source's `GetArea` is not found by `IndexOf` in the copy.
PourAreaSet::PourAreaSet(const PourAreaSet& other) : boundary(other.boundary), secondBoundary(other.secondBoundary)
{
    for (const auto& area : other.areas_)
        areas_.push_back(std::make_unique<PourArea>(*area));
}

PourAreaSet& PourAreaSet::operator=(const PourAreaSet& other)
{
    if (this != &other) {
        // The copy is finished before this set changes, so an exception while copying leaves it as
        // it was.
        PourAreaSet copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PourArea* PourAreaSet::GetArea(int index) const
{
    return index >= 0 && index < GetCount() ? areas_[static_cast<std::size_t>(index)].get() : nullptr;
}

const PointList* PourAreaSet::GetAreaOutline(int index) const
{
    const PourArea* area = GetArea(index);
    return area ? &area->outline.points : nullptr;
}

int PourAreaSet::IndexOf(const PourArea* area) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (areas_[static_cast<std::size_t>(i)].get() == area)
            return i;
    }
    return -1;
}

bool PourAreaSet::HasBoundary() const
{
    // A closed triangle already has four points, the first one repeated.
    return boundary.points.GetCount() > 3;
}

bool PourAreaSet::IsSingleWholeArea() const
{
    return HasBoundary() && GetCount() == 1 &&
           IsSamePointList(areas_.front()->outline.points, boundary.points, 0.1);
}

int PourAreaSet::AddArea(PointSpan outline)
{
    auto area = std::make_unique<PourArea>();
    area->outline.points = PointList(outline);
    // One common direction is what puts every neighbour on the right of an edge and makes the two
    // sides of a joint run opposite ways, as the search for twins expects.
    MakeCounterClockwise(area->outline.points, Closing::Close);
    areas_.push_back(std::move(area));
    ResetDirections();
    return GetCount() - 1;
}

bool PourAreaSet::SwapAreas(int a, int b)
{
    if (!GetArea(a) || !GetArea(b))
        return false;
    // Only the pointers change places: a held `PourArea*` stays valid but has a new index, and
    // with it a new turn in the pouring order.
    std::swap(areas_[static_cast<std::size_t>(a)], areas_[static_cast<std::size_t>(b)]);
    ResetDirections();
    return true;
}

bool PourAreaSet::RemoveAreaAt(int index)
{
    if (!GetArea(index))
        return false;
    // The area is destroyed here, so pointers to it must not be used again. The areas after it
    // move down by one, which is why the codes are made anew.
    areas_.erase(areas_.begin() + index);
    ResetDirections();
    return true;
}

void PourAreaSet::Clear()
{
    areas_.clear();
    boundary = {};
    secondBoundary = {};
}

void PourAreaSet::ResetDirections()
{
    for (int i = 0; i < GetCount(); ++i) {
        PourArea& area = *areas_[static_cast<std::size_t>(i)];
        const PointSpan vertices = Vertices(area.outline);
        area.edgeCodes.RemoveAll();
        for (int edge = 0; edge < area.GetEdgeCount(); ++edge) {
            int code = 0;
            // The search stops at the first other area that shares the edge; if none does, the
            // code stays 0. For two adjoining areas, index 0 gets code 2 on the joint and index 1
            // gets code -1.
            for (int j = 0; j < GetCount() && code == 0; ++j) {
                if (j != i && SharesEdge(vertices[edge], EdgeEnd(vertices, edge),
                                         Vertices(areas_[static_cast<std::size_t>(j)]->outline)))
                    code = j > i ? j + 1 : -(j + 1);
            }
            area.edgeCodes.push_back(code);
        }
    }
}

void PourAreaSet::Move(const UcPoint& offset)
{
    TranslatePointList(boundary.points, offset);
    TranslatePointList(secondBoundary.points, offset);
    for (const auto& area : areas_)
        TranslatePointList(area->outline.points, offset);
}

void PourAreaSet::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kStreamVersion);
    // `Read` takes the items in this same order, so the two must change together.
    out.WritePointArray(boundary.points, ArrayForm::OneItem);
    out.WriteInt(GetCount());
    for (const auto& area : areas_) {
        out.WritePointArray(area->outline.points, ArrayForm::OneItem);
        out.WriteIntArray(area->edgeCodes, ArrayForm::OneItem);
    }
}

bool PourAreaSet::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    if (version < 1 || version > kStreamVersion)
        in.Fail();
    // Reading goes into a separate set, so a failure at any point leaves this one unchanged.
    PourAreaSet read;
    read.boundary.points = in.ReadPointArray(ArrayForm::OneItem);
    // Each area takes two items, its outline and its codes.
    const int count = in.ReadCount(2);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        auto area = std::make_unique<PourArea>();
        area->outline.points = in.ReadPointArray(ArrayForm::OneItem);
        area->edgeCodes = in.ReadIntArray(ArrayForm::OneItem);
        read.areas_.push_back(std::move(area));
    }
    if (!in.IsOk())
        return false;
    // The second outline is not in the stream; without this line the move below would replace it
    // with an empty one.
    read.secondBoundary = secondBoundary;
    *this = std::move(read);
    return true;
}

} // namespace kestrane
