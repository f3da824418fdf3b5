#include "tags/tag_placement.h"

#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "geometry/segments.h"
#include "records/ent_text.h"
#include "tags/rebar_tag.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr double kOverlapTolerance = 0.1;
/// How far the shape rectangle reaches across its segment at the least.
constexpr double kOutlineSideReach = 10;
constexpr double kTouchTolerance = 0.1;
constexpr double kLevelTolerance = 0.1;
constexpr double kHorizontalTolerance = 1;
/// A box must be this many sizes high before a text can make its edge.
constexpr double kTextLevelHeights = 1.5;
constexpr int kBottomSide = 2;
constexpr int kMarkerIdNone = -1;

bool HasSegments(const UcEnt& ent)
{
    return (ent.kind == EntKind::Line || ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
           ent.points.GetCount() >= 2 && !IsShapeMarker(ent);
}

template <class Visit>
void ForEachSegment(std::span<const UcEnt* const> ents, Visit visit)
{
    for (const UcEnt* ent : ents) {
        if (!ent || !HasSegments(*ent))
            continue;
        for (int i = 1; i < ent->points.GetCount(); ++i)
            visit(*ent, ent->points[i - 1], ent->points[i]);
    }
}

bool IsParallel(double a, double b)
{
    return CompareDirections(a, b) != DirectionMatch::None;
}

/// A polyline of two separate pieces of one direction, as a broken shape line is drawn.
bool IsSplitLine(const UcEnt& ent)
{
    if (ent.points.GetCount() != 4)
        return false;
    const UcPoint& a = ent.points[0];
    const UcPoint& b = ent.points[1];
    const UcPoint& c = ent.points[2];
    const UcPoint& d = ent.points[3];
    if (CompareDirections(GetAngle(a, b), GetAngle(c, d)) != DirectionMatch::Same)
        return false;
    const auto projects = [](const UcPoint& p, const UcPoint& s, const UcPoint& e) {
        return IsProjectionOnSegment(p, s, e, kOverlapTolerance);
    };
    return !projects(c, a, b) && !projects(d, a, b) && !projects(a, c, d) && !projects(b, c, d);
}

/// Coordinates along and across a direction.
struct Axes {
    UcPoint origin;
    double angle;

    double Along(const UcPoint& p) const { return (p.x - origin.x) * std::cos(angle) + (p.y - origin.y) * std::sin(angle); }
    double Across(const UcPoint& p) const
    {
        return -(p.x - origin.x) * std::sin(angle) + (p.y - origin.y) * std::cos(angle);
    }
    UcPoint At(double along, double across) const
    {
        return GetPolarPoint(GetPolarPoint(origin, angle, along), angle + kHalfPi, across);
    }
};

PointList GetEntOutlinePoints(const UcEnt& ent)
{
    if (IsTextKind(ent.kind))
        return GetTextRecordBox(ent);
    return ent.points;
}

} // namespace

double GetLongestSegment(std::span<const UcEnt* const> ents, LineSegment& out)
{
    double longest = 0;
    for (const UcEnt* ent : ents) {
        if (!ent || !HasSegments(*ent))
            continue;
        if (IsSplitLine(*ent)) {
            out = {ent->points[2], ent->points[3]};
            longest = GetDistance(out.start, out.end);
            continue;
        }
        for (int i = 1; i < ent->points.GetCount(); ++i) {
            const double length = GetDistance(ent->points[i - 1], ent->points[i]);
            if (longest == 0 || length > longest) {
                longest = length;
                out = {ent->points[i - 1], ent->points[i]};
            }
        }
    }
    return longest;
}

bool GetShapeOutline(std::span<const UcEnt* const> ents, PointList& out)
{
    LineSegment longest;
    if (GetLongestSegment(ents, longest) <= 0)
        return false;
    const double theta = GetAngle(longest.start, longest.end);
    const Axes axes{longest.start, theta};
    double alongMin = 0;
    double alongMax = axes.Along(longest.end);
    double right = kOutlineSideReach;
    double left = kOutlineSideReach;
    for (const UcEnt* ent : ents) {
        if (!ent || ent->kind == EntKind::Insert || ent->kind == EntKind::Arc || IsShapeMarker(*ent))
            continue;
        for (const UcPoint& p : GetEntOutlinePoints(*ent)) {
            alongMin = std::min(alongMin, axes.Along(p));
            alongMax = std::max(alongMax, axes.Along(p));
            right = std::max(right, -axes.Across(p));
            left = std::max(left, axes.Across(p));
        }
    }
    const UcPoint rightStart = axes.At(alongMin, -right);
    out = {rightStart, axes.At(alongMax, -right), axes.At(alongMax, left), axes.At(alongMin, left), rightStart};
    return true;
}

int CollectShapeMarkers(const UcEntPtrArray& ents, EntRefs& out)
{
    const UcEnt* tag = ents.FindEnt(0, EntKind::Insert);
    if (!tag)
        return 0;
    int wanted = kMarkerIdNone;
    if (!IsTemporaryTag(*tag)) {
        if (GetRebarTagKind(*tag) == TagKind::Single) {
            UcSRebarTag single;
            if (single.ReadXData(*tag))
                wanted = single.shapeId;
        } else if (GetRebarTagKind(*tag) == TagKind::Multi) {
            UcMRebarTag multi;
            if (multi.ReadXDataRaw(*tag))
                wanted = multi.shapeId;
        }
    }
    for (const UcEnt& ent : ents) {
        if (!IsShapeMarker(ent))
            continue;
        const auto id = GetShapeMarkerId(&ent);
        if (wanted == kMarkerIdNone || !id || *id == wanted)
            out.Add(const_cast<UcEnt*>(&ent));
    }
    return out.GetCount();
}

void CollectShapeGroupHandles(const UcEntPtrArray& ents, UcArrayTemplate<UcEntId>& out)
{
    EntRefs markers;
    CollectShapeMarkers(ents, markers);
    for (const UcEnt* marker : markers) {
        for (const UcEntId group : {marker->firstRelated, marker->secondRelated}) {
            if (group.IsNone())
                continue;
            for (const UcEnt& ent : ents) {
                const bool shares = ent.firstRelated == group || ent.secondRelated == group;
                if (shares && !ent.handle.IsNone() && !out.Contains(ent.handle))
                    out.Add(ent.handle);
            }
        }
    }
}

namespace {

/// The entities of the shape that a marker opens.
EntRefs GetMarkerGroup(const UcEntPtrArray& ents, const EntRefs& markers, int index)
{
    const UcEnt& marker = *markers[index];
    EntRefs group;
    if (!marker.secondRelated.IsNone()) {
        for (const UcEnt& ent : ents) {
            if (ent.secondRelated == marker.secondRelated || ent.firstRelated == marker.secondRelated)
                group.Add(const_cast<UcEnt*>(&ent));
        }
        return group;
    }
    const int from = *ents.IndexOf(marker);
    const int to = index + 1 < markers.GetCount() ? *ents.IndexOf(*markers[index + 1]) : ents.GetCount();
    return ents.CollectRange(from, to - 1);
}

} // namespace

std::optional<UcVector> GetShapeOffset(const UcTagText& tag, int position)
{
    EntRefs markers;
    if (CollectShapeMarkers(tag.entities, markers) == 0)
        return std::nullopt;

    std::optional<Axes> axes;
    double alongMin = 0;
    double alongMax = 0;
    double g = 0; // reach to the right of the text direction
    double f = 0; // and to its left
    for (int i = markers.GetCount() - 1; i >= 0; --i) {
        const EntRefs group = GetMarkerGroup(tag.entities, markers, i);
        PointList outline;
        LineSegment longest;
        if (!GetShapeOutline(group, outline) || GetLongestSegment(group, longest) <= 0 ||
            !IsParallel(GetAngle(longest.start, longest.end), tag.angle))
            continue;
        if (!axes) {
            axes = Axes{GetMidPoint(longest.start, longest.end), tag.angle};
            alongMin = alongMax = axes->Along(outline[0]);
        }
        for (const UcPoint& corner : outline) {
            alongMin = std::min(alongMin, axes->Along(corner));
            alongMax = std::max(alongMax, axes->Along(corner));
            g = std::max(g, -axes->Across(corner));
            f = std::max(f, axes->Across(corner));
        }
    }
    if (!axes)
        return std::nullopt;

    const double u = tag.angle;
    const double right = u - kHalfPi;
    const double left = u + kHalfPi;
    const double h = tag.textHeight;
    const UcPoint a = axes->At(alongMin, 0);
    const UcPoint b = axes->At(alongMax, 0);
    UcPoint ts = tag.textStart;
    UcPoint te = tag.textEnd;
    ts.z = te.z = 0;
    const UcPoint m = GetMidPoint(ts, te);
    const UcPoint n = GetMidPoint(a, b);

    UcPoint q;
    UcPoint r;
    using namespace tag_position;
    switch (position) {
    case kBelowStart: q = GetPolarPoint(ts, right, 0.8 * h + f); r = a; break;
    case kBelow: q = GetPolarPoint(m, right, 0.8 * h + f); r = n; break;
    case kBelowEnd: q = GetPolarPoint(te, right, 0.8 * h + f); r = b; break;
    case kBefore: q = GetPolarPoint(GetPolarPoint(ts, u, -h), right, 0.5 * h); r = b; break;
    case kAfter: q = GetPolarPoint(te, u, 0.65 * h); r = GetPolarPoint(a, left, 0.15 * h + (f - g) / 2); break;
    case kAboveStart: q = GetPolarPoint(ts, left, 0.8 * h + g); r = a; break;
    case kAbove: q = GetPolarPoint(m, left, 0.8 * h + g); r = n; break;
    case kAboveEnd: q = GetPolarPoint(te, left, 0.8 * h + g); r = b; break;
    case kBelowFar: q = GetPolarPoint(m, right, 1.6 * h + f); r = n; break;
    default: return std::nullopt;
    }
    UcVector offset = q - r;
    offset.z = 0;
    return offset;
}

namespace {

/// The record of the list's first tag, or one made from the reference alone.
std::optional<UcPoint> ReadListTag(QoEntMake& list, double textLength, UcTagText& record, UcEnt*& refOut)
{
    UcEnt* ref = list.FindEnt(0, EntKind::Insert);
    if (!ref)
        return std::nullopt;
    refOut = ref;
    if (!record.ReadFromEntity(list, *ref)) {
        const TagRefPlacement placement = GetTagRefPlacement(*ref);
        record.basePoint = record.textStart = placement.point;
        record.textEnd = GetPolarPoint(placement.point, placement.rotation, textLength);
        record.angle = placement.rotation;
        record.textHeight = list.GetTextHeight();
    }
    return record.textStart;
}

} // namespace

bool AlignTagShapes(QoEntMake& list, double textLength, int position)
{
    UcTagText record;
    UcEnt* ref = nullptr;
    if (!ReadListTag(list, textLength, record, ref))
        return false;
    record.entities = list;
    const auto offset = GetShapeOffset(record, position);
    if (!offset)
        return false;
    for (UcEnt& ent : list) {
        if (&ent != ref)
            ent.Move(*offset);
    }
    return true;
}

double GetTagTextLength(QoEntMake& list, double textLength)
{
    UcEnt* ref = list.FindEnt(0, EntKind::Insert);
    UcTagText record;
    if (!ref || !record.ReadFromEntity(list, *ref))
        return textLength;
    UcPoint start = record.textStart;
    UcPoint end = record.textEnd;
    start.z = end.z = 0;
    return GetDistance(start, end);
}

int SegmentsTouchOrAlign(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                         double tolerance)
{
    const auto inBox = [](const UcPoint& p, const UcPoint& s, const UcPoint& e) {
        return IsPointInRect(p, s, e, kTouchTolerance);
    };
    const Extents a = GetExtents(PointList{a1, a2});
    const Extents b = GetExtents(PointList{b1, b2});
    const bool boxesOverlap = a.min.x <= b.max.x + tolerance && b.min.x <= a.max.x + tolerance &&
                              a.min.y <= b.max.y + tolerance && b.min.y <= a.max.y + tolerance;
    if (inBox(GetMidPoint(a1, a2), b1, b2) || inBox(GetMidPoint(b1, b2), a1, a2) || inBox(a1, b1, b2) ||
        inBox(a2, b1, b2) || inBox(b1, a1, a2) || inBox(b2, a1, a2) || boxesOverlap)
        return 2;
    return std::abs(a1.x - b1.x) <= tolerance ? 1 : 0;
}

int CompareLegDirections(PointSpan points)
{
    if (points.size() < 5)
        return -1;
    if (IsSamePoint(points[1], points[2]))
        return 1;
    const double first = GetAngle(points[2], points[1]);
    const double second = GetAngle(points[3], points[4]);
    return std::abs(GetAngleDiff(first, second)) <= 0.01 || std::abs(GetAngleDiff(second, first)) <= 0.01 ? 1 : -1;
}

void FindTopHorizontalSegment(std::span<const UcEnt* const> ents, UcPoint& start, UcPoint& end, double tolerance,
                              double factor)
{
    bool found = false;
    ForEachSegment(ents, [&](const UcEnt&, const UcPoint& s, const UcPoint& e) {
        if (std::abs(s.y - e.y) > kHorizontalTolerance)
            return;
        const bool higher = s.y > start.y + factor * tolerance;
        const bool sameAndLonger =
            std::abs(s.y - start.y) <= tolerance && GetDistance(s, e) > GetDistance(start, end);
        if (!found || higher || sameAndLonger) {
            start = s;
            end = e;
            found = true;
        }
    });
    if (found)
        return;
    Extents extents;
    for (const UcEnt* ent : ents) {
        if (!ent)
            continue;
        for (const UcPoint& p : GetEntOutlinePoints(*ent)) {
            extents.min = {std::min(extents.min.x, p.x), std::min(extents.min.y, p.y), 0};
            extents.max = {std::max(extents.max.x, p.x), std::max(extents.max.y, p.y), 0};
        }
    }
    if (extents.IsEmpty())
        return;
    start = {extents.min.x, (extents.min.y + extents.max.y) / 2, 0};
    end = {extents.max.x, end.y, 0};
}

bool HasTextAtLevel(std::span<const UcEnt* const> ents, const UcPoint& lower, const UcPoint& upper, int side,
                    double size)
{
    if (kTextLevelHeights * size > upper.y - lower.y)
        return false;
    const bool bottom = side == kBottomSide;
    const double level = bottom ? lower.y : upper.y;
    bool lineAtLevel = false;
    ForEachSegment(ents, [&](const UcEnt&, const UcPoint& s, const UcPoint& e) {
        if (std::abs(s.y - level) <= kLevelTolerance && std::abs(e.y - level) <= kLevelTolerance)
            lineAtLevel = true;
    });
    if (lineAtLevel)
        return false;
    return std::ranges::any_of(ents, [&](const UcEnt* ent) {
        if (!ent || !IsTextKind(ent->kind))
            return false;
        const Extents box = GetExtents(GetTextRecordBox(*ent));
        return !box.IsEmpty() && std::abs((bottom ? box.min.y : box.max.y) - level) <= size / 3;
    });
}

bool FindDirectionSegment(std::span<const UcEnt* const> ents, UcPoint& start, UcPoint& end, double angle)
{
    bool found = false;
    double longest = 0;
    bool opposite = false;
    ForEachSegment(ents, [&](const UcEnt&, const UcPoint& s, const UcPoint& e) {
        const DirectionMatch match = CompareDirections(GetAngle(s, e), angle);
        const double length = GetDistance(s, e);
        if (match == DirectionMatch::None || (found && length <= longest + 1))
            return;
        found = true;
        longest = length;
        start = s;
        end = e;
        opposite = match == DirectionMatch::Opposite;
    });
    if (!found)
        return false;
    if (opposite)
        std::swap(start, end);
    start.z = end.z = 0;
    double rightReach = 0;
    double leftReach = 0;
    for (const UcEnt* ent : ents) {
        if (!ent || !HasSegments(*ent))
            continue;
        for (const UcPoint& p : ent->points) {
            const double distance = GetDistanceToLine(p, start, end);
            if (distance <= kOverlapTolerance)
                continue;
            if (GetPointSide(start, end, p) == LineSide::Right)
                rightReach = std::max(rightReach, distance);
            else
                leftReach = std::max(leftReach, distance);
        }
    }
    start.z = rightReach;
    end.z = leftReach;
    return true;
}

} // namespace kestrane
