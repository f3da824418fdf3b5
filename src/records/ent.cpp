/*
 * Implements what a single record can do: change its points, answer questions about its shape, and
 * keep extended data. Shape questions work on `points`, and `GetCenterSize` picks a test by kind.
 * All extended data access goes through `FindXData`, which gives the first matching index; the
 * typed setters pack their value in a buffer and end in `SetXData`. Handles share one revision
 * counter, so a change to an indexed handle shows to every list that compares it.
 */
#include "records/ent.h"

#include "geometry/polygon_measures.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "records/typed_buffer.h"

namespace kestrane {
namespace {

/// Records belong to the user-interface thread.
std::uint64_t handleRevision = 0;

constexpr int kBoxCorners = 4;
// A share of the width: a box 10 wide passes with a height of 10.2, but not with 10.4.
constexpr double kSquareTolerance = 0.03;
constexpr double kRoundOutlineTolerance = 2.0;
constexpr double kDotArcTolerance = 0.001;

std::optional<UcPoint> DotAt(const UcPoint& center, double diameter)
{
    return UcPoint(center.x, center.y, diameter);
}

std::optional<UcPoint> DotOfSquare(const Extents& box)
{
    if (std::abs(box.Width() - box.Height()) > box.Width() * kSquareTolerance)
        return std::nullopt;
    return DotAt(box.Center(), box.Width());
}

std::optional<UcPoint> DotOfPolyline(const PointList& points, const Extents& box)
{
    if (points.GetCount() < 3)
        return std::nullopt;
    const BulgeList bulges = GetBulgesFromZ(points);
    if (!HasArcs(bulges)) {
        if (!IsCircularPolygon(points, kRoundOutlineTolerance))
            return std::nullopt;
        return DotAt(box.Center(), GetDistance(box.Center(), box.max));
    }
    // A bulge is the tangent of a quarter of the arc's angle, so a half circle has 1 or -1
    // depending on its direction. With this tolerance 0.9995 passes and 0.998 does not.
    const auto isHalfCircle = [](double bulge) { return std::abs(std::abs(bulge) - 1) <= kDotArcTolerance; };
    // The third point must come back to the first, so that the two arcs close a ring. A chord of 5
    // then gives a diameter of 10.
    if (!IsSamePoint(points[2], points[0], kDotArcTolerance) || !isHalfCircle(bulges[0]) ||
        !isHalfCircle(bulges[1]))
        return std::nullopt;
    // Two half circles as wide as their chord fill a disc of twice that chord.
    return DotAt(box.Center(), 2 * GetRoundedDistance(points[0], points[1]));
}

} // namespace

UcEntHandle& UcEntHandle::operator=(UcEntId id)
{
    // Setting the same handle again costs no new indexing. `indexed_` stays set, so later changes
    // count too, and it is not taken over from the handle assigned.
    if (indexed_ && id.handle != handle)
        ++handleRevision;
    handle = id.handle;
    return *this;
}

std::uint64_t UcEntHandle::Revision()
{
    return handleRevision;
}

void UcEnt::CopyFields(const UcEnt& other)
{
    // The assignment would overwrite the extended data, so it is moved out first and put back
    // after. The handle is assigned as well, which can raise the revision.
    std::vector<UcEntXData> kept = std::move(xdata);
    *this = other;
    xdata = std::move(kept);
}

void UcEnt::UpdateExtents()
{
    // The fourth point of a block reference is not part of its box.
    const bool boxedInsert = kind == EntKind::Insert && points.GetCount() == kBoxCorners;
    extents = GetExtents(boxedInsert ? PointSpan(points).first(kBoxCorners - 1) : PointSpan(points));
}

void UcEnt::Move(const UcPoint& offset, Measure measure)
{
    // `extents` keeps its old value here and in `SetPoints`; call `UpdateExtents` afterwards where
    // the box matters.
    TranslatePointList(points, offset, measure);
}

void UcEnt::SetPoints(PointSpan newPoints, bool close)
{
    points = PointList(newPoints);
    if (close && points.GetCount() >= 3 && points.GetLast() != points.GetFirst() && !IsClosedPolyline(points))
        points.Add(points.GetFirst());
}

std::optional<int> UcEnt::FindSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    // The closing segment of an outline counts only if the first point is repeated at the end.
    // Fewer than two points give no segment.
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        if (IsPointOnSegment(a, points[i], points[i + 1], tolerance) &&
            IsPointOnSegment(b, points[i], points[i + 1], tolerance))
            return i;
    }
    return std::nullopt;
}

UcPoint UcEnt::GetCenter() const
{
    if (points.GetCount() >= kBoxCorners)
        return GetMidPoint(points[0], points[2]);
    return points.IsEmpty() ? UcPoint() : points[0];
}

std::optional<UcPoint> UcEnt::GetCenterSize() const
{
    if (points.IsEmpty())
        return std::nullopt;
    // Worked out afresh, because `extents` may be older than the points.
    const Extents box = GetExtents(points);
    switch (kind) {
    case EntKind::Circle:
        return DotAt(box.Center(), box.Width());
    case EntKind::LwPolyline:
        return DotOfPolyline(points, box);
    case EntKind::Insert:
        // The second and third points are the corners of the square; `box` would take in the
        // fourth point as well.
        return DotOfSquare(points.GetCount() == kBoxCorners ? Extents{points[1], points[2]} : box);
    case EntKind::Hatch:
        return DotOfSquare(box);
    default:
        return std::nullopt;
    }
}

std::optional<int> UcEnt::FindXData(QStringView application, KeyFilter key) const
{
    const auto found = std::ranges::find_if(xdata, [&](const UcEntXData& item) {
        // No key matches any item of the application, while an empty key matches only an item
        // whose key is empty.
        return item.application == application && (!key || item.key == *key);
    });
    return found == xdata.end() ? std::nullopt : std::optional(static_cast<int>(found - xdata.begin()));
}

bool UcEnt::HasXData(QStringView application, KeyFilter key) const
{
    return FindXData(application, key).has_value();
}

QStringList UcEnt::GetXDataKeys(QStringView application) const
{
    QStringList keys;
    for (const UcEntXData& item : xdata) {
        if (item.application == application)
            keys.append(item.key);
    }
    return keys;
}

std::optional<UcTypedBuffer> UcEnt::GetXData(QStringView application, KeyFilter key) const
{
    const std::optional<int> index = FindXData(application, key);
    UcTypedBuffer values;
    if (!index || !values.Parse(xdata[*index].bytes))
        return std::nullopt;
    return values;
}

std::optional<QString> UcEnt::GetXDataString(QStringView application, KeyFilter key) const
{
    const std::optional<int> index = FindXData(application, key);
    return index ? UcTypedBuffer::ReadFirstString(xdata[*index].bytes) : std::nullopt;
}

std::optional<int> UcEnt::GetXDataInt(QStringView application, KeyFilter key) const
{
    const std::optional<int> index = FindXData(application, key);
    return index ? UcTypedBuffer::ReadFirstInt(xdata[*index].bytes) : std::nullopt;
}

void UcEnt::SetXData(const QString& application, const QString& key, const UcTypedBuffer& values)
{
    // Built before the removal, since `application` and `key` may refer to strings inside the very
    // item that is removed. The new item goes to the end, so replacing one changes the order of
    // the keys.
    UcEntXData item{application, key, values.Serialize()};
    RemoveXData(item.application, item.key);
    xdata.push_back(std::move(item));
}

void UcEnt::SetXDataString(const QString& application, const QString& key, QStringView value)
{
    UcTypedBuffer values;
    values.WriteString(value);
    SetXData(application, key, values);
}

void UcEnt::SetXDataInt(const QString& application, const QString& key, int value)
{
    UcTypedBuffer values;
    values.WriteInt(value);
    SetXData(application, key, values);
}

bool UcEnt::RemoveXData(QStringView application, KeyFilter key)
{
    const std::optional<int> index = FindXData(application, key);
    // Indexes from an earlier `FindXData` may no longer fit after this.
    if (index)
        xdata.erase(xdata.begin() + *index);
    return index.has_value();
}

} // namespace kestrane
