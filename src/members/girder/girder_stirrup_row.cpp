// The stirrup row of the girder drawing: a line across the span for every stirrup, and one tag for each span
// that lists the stirrups and the bars that go with them, counted zone by zone.
#include "geometry/bar_count.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_elevation.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"
#include "members/girder/stirrup_zones.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shape_codes.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

// Bars are told apart by these letters in `barKind`. The letter decides how a bar is counted: by
// stirrups, by length, once for the span, or by the rule for extra bars.
constexpr char16_t kStirrupLetter = u'M';
constexpr char16_t kCapLetter = u'C';
constexpr char16_t kWidthLetter = u'W';
constexpr char16_t kFixLetter = u'F';
constexpr char16_t kTieYLetter = u'Y';
constexpr char16_t kTieULetter = u'U';
constexpr std::array kSetStirrupShapes = {4405, 4406};
constexpr std::array kHeightStirrupShapes = {3402, 3406, 3409};
// In millimetres: how far a bar's height may differ from the drawn stirrup before the drawn height
// replaces it.
constexpr int kHeightSlack = 9;
constexpr double kPairSlack = 0.1;
// Measured from the start of the span. When the first stirrup lies farther in than this, the tag
// goes to `kNearTag` instead.
constexpr double kFarFirstStirrup = 1000;
constexpr double kNearTag = 100;
// This and `kItemStep` are multiples of the text height, so the tag keeps its proportions at any
// text size.
constexpr double kTagDrop = 2.5;
constexpr double kItemStep = 3.5;
constexpr double kSetHookAngle = 135;

char16_t LetterOf(const UcRebar& bar)
{
    return static_cast<char16_t>(bar.head.barKind);
}

// True when a stirrup has one of the set shapes. The row then gets diagonals between its stirrups,
// the items keep their order, and SetStirrupShape rewrites stirrups and caps to describe the whole
// span.
bool IsSpecial(std::span<const UcRebar> items)
{
    return std::ranges::any_of(items, [](const UcRebar& bar) {
        return LetterOf(bar) == kStirrupLetter &&
               std::ranges::find(kSetStirrupShapes, bar.shapeCode) != kSetStirrupShapes.end();
    });
}

using ZoneItems = std::array<UcArrayTemplate<UcRebar>, kSpanZoneCount>;

// Adds the count of `item` to an equal bar, or appends it when there is none. The entry at `index`
// is tried first, because the same set is added stirrup after stirrup and its items mostly meet
// themselves at their own place. Callers without such a place pass -1.
void MergeInto(UcArrayTemplate<UcRebar>& list, const UcRebar& item, int index)
{
    if (list.IsValidIndex(index) && list[index].IsSameBar(item, SameBarMode::Diameter)) {
        list[index].count += item.count;
        return;
    }
    for (UcRebar& bar : list) {
        if (bar.IsSameBar(item, SameBarMode::Diameter)) {
            bar.count += item.count;
            return;
        }
    }
    list.Add(item);
}

// A positive spacing is divided into the length. Otherwise the spacing holds the count itself, as
// a negative number: -4 gives 4 bars whatever the length, and 0 gives none.
int CountOverLength(const UcRebar& bar, double length)
{
    if (bar.spacing > 0)
        return GetBarCount(RoundToInt(length), bar.spacing, BarCountMode::Spaces);
    return std::abs(bar.spacing);
}

} // namespace

// The lines are built once for an insertion point and kept. The point alone is compared, so a
// change of the girder or of the pour segment shows only after `stirrupsAt_` is reset. A call with
// another point replaces the contents behind the returned reference.
const UcPolySet& GirderRebarDrawing::GetStirrupLines(const UcPoint& at)
{
    if (!stirrupsAt_ || stirrupsAt_->x != at.x || stirrupsAt_->y != at.y || stirrupsAt_->z != at.z) {
        stirrups_ = UcPolySet();
        BuildPreview(girder_, at, GirderPreview::Stirrups, stirrups_);
        ClipToSegment(girder_, at, stirrups_, pourSegment_);
        stirrupsAt_ = at;
    }
    return stirrups_;
}

void GirderRebarDrawing::DrawStirrups(const UcPoint& at)
{
    const UcPolySet& stirrups = GetStirrupLines(at);
    maker.SetLayer(EntClass::Rebar);
    for (int span = 0; span < girder_.spans.GetCount(); ++span)
        DrawSpanStirrups(span, at, stirrups);
}

// Draws the lines of one span, then collects its bars in three passes: AddZoneStirrupItems counts
// them stirrup by stirrup, MergeZoneStirrups recounts the width bars by length, and CountZoneItems
// settles the caps and extra bars. What remains is merged over the zones into one tag.
void GirderRebarDrawing::DrawSpanStirrups(int spanIndex, const UcPoint& at, const UcPolySet& stirrups)
{
    const RbGirderSpanList& spans = girder_.spans;
    const RbGirderSpan& span = spans[spanIndex];
    const MbGirderType* type = span.GetType();
    if (!type)
        return;
    const double start = at.x + spans.GetSpanStart(spanIndex);
    const double end = at.x + spans.GetSpanEnd(spanIndex);
    const FaceOffsets faces = span.GetFaceOffsets();
    const double upper = at.y + faces.left;
    const double lower = at.y - faces.right;
    // Two points stand for one stirrup, bottom first. Their z is not a height: the bottom point
    // carries the zone number from 1, possibly negative, and the top point carries the spacing.
    PointList pairs;
    for (const PointList& line : stirrups) {
        for (int p = 0; p + 1 < line.GetCount(); p += 2) {
            // The slack keeps a stirrup that stands exactly on the span's end from being lost to
            // rounding.
            if (line[p].x >= start - kPairSlack && line[p].x <= end + kPairSlack) {
                pairs.Add(line[p]);
                pairs.Add(line[p + 1]);
            }
        }
    }
    // Clipping to a pour segment can leave a span without stirrups. The code below and the tag
    // read `pairs[0]`, so they need at least one pair.
    if (pairs.IsEmpty())
        return;

    UcArrayTemplate<UcRebar> firstSet;
    girder_.GetSpanBarItems(spanIndex, 0, firstSet);
    const bool special = IsSpecial(firstSet);
    maker.current.color = GetBarColors()[0];
    for (int p = 0; p + 1 < pairs.GetCount(); p += 2) {
        maker.AddLine({pairs[p].x, upper, 0}, {pairs[p].x, lower, 0});
        // Runs from the top of this stirrup to the bottom of the one before it; the first has no
        // predecessor and gets no diagonal.
        if (special && p > 0)
            maker.AddLine({pairs[p].x, upper, 0}, {pairs[p - 2].x, lower, 0});
    }

    std::array<int, kSpanZoneCount> counts{};
    std::array<int, kSpanZoneCount> spacings{};
    ZoneItems zones;
    UcArrayTemplate<double> positions;
    const int arrangement = type->GetPositionCount();
    const bool stepped = span.top.levels.HasSteps() || span.bottom.levels.HasSteps();
    const bool outerLeft = spanIndex == 0 && span.GetLeftEndCode() != SpanEndCode::Inner;
    const bool outerRight = spanIndex == spans.GetCount() - 1 && span.GetRightEndCode() != SpanEndCode::Inner;
    // Each bar set is fetched when a stirrup first needs it and then shared by the zones that use
    // it.
    std::array<std::optional<UcArrayTemplate<UcRebar>>, kGirderPositionCount> sets;
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        const auto z = static_cast<std::size_t>(zone);
        // With one arrangement all zones use set 0. With two, the centre uses set 1. With three or
        // more, an end zone at an outer support uses set 2, so the first span of a longer chain
        // typically takes 2, 1, 0 from left to right.
        int set = 0;
        if (arrangement == 2)
            set = zone == kCentreZone ? 1 : 0;
        else if (arrangement >= 3)
            set = zone == kCentreZone ? 1 : ((zone == kLeftZone ? outerLeft : outerRight) ? 2 : 0);
        std::optional<UcArrayTemplate<UcRebar>>& items = sets[static_cast<std::size_t>(set)];
        for (int p = 0; p + 1 < pairs.GetCount(); p += 2) {
            // Zones count from 0 here but from 1 in the point, so a z of -2 or 2 belongs to the
            // centre zone.
            if (std::abs(static_cast<int>(std::round(pairs[p].z))) != zone + 1)
                continue;
            ++counts[z];
            // Kept relative to the span's start and gathered over all three zones, since the caps
            // are counted once for the whole span.
            positions.Add(pairs[p].x - start);
            if (spacings[z] == 0)
                spacings[z] = static_cast<int>(std::round(pairs[p + 1].z));
            if (!items) {
                items.emplace();
                girder_.GetSpanBarItems(spanIndex, set, *items);
            }
            AddZoneStirrupItems(zones[z], *items, stepped, pairs[p], pairs[p + 1]);
        }
        // Done only after the zone's last stirrup, because MergeInto looks for an item at its
        // index in the set first.
        if (!special && zones[z].GetCount() > 1)
            zones[z].Swap(0, 1);
    }
    // The order matters: MergeZoneStirrups takes the width bars out and puts them back with new
    // counts, and CountZoneItems then fits the shapes of the complete lists.
    MergeZoneStirrups(spanIndex, zones, spacings, counts);
    CountZoneItems(spanIndex, zones, counts, positions);

    UcArrayTemplate<UcRebar> merged;
    for (const UcArrayTemplate<UcRebar>& list : zones) {
        for (const UcRebar& bar : list) {
            if (bar.count != 0)
                MergeInto(merged, bar, -1);
        }
    }
    // Runs backwards so that a removal does not shift the items still to be visited.
    for (int k = merged.GetCount() - 1; k >= 0; --k) {
        UcRebar& bar = merged[k];
        if (special && (LetterOf(bar) == kStirrupLetter || LetterOf(bar) == kCapLetter))
            SetStirrupShape(spanIndex, bar, counts, spacings, pairs);
        // Without a count of identical girders the items count once.
        bar.SetMultiplier(std::max(identicalCount, 1));
        if (bar.count == 0)
            merged.RemoveAt(k);
    }
    if (!merged.IsEmpty())
        DrawStirrupTag(start, lower, pairs, merged, counts[0] + counts[1] + counts[2]);
}

// Adds one stirrup's worth of bars to its zone. `items` is a copy, so a height set for this
// stirrup does not carry over to the next one that uses the same set.
void GirderRebarDrawing::AddZoneStirrupItems(UcArrayTemplate<UcRebar>& zone, UcArrayTemplate<UcRebar> items,
                                             bool stepped, const UcPoint& bottom, const UcPoint& top) const
{
    if (items.IsEmpty())
        return;
    // At a level step the stirrups differ in height, so unless the option keeps them alike,
    // segment 2 takes the drawn height. With a segment of 600, a height of 609 changes nothing,
    // while 610 is taken over. Other stirrup shapes keep their segment.
    if (stepped && GetGirderOption(GirderOption::GirderStepStirrupSameHeight) == 0) {
        const int height = RoundToInt(top.y - bottom.y);
        for (UcRebar& bar : items) {
            const bool heightStirrup =
                LetterOf(bar) == kStirrupLetter &&
                std::ranges::find(kHeightStirrupShapes, bar.shapeCode) != kHeightStirrupShapes.end();
            const bool tie = LetterOf(bar) == kTieYLetter || LetterOf(bar) == kTieULetter;
            if ((heightStirrup || tie) && std::abs(bar.GetSegment(2) - height) > kHeightSlack)
                bar.SetSegment(2, height);
        }
    }
    for (int k = 0; k < items.GetCount(); ++k) {
        UcRebar item = items[k];
        // The count of the set is dropped: one is added for every stirrup, so ten stirrups in a
        // zone bring the item to 10.
        item.count = 1;
        MergeInto(zone, item, k);
    }
}

// Width bars follow the length they cover and not the number of stirrups. They are taken out of
// the zones, reduced to one of each kind, counted over the length and added back at the end of the
// lists.
void GirderRebarDrawing::MergeZoneStirrups(int spanIndex, ZoneItems& zones, const std::array<int, 3>& spacings,
                                           const std::array<int, 3>& counts) const
{
    const MbGirderType* type = girder_.spans[spanIndex].GetType();
    const int arrangement = type ? type->GetPositionCount() : 1;
    ZoneItems widthBars;
    for (int zone = kSpanZoneCount - 1; zone >= 0; --zone) {
        UcArrayTemplate<UcRebar>& list = zones[static_cast<std::size_t>(zone)];
        // A single arrangement runs through the whole span, so its width bars all gather in the
        // first slot and are counted once over the three zones together.
        UcArrayTemplate<UcRebar>& target = widthBars[arrangement == 1 ? 0 : static_cast<std::size_t>(zone)];
        for (int k = list.GetCount() - 1; k >= 0; --k) {
            if (LetterOf(list[k]) != kWidthLetter)
                continue;
            // Repeats can be dropped without adding their counts, because the count is computed
            // afresh from the length below.
            if (std::ranges::none_of(
                    target, [&](const UcRebar& b) { return b.IsSameBar(list[k], SameBarMode::Diameter); }))
                target.Add(list[k]);
            list.RemoveAt(k);
        }
    }
    std::array<double, kSpanZoneCount> lengths{};
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        const auto z = static_cast<std::size_t>(zone);
        // The middle zone has a stirrup space more than it has stirrups.
        const int extra = zone == kCentreZone && arrangement >= 2 ? 1 : 0;
        // For example, 9 centre stirrups at 200 cover (9 + 1) × 200 = 2000, and 10 end stirrups at
        // 100 cover 1000. With one arrangement the centre gets no extra space.
        lengths[z] = (counts[z] + extra) * spacings[z];
    }
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        const auto z = static_cast<std::size_t>(zone);
        const double length = arrangement == 1 ? lengths[0] + lengths[1] + lengths[2] : lengths[z];
        for (UcRebar& bar : widthBars[z]) {
            bar.count = CountOverLength(bar, length);
            zones[z].Add(bar);
        }
    }
}

// Gives the final counts to caps and extra bars. Stirrups and bars with the fix letter keep one
// for each stirrup, and width bars keep the count from MergeZoneStirrups.
void GirderRebarDrawing::CountZoneItems(int spanIndex, ZoneItems& zones, const std::array<int, 3>& counts,
                                        std::span<const double> positions) const
{
    const RbGirderSpan& span = girder_.spans[spanIndex];
    const bool stepped = span.top.levels.HasSteps() || span.bottom.levels.HasSteps();
    const bool sameHeight = GetGirderOption(GirderOption::GirderStepStirrupSameHeight) != 0;
    XShapeCodeDB& catalogue = GetShapeCatalogue();
    bool capCounted = false;
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        UcArrayTemplate<UcRebar>& list = zones[static_cast<std::size_t>(zone)];
        for (int k = list.GetCount() - 1; k >= 0; --k) {
            UcRebar& bar = list[k];
            const char16_t letter = LetterOf(bar);
            if (letter == kCapLetter) {
                // The first cap met stands for the whole span, so those found after it are
                // removed, in the same zone or a later one.
                if (capCounted) {
                    list.RemoveAt(k);
                    continue;
                }
                capCounted = true;
                bar.count = GetCapCount(span, positions);
            } else if (letter != kFixLetter && letter != kStirrupLetter && letter != kWidthLetter) {
                AddYlBarExtra(bar);
                // Where the stirrups take their own heights at steps, the bars were already
                // counted one by one with each height, and that count stays.
                if (!(stepped && !sameHeight))
                    bar.count = GetExtraBarCount(girder_, spanIndex, static_cast<SpanZone>(zone),
                                                 counts[static_cast<std::size_t>(zone)], bar.count);
            }
            catalogue.FitShapeToBar(bar, 0);
        }
    }
}

// Needs at least one pair and one item, which the caller checks. The member names of `items` are
// overwritten with a dash.
void GirderRebarDrawing::DrawStirrupTag(double start, double lower, const PointList& pairs,
                                        std::span<UcRebar> items, int total)
{
    UcSRebarTag tag(maker);
    tag.bar = items[0];
    tag.bar.SetMemberName(QStringLiteral("-"));
    tag.bar.ShowMemberName(showMemberNames);
    for (UcRebar& bar : items)
        bar.SetMemberName(QStringLiteral("-"));
    ShowTagBarMemberNames(items, showMemberNames);
    const double h = maker.GetTextHeight();
    // A first stirrup 50 from the span's start puts the tag at 50; one at 1200 puts it at 100,
    // near the start of the span.
    const double first = pairs[0].x - start;
    // Of a pour part, the tag stays with the part's own stirrups.
    const double x =
        pourSegment_ != kAllPourSegments ? pairs[0].x : start + (first > kFarFirstStirrup ? kNearTag : first);
    if (GetGirderOption(GirderOption::GirderStirrupTagType) != 0) {
        tag.DrawTagColumn(maker, {x, lower - kTagDrop * h, 0}, items, QStringLiteral("%1EA").arg(total), 0);
        return;
    }
    // One leader from the span's face, and the items one under the other.
    UcPoint barPoint{x, lower, 0};
    UcPoint textPoint{x, lower - kTagDrop * h, 0};
    for (const UcRebar& item : items) {
        tag.bar = item;
        // Emptied for each item, so that Append hands over the entities of this item only.
        tag.maker.Clear();
        tag.BuildEntities(barPoint, textPoint, {textPoint.x + h, textPoint.y, 0}, -1, -1);
        maker.Append(tag.maker);
        // The next leader starts at this item's text, which links the items into one chain. At a
        // text height of 100 the texts stand 250, 600 and 950 below the face.
        barPoint = textPoint;
        textPoint.y -= kItemStep * h;
    }
}

// Rewrites a bar of one stirrup as a shape that describes the span's whole set, with its extent,
// spacings and counts. The old segments have to be read before they are cleared, and their places
// depend on the shape code.
void GirderRebarDrawing::SetStirrupShape(int spanIndex, UcRebar& bar, const std::array<int, 3>& counts,
                                         const std::array<int, 3>& spacings, const PointList& pairs)
{
    const RbGirderSpanList& spans = girder_.spans;
    const bool hooked = bar.shapeCode == 4406;
    const int b = std::abs(hooked ? bar.GetSegment(1) : bar.GetSegment(3));
    const int c = std::abs(bar.GetSegment(2));
    const int d = hooked ? 0 : std::abs(bar.GetSegment(1));
    double low = pairs[0].x;
    double high = pairs[0].x;
    for (const UcPoint& p : pairs) {
        low = std::min(low, p.x);
        high = std::max(high, p.x);
    }
    const int g = RoundToInt(high - low);
    const int f = GetZoneLength(girder_, spanIndex, GirderSide::Left);
    const int e = GetZoneLength(girder_, spanIndex, GirderSide::Right);
    const int h = spans[spanIndex].firstStirrupDistance;
    const int l = RoundToInt(spans[spanIndex].GetLength() - h - e);
    bar.segments.RemoveAll();
    // The left and centre spacings choose the shape: 100 and 100 give the one with a single
    // spacing and the total count, 100 and 200 the one with both spacings and a count for each
    // zone.
    if (spacings[0] == spacings[1]) {
        bar.SetShapeCode(hooked ? u"S0016"_shape : u"S0015"_shape);
        for (int value : {b, c, g, spacings[0]})
            bar.segments.Add(value);
        // Only the shape without code 4406 has this last segment, so it comes after the spacings
        // and brings its angle with it.
        if (!hooked) {
            bar.segments.Add(d);
            bar.SetAngle(1, kSetHookAngle);
        }
        bar.SetNValue(1, counts[0] + counts[1] + counts[2]);
    } else {
        bar.SetShapeCode(hooked ? u"S0022"_shape : u"S0021"_shape);
        for (int value : {b, c, g, spacings[0], spacings[1]})
            bar.segments.Add(value);
        if (!hooked) {
            bar.segments.Add(d);
            bar.SetAngle(1, kSetHookAngle);
        }
        bar.SetNValue(1, counts[0]);
        bar.SetNValue(2, counts[1]);
        bar.SetNValue(3, counts[2]);
        bar.SetNValue(4, counts[0] + counts[1] + counts[2]);
        bar.SetHValue(1, f - h);
        bar.SetHValue(2, e - f);
        bar.SetHValue(3, l);
    }
    // The set is now one item, and the number of stirrups lives in the N values.
    bar.count = 1;
}

} // namespace kestrane
