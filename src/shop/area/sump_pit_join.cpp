// The bars of a mat that meet a sump pit from both sides joined into one bar that goes down into the pit,
// across its bottom and up the other side.
#include "geometry/angles.h"
#include "geometry/bar_shaping.h"
#include "geometry/collinear.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/shape_codes.h"
#include "shop/area/area_join.h"
#include "shop/area/area_records.h"
#include "shop/area/mat_rect.h"
#include "shop/area/sump_pit_shape.h"
#include "tags/rebar_tag.h"
#include "tags/tag_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kestrane {

namespace {

/// A point within this of the pit's edge lies on it; the two groups' axes are collinear within it too.
constexpr double kPitTolerance = 1.0;
/// Drawn bars are polylines of no more points than this; the extent arrows have more.
constexpr int kMostBarPoints = 20;
/// A start length with no lap is cut down to this module.
constexpr int kStartLengthModule = 500;
/// The end bend grows so that the joined bar's legs stay apart from the straight bars beside them.
constexpr int kBendGrowth = 10;
constexpr int kSegmentModule = 10;
// In text heights: where the tags of the remaining bars stand from the groups' outer ends.
constexpr double kFirstTagReach = 2;
constexpr double kSecondShortTagReach = 7;
constexpr double kSecondTagReach = 10;
/// The area drawings' tag layout.
constexpr int kAreaTagStyle = 0;
constexpr int kAutoMarkFlag = -1;

/// The outer leg and the straight part of a bar item; `outerAtStart` for a bar that reaches the pit at its end.
PieceLegs GetPieceLegs(const UcRebar& bar, bool outerAtStart)
{
    const int n = bar.segments.GetCount();
    if (n < 2)
        return {0, bar.GetSegment(1)};
    if (n == 2) {
        // The shapes of one leg list it after the straight part, but those that the catalogue turned round.
        const bool legFirst = bar.shapeCode == u"G1004"_shape || bar.shapeCode == kShapeOneReturnHook;
        return legFirst ? PieceLegs{bar.GetSegment(1), bar.GetSegment(2)}
                        : PieceLegs{bar.GetSegment(2), bar.GetSegment(1)};
    }
    return {bar.GetSegment(outerAtStart ? 1 : 3), bar.GetSegment(2)};
}

/// Zeros after the last segment that has a length are not set.
void SetJoinedSegments(UcRebar& bar, std::vector<int> segments)
{
    while (!segments.empty() && segments.back() == 0)
        segments.pop_back();
    bar.segments.RemoveAll();
    for (const int segment : segments)
        bar.segments.Add(segment);
}

/// The drawn bars: the short polylines that no group holds but a drawing's own.
std::vector<UcEnt*> CollectDrawnBars(const UcEntList& list)
{
    std::vector<bool> grouped(static_cast<std::size_t>(list.GetCount()), false);
    for (const UcEntGroup& group : list.GetGroups()) {
        if (group.names[0] == kTagApplication && group.names[1] == area_key::kDummyGroup)
            continue;
        for (int i = std::max(group.first, 0); i <= group.last && i < list.GetCount(); ++i)
            grouped[static_cast<std::size_t>(i)] = true;
    }
    std::vector<UcEnt*> bars;
    for (int i = 0; i < list.GetCount(); ++i) {
        UcEnt* ent = list.GetPtrAt(i);
        const bool polyline = ent->kind == EntKind::Polyline || ent->kind == EntKind::LwPolyline;
        if (polyline && !grouped[static_cast<std::size_t>(i)] && ent->points.GetCount() <= kMostBarPoints)
            bars.push_back(ent);
    }
    return bars;
}

/// One side of the pit, drawn again for the join.
struct PitSide {
    VyShopRect area;
    UcEnt* tagEnt = nullptr;
    std::unique_ptr<UcMRebarTag> tag;
    UcTagText text;
    std::vector<UcEnt*> bars;
    int length = 0;
};

/// The drawing again as one set of bars without a group, its pieces split from its own end; `reversed`
/// for the side that starts at the pit.
void PrepareSide(PitSide& side, bool reversed)
{
    VyShopRect& area = side.area;
    side.length = GetRoundedDistance(area.axisStart, area.axisEnd);
    area.lapSplitMode = shop_lap_split::kSplitKeepingLap;
    area.centerPlace = 0;
    area.lapSplitValue = 0;
    area.tagOffsetFactor = 0;
    area.tagKind2 = 1;
    area.tagGroup = shop_tag_group::kNone;
    if (reversed)
        area.reverseDir = 1;
    const bool outerBent = reversed ? area.HasEndBend() : area.HasStartBend();
    if (area.HasStartBend() && area.HasEndBend()) {
        (reversed ? area.bendLenStart : area.bendLenEnd) += kBendGrowth;
    } else if (!outerBent && area.CountLaps(side.length) == 0) {
        area.shortModule = 0;
        area.startLength = RoundToModule(side.length, kStartLengthModule, RoundDirection::Down);
    }
    area.Draw(1);
}

bool ReadSideTag(PitSide& side)
{
    QoEntMake& drawing = side.area.bars.maker;
    side.tagEnt = drawing.FindEnt(0, EntKind::Insert, kTagApplication);
    if (!side.tagEnt)
        return false;
    side.tag = std::make_unique<UcMRebarTag>(drawing);
    return side.tag->ReadFromEntity(*side.tagEnt) && side.text.ReadFromEntity(drawing, *side.tagEnt);
}

/// The point at `reach` from `from` along the tag's text, on the line of that text.
UcPoint GetTagPlace(const UcTagText& text, const UcPoint& from, double reach)
{
    const UcPoint along = GetPolarPoint(from, text.angle, reach);
    if (IsSamePoint(text.textStart, text.textEnd))
        return along;
    return ProjectPointOnLine(along, text.textStart, text.textEnd);
}

/// The remaining bars of a side keep a tag, written back and drawn again at `place`.
void RetagSide(PitSide& side, const UcPoint& place, double angle, UcEntList& out)
{
    side.tag->maker.RemoveAll();
    side.tag->BuildAtAngle(place, angle, kAreaTagStyle, kAutoMarkFlag);
    out.Append(side.tag->maker);
}

} // namespace

bool VyShopMatRect::ReadTagGroupShopRect(const UcEnt& tag, VyShopRect& out) const
{
    AreaOutline outline;
    return out.LoadListGroup(bars.maker, tag, FindAreaDrawingGroup(bars.maker, tag), outline);
}

bool VyShopMatRect::JoinPitBarGroups(const UcEnt& first, const UcEnt& second)
{
    PitSide a;
    PitSide b;
    if (!ReadTagGroupShopRect(first, a.area) || !ReadTagGroupShopRect(second, b.area))
        return false;
    if (a.area.HasWidth() != b.area.HasWidth())
        return false;
    const UcPoint p0 = a.area.axisStart;
    const UcPoint p1 = a.area.axisEnd;
    if (!IsCollinear3P(b.area.axisStart, b.area.axisEnd, p0, kPitTolerance) ||
        !IsCollinear3P(b.area.axisStart, b.area.axisEnd, p1, kPitTolerance))
        return false;

    const double th = bars.maker.GetTextHeight();
    const double f = GetAngle(p0, p1);
    PrepareSide(a, false);
    PrepareSide(b, true);
    if (!ReadSideTag(a) || !ReadSideTag(b))
        return false;

    const UcPoint qa = GetTagPlace(a.text, p0, kFirstTagReach * th);
    const UcPoint qb = GetTagPlace(b.text, b.area.axisEnd,
                                   -(shortTag != 0 ? kSecondShortTagReach : kSecondTagReach) * th);
    a.bars = CollectDrawnBars(a.area.bars.maker);
    b.bars = CollectDrawnBars(b.area.bars.maker);
    UcRebarArray& itemsA = a.tag->bars.bars;
    UcRebarArray& itemsB = b.tag->bars.bars;
    const std::optional<PitCase> pitCase = GetPitCase(itemsA.GetCount(), static_cast<int>(a.bars.size()),
                                                      itemsB.GetCount(), static_cast<int>(b.bars.size()));
    if (!pitCase)
        return false;

    const UcRebar x = itemsA[itemsA.GetCount() - 1];
    itemsA.RemoveAt(itemsA.GetCount() - 1);
    const UcRebar y = itemsB[0];
    itemsB.RemoveAt(0);

    // The remaining bars keep their tags in the drawing, whatever the tag drew beside itself.
    UcEntList& out = bars.maker;
    if (*pitCase == PitCase::SeveralBoth || *pitCase == PitCase::SeveralFirst)
        RetagSide(a, qa, f, out);
    if (*pitCase == PitCase::SeveralBoth || *pitCase == PitCase::SeveralSecond)
        RetagSide(b, qb, f, out);

    UcEnt* last = a.bars.back();
    UcEnt* next = b.bars.front();
    const UcPoint lastPoint = last->points.GetLast();
    const UcPoint nextStart = next->points.GetFirst();
    PointList joined = last->points;
    const int joint = joined.GetCount() - 1;
    for (const UcPoint& p : next->points)
        joined.Add(p);
    AlignJoinPoint(joined, joint);
    const UcPoint nextPoint = joined[joint + 1];
    last->SetPoints(joined, false);
    last->numbers.RemoveAll();
    b.bars.erase(b.bars.begin());
    for (const PitSide* side : {&a, &b}) {
        for (const UcEnt* bar : side->bars)
            out.Add(*bar, side->area.bars.maker.GetEntLayer(*bar));
    }

    const PitJoin j{.x = GetPieceLegs(x, true),
                    .y = GetPieceLegs(y, false),
                    .h = sumpLength,
                    .w = RoundToModule(GetDistance(lastPoint, nextPoint), kSegmentModule, RoundDirection::Up),
                    .m = shortModule,
                    .lenA = a.length,
                    .lenB = b.length,
                    .startBent = a.area.HasStartBend(),
                    .endBent = b.area.HasEndBend()};
    const JoinedShape shape = GetJoinedPitShape(*pitCase, j);

    UcRebar q = x;
    q.shapeCode = shape.shapeCode;
    SetJoinedSegments(q, shape.segments);
    if (shape.clearLegCode)
        q.mirrorCode = 0;
    UcMRebarTag& joinedTag = *a.tag;
    joinedTag.bars.bars.RemoveAll();
    joinedTag.maker.RemoveAll();
    joinedTag.bars.bars.Add(q);
    joinedTag.showDetailDim = 1;
    joinedTag.BuildAtAngle(nextStart, f, kAreaTagStyle, kAutoMarkFlag);
    out.Append(joinedTag.maker);
    return true;
}

void VyShopMatRect::AfterLayRegion()
{
    if (openingsOn == 0 || openingEndMode != shop_opening_end::kSumpPit || boundary.GetCount() > 2)
        return;
    const double c = coverSideLast;
    std::vector<const UcEnt*> tags;
    for (const UcEnt* ent : bars.maker.CollectByType(EntKind::Insert))
        tags.push_back(ent);

    // The first group at a pit fixes it; a later one at the same pit takes the other role.
    const UcEnt* first = nullptr;
    const UcEnt* second = nullptr;
    std::optional<int> pit;
    for (const UcEnt* tag : tags) {
        VyShopRect group;
        if (!ReadTagGroupShopRect(*tag, group))
            continue;
        const UcPoint p0 = group.axisStart;
        const UcPoint p1 = group.axisEnd;
        const int r1 = FindOpening(GetPolarPoint(p0, GetAngle(p1, p0), c), kPitTolerance);
        const int r2 = FindOpening(GetPolarPoint(p1, GetAngle(p0, p1), c), kPitTolerance);
        const int met = r1 < 0 ? -r1 : r2 < 0 ? -r2 : 0;
        if (met == 0)
            continue;
        if (!pit) {
            pit = met;
            (r1 != 0 ? second : first) = tag;
        } else if (met == *pit) {
            (r2 != 0 ? first : second) = tag;
        }
    }
    if (!first || !second || !JoinPitBarGroups(*first, *second))
        return;

    // The two joined drawings go, each with everything that it drew.
    std::vector<int> groups;
    for (const UcEnt* tag : {first, second}) {
        const int group = FindAreaDrawingGroup(bars.maker, *tag);
        if (group >= 0)
            groups.push_back(group);
    }
    bars.maker.RemoveGroups(groups);
}

} // namespace kestrane
