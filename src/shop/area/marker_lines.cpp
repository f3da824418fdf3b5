/*
 * Keeps the path of a shop bar in the drawing as a row of circles and rebuilds the curve from
 * them. WriteLinePath turns a curve into centres, numbers the circles and stores the kind and
 * count of the path on the first one. On the way back, LoadShopBarPath fetches the group's
 * entities if they are not there yet, and ReadShopBarPath sorts them and reads one or two paths in
 * a row with a shared running index. The sort has to come before the reading, since ReadLinePath
 * expects the circles of a path next to one another.
 */
#include "shop/area/marker_lines.h"

#include "barlist/bar_list.h"
#include "cadlink/ent_make.h"
#include "cadlink/read_requests.h"
#include "geometry/arcs.h"
#include "geometry/curve.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "records/typed_reader.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/area_records.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

/// A bulge beyond a half circle is drawn, and read back, as a straight segment.
constexpr double kLargestMarkedBulge = 1;
/// A middle circle this far from its segment's end marks an arc.
constexpr double kArcMiddleGap = 0.1;
/// The corner circles of groups drawn without numbers.
constexpr double kCornerCrossingTolerance = 0.1;
// Of the corner circles: the first carries two items of extended data, the third one.
constexpr int kFirstCornerItems = 2;
constexpr int kThirdCornerItems = 1;

const EntKinds kGroupKinds{EntKind::Circle,     EntKind::Insert, EntKind::Polyline,
                           EntKind::LwPolyline, EntKind::Line,   EntKind::Text};

UcPoint InPlane(const UcPoint& p)
{
    // A polyline vertex holds its bulge in z, which must not become the height of a circle.
    return {p.x, p.y, 0};
}

/// The circles of a path of each kind, in their order.
PointList GetMarkerCentres(const UcCurve& path, ShopPathKind& kind)
{
    PointList centres;
    if (path.IsPolyline()) {
        kind = ShopPathKind::Polyline;
        const PointList& vertices = path.vertices;
        centres.Add(InPlane(vertices.GetFirst()));
        // Two circles follow for each segment, its middle and its end, so 3 vertices give 5
        // circles. On a straight segment both lie at the end, which is how BuildPath tells it from
        // an arc.
        for (int i = 0; i + 1 < vertices.GetCount(); ++i) {
            const double bulge = vertices[i].z;
            const UcPoint end = InPlane(vertices[i + 1]);
            const bool arc = bulge != 0 && std::abs(bulge) <= kLargestMarkedBulge;
            centres.Add(arc ? InPlane(GetBulgeMidPoint(vertices[i], vertices[i + 1], bulge)) : end);
            centres.Add(end);
        }
    } else if (path.IsArc()) {
        kind = ShopPathKind::Arc;
        centres = {InPlane(path.start), InPlane(path.GetMidPoint()), InPlane(path.end)};
    } else {
        kind = ShopPathKind::Line;
        centres = {InPlane(path.start), InPlane(path.end)};
    }
    return centres;
}

const QString& GetChainKey(MarkerPath which)
{
    return which == MarkerPath::First ? marker_key::kFirstPath : marker_key::kSecondPath;
}

bool IsMarkedCircle(const UcEnt& ent)
{
    return ent.kind == EntKind::Circle && !ent.points.IsEmpty();
}

int CountXDataItems(const UcEnt& ent)
{
    return static_cast<int>(std::ranges::count(ent.xdata, kTagApplication, &UcEntXData::application));
}

/// Rebuilds `list` in the given order of its own records. Nothing moves when the order is the list's.
void Reorder(UcEntPtrArray& list, const std::vector<UcEnt*>& order)
{
    const bool same = std::ranges::equal(order, list, {}, {}, [](UcEnt& ent) { return &ent; });
    if (same)
        return;
    // `order` has to hold every record of the list, since one left out would be lost with `taken`.
    // The records are moved back in, so pointers gathered before the call should not be used
    // afterwards.
    UcEntPtrArray taken;
    list.DetachFrom(0, taken);
    for (UcEnt* ent : order) {
        const QString layer = taken.GetEntLayer(*ent);
        list.Add(std::move(*ent), layer);
    }
}

using NumberedChain = std::vector<std::pair<int, UcEnt*>>;

/// By number; equal numbers keep their order.
void SortChain(NumberedChain& chain)
{
    std::ranges::stable_sort(chain, {}, &NumberedChain::value_type::first);
}

/// The two or four corner circles of an older group, in their order, before the rest.
std::optional<std::vector<UcEnt*>> OrderCorners(const std::vector<UcEnt*>& circles,
                                                const std::vector<UcEnt*>& rest, const UcEntPtrArray& list,
                                                bool fourCorners)
{
    // Nothing is answered both when the corners already lead the list in order and when they
    // cannot be told apart; in either case the list stays as it is.
    const auto items = [](const UcEnt* ent) { return CountXDataItems(*ent); };
    const auto leading = [&](std::size_t count) {
        if (list.GetCount() < static_cast<int>(count))
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (&list[static_cast<int>(i)] != circles[i])
                return false;
        }
        return true;
    };
    std::vector<UcEnt*> order;
    if (fourCorners && circles.size() == 4) {
        const auto centre = [&](std::size_t i) { return circles[i]->points[0]; };
        if (leading(4) && items(circles[0]) == kFirstCornerItems && items(circles[2]) == kThirdCornerItems &&
            !DoSegmentsIntersect(centre(0), centre(1), centre(2), centre(3), kCornerCrossingTolerance))
            return std::nullopt;
        UcEnt* a = nullptr;
        UcEnt* m = nullptr;
        std::vector<UcEnt*> others;
        // The first circle with two items starts the first side, and the first with one item
        // starts the second. The two left over are the ends, still in unknown order.
        for (UcEnt* circle : circles) {
            if (!a && items(circle) == kFirstCornerItems)
                a = circle;
            else if (!m && items(circle) == kThirdCornerItems)
                m = circle;
            else
                others.push_back(circle);
        }
        if (!a || !m || others.size() != 2)
            return std::nullopt;
        UcEnt* g = others[0];
        UcEnt* h = others[1];
        // The two sides must not cross. With a at (0, 0), m at (100, 0), g at (100, 100) and h at
        // (0, 100), a-g and m-h are diagonals; after the swap a goes to (0, 100) and m to (100,
        // 100).
        if (DoSegmentsIntersect(a->points[0], g->points[0], m->points[0], h->points[0],
                                kCornerCrossingTolerance))
            std::swap(g, h);
        order = {a, g, m, h};
    } else if (!fourCorners && circles.size() == 2) {
        if (leading(2) && items(circles[0]) == kFirstCornerItems)
            return std::nullopt;
        const auto first = std::ranges::find(circles, kFirstCornerItems, items);
        if (first == circles.end())
            return std::nullopt;
        order = {*first, circles[first == circles.begin() ? 1 : 0]};
    } else {
        return std::nullopt;
    }
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

/// The curve of a chain's centres; nothing when their number does not fit the kind.
std::optional<UcCurve> BuildPath(ShopPathKind kind, const PointList& centres)
{
    const int count = centres.GetCount();
    switch (kind) {
    case ShopPathKind::Line:
        if (count != 2)
            return std::nullopt;
        return UcCurve(centres[0], centres[1]);
    case ShopPathKind::Arc:
        if (count != 3)
            return std::nullopt;
        return UcCurve::Arc(centres[0], centres[2], GetBulge3P(centres[0], centres[1], centres[2]));
    case ShopPathKind::Polyline: {
        // Each segment adds a middle and an end to the first vertex, so the number has to be odd:
        // 5 circles are 2 segments.
        if (count < 2 || count % 2 == 0)
            return std::nullopt;
        PointList vertices;
        BulgeList bulges;
        for (int i = 0; i + 2 < count; i += 2) {
            const UcPoint& start = centres[i];
            const UcPoint& middle = centres[i + 1];
            const UcPoint& end = centres[i + 2];
            vertices.Add(start);
            // A middle that lies on the end has distance 0 and gives bulge 0. An arc's middle
            // stands apart from the end, and its bulge comes from the three points.
            bulges.Add(GetDistance(middle, end) >= kArcMiddleGap ? GetBulge3P(start, middle, end) : 0);
        }
        vertices.Add(centres.GetLast());
        // No segment starts at the last vertex; its 0 keeps the two lists equally long.
        bulges.Add(0);
        UcCurve path;
        path.SetVerticesWithBulges(vertices, bulges);
        path.start = InPlane(path.start);
        path.end = InPlane(path.end);
        return path;
    }
    case ShopPathKind::None:
        break;
    }
    return std::nullopt;
}

/// An arc as its start, middle and end, the others as their vertices with the bulges in z.
PointList GetPathPoints(const UcCurve& path)
{
    return path.IsArc() ? path.vertices : path.ToOffsetPoints(0);
}

ShopPathKind GetPathKind(const UcCurve& path)
{
    if (path.IsArc())
        return ShopPathKind::Arc;
    return path.IsPolyline() ? ShopPathKind::Polyline : ShopPathKind::Line;
}

TagGroup GetShopKind(const UcEnt& marker)
{
    // Area groups are known by HasShopRectData and not by their key, so the loop passes over that
    // entry. Of the other keys, the first one found decides.
    if (HasShopRectData(&marker))
        return TagGroup::Area;
    for (const ShopKindKey& known : GetShopKindKeys()) {
        if (known.kind != TagGroup::Area && marker.HasXData(kTagApplication, known.key))
            return known.kind;
    }
    return TagGroup::None;
}

double GetTagBarWeight(const UcEntPtrArray& ents)
{
    UcBarList bars;
    bars.AddTagRange(ents, MergeMode::Like, 0);
    return bars.GetExactWeight();
}

} // namespace

std::span<const ShopKindKey> GetShopKindKeys()
{
    static const std::array<ShopKindKey, 6> keys{{
        {TagGroup::Area, area_key::kShopRect},
        {TagGroup::Spot, QStringLiteral("SpotBar")},
        {TagGroup::WallVertical, QStringLiteral("WallVBar")},
        {TagGroup::WallHorizontal, QStringLiteral("WallHBar")},
        {TagGroup::WallCrossing, QStringLiteral("WallCross")},
        {TagGroup::WallShear, QStringLiteral("WallSAdd")},
    }};
    return keys;
}

UcEnt* WriteLinePath(QoEntMake& maker, const UcCurve& path, const UcBarSize& size, MarkerPath which)
{
    ShopPathKind kind = ShopPathKind::None;
    const PointList centres = GetMarkerCentres(path, kind);
    if (centres.IsEmpty())
        return nullptr;
    // The layer and the colour stay set on the maker after the return.
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = GetDrawingEnvironment().GetBarColor(size);
    UcEnt* first = nullptr;
    for (int i = 0; i < centres.GetCount(); ++i) {
        UcEnt* circle = maker.AddCircle(centres[i], kMarkerCircleRadius);
        if (i == 0) {
            first = circle;
            UcTypedBuffer lineData;
            // Kind and count go on the first circle alone, where ReadLinePath looks for them. The
            // kind is stored as a number, so the values of ShopPathKind must not change while
            // drawings hold them.
            lineData.Write(static_cast<int>(kind), centres.GetCount(), 0);
            circle->SetXData(kTagApplication, marker_key::kLineData, lineData);
        }
        // The numbers run from 0 in each path, under that path's own key, so that
        // SortGroupEntities can restore the order from them.
        circle->SetXDataInt(kTagApplication, GetChainKey(which), i);
    }
    return first;
}

UcEnt* WriteLinePathLine(QoEntMake& maker, const UcPoint& a, const UcPoint& b, const UcBarSize& size,
                         MarkerPath which)
{
    return WriteLinePath(maker, UcCurve(a, b), size, which);
}

// Puts the circles of the first path in front, then those of the second, then the rest in their
// old order. One numbered entity is enough for this way; a group without numbers goes through
// OrderCorners, which may leave it untouched.
void SortGroupEntities(UcEntPtrArray& list, bool fourCorners)
{
    NumberedChain first;
    NumberedChain second;
    std::vector<UcEnt*> circles;
    std::vector<UcEnt*> rest;
    std::vector<UcEnt*> unnumberedRest;
    for (UcEnt& ent : list) {
        if (const std::optional<int> number = ent.GetXDataInt(kTagApplication, marker_key::kFirstPath))
            first.emplace_back(*number, &ent);
        else if (const std::optional<int> number2 = ent.GetXDataInt(kTagApplication, marker_key::kSecondPath))
            second.emplace_back(*number2, &ent);
        else
            rest.push_back(&ent);
        if (IsMarkedCircle(ent))
            circles.push_back(&ent);
        else
            unnumberedRest.push_back(&ent);
    }
    if (!first.empty() || !second.empty()) {
        SortChain(first);
        SortChain(second);
        std::vector<UcEnt*> order;
        for (const NumberedChain* chain : {&first, &second}) {
            for (const auto& [number, ent] : *chain)
                order.push_back(ent);
        }
        order.insert(order.end(), rest.begin(), rest.end());
        Reorder(list, order);
        return;
    }
    if (const auto order = OrderCorners(circles, unnumberedRest, list, fourCorners))
        Reorder(list, *order);
}

// Reads one path from the entities that begin at `index`. On success `index` has moved on by the
// stored count, so a second call reads the next path; on failure neither `out` nor `index` has
// changed.
UcEnt* ReadLinePath(const UcEntPtrArray& list, UcCurve& out, int& index)
{
    UcEnt* marker = list.GetPtrAt(index);
    if (!marker || index < 0)
        return nullptr;
    const std::optional<UcTypedBuffer> lineData = marker->GetXData(kTagApplication, marker_key::kLineData);
    if (!lineData)
        return nullptr;
    TypedReader reader(*lineData);
    ShopPathKind kind = static_cast<ShopPathKind>(reader.ReadInt());
    const int count = reader.ReadInt();
    // Comparing with what remains keeps a damaged count from running past the end, and the
    // subtraction avoids the overflow that index + count could give. With 10 entities and an index
    // of 5, the count may be 5 at most.
    if (!reader.IsOk() || count < 1 || count > list.GetCount() - index)
        return nullptr;
    PointList centres;
    for (int i = index; i < index + count; ++i) {
        const UcEnt& ent = list[i];
        if (ent.kind != EntKind::Circle) {
            // An older polyline path that stops after its two ends is a straight one.
            if (kind == ShopPathKind::Polyline && centres.GetCount() == 2) {
                kind = ShopPathKind::Line;
                break;
            }
            return nullptr;
        }
        if (ent.points.GetCount() < 2)
            return nullptr;
        centres.Add(InPlane(ent.points[0]));
    }
    const std::optional<UcCurve> path = BuildPath(kind, centres);
    if (!path)
        return nullptr;
    out = *path;
    index += count;
    return marker;
}

TagGroup ReadShopBarPath(UcEntPtrArray& list, VyShopLineData& data, bool two)
{
    // Sorted before a pointer is taken, since sorting may move the records and data.marker will
    // point into this list.
    SortGroupEntities(list, two);
    int index = 0;
    UcCurve first;
    UcCurve second;
    UcEnt* marker = ReadLinePath(list, first, index);
    if (!marker || (two && !ReadLinePath(list, second, index)))
        return TagGroup::None;
    // The path members are written after the paths asked for have been read, so a failed read
    // leaves them as they were.
    data.marker = marker;
    data.points1 = GetPathPoints(first);
    if (two)
        data.points2 = GetPathPoints(second);
    // The kind of the first path is kept for both, and GetFaces builds the two point lists by it.
    data.pathKind = GetPathKind(first);
    return GetShopKind(*marker);
}

TagGroup LoadShopBarPath(UcCadLink& link, const UcEnt& tag, VyShopLineData& data, bool two)
{
    if (data.ents.IsEmpty()) {
        if (tag.firstRelated.IsNone())
            return TagGroup::None;
        std::optional<UcEntList> group = ReadGroupEnts(
            link, tag.firstRelated, {.application = kTagApplication, .onlyWithXData = true}, kGroupKinds);
        if (!group)
            return TagGroup::None;
        // `data` takes over the entities, because data.marker points into them and has to outlive
        // this call.
        data.ents.TakeAll(*group);
    }
    return ReadShopBarPath(data.ents, data, two);
}

bool HasLine2Marker(const UcEntPtrArray& list)
{
    // The key of the second path is what counts, so an older group without numbers answers false
    // even with four corners.
    return std::ranges::any_of(list, [](const UcEnt& ent) {
        return ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, marker_key::kSecondPath);
    });
}

bool GetFaces(const VyShopLineData& data, UcCurve& first, UcCurve& second)
{
    first = {};
    second = {};
    const auto build = [&](const PointList& points, UcCurve& curve) {
        switch (data.pathKind) {
        case ShopPathKind::Line:
            if (points.GetCount() < 2)
                return false;
            curve = UcCurve(points[0], points[1]);
            return true;
        case ShopPathKind::Arc:
            return points.GetCount() >= 3 && curve.SetArc3P(points[0], points[1], points[2]);
        case ShopPathKind::Polyline:
            if (points.GetCount() < 2)
                return false;
            curve.SetVertices(points);
            return true;
        case ShopPathKind::None:
            break;
        }
        return false;
    };
    // If the first face cannot be built, the second is not tried and stays empty. A group read
    // with one path and no second points gives false here, though its first curve is built.
    return build(data.points1, first) && build(data.points2, second);
}

double GetGroupBarWeight(const VyShopLineData& data)
{
    return GetTagBarWeight(data.ents);
}

bool ShopGroupWeightDiffers(const VyShopLineData& data, const UcEntPtrArray& ents)
{
    // The weights are compared exactly, and different bars of equal weight count as no difference.
    return GetGroupBarWeight(data) != GetTagBarWeight(ents);
}

} // namespace kestrane
