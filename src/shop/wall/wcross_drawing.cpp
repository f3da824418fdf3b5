// Drawing a wall's added bars: the marker lines and record of the group, its dots, and the multi-bar tag
// that counts them, with the preview that keeps the tag of count bars where the user put it.
#include "shop/wall/vy_shop_wcross.h"

#include "barlist/bar_list.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/marker_lines.h"
#include "tags/rebar_tag.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

using T = SpotShapeType;

/// The head of an added bar's item: a wall bar of kind 9, and for end bars the end flag.
constexpr BarKind kAddedBarKind{9};
// Layout passed to BuildAtAngle for the tag of count bars; end and crossing bars pass
// kPlusTagLayout instead.
constexpr int kTagLayout = 4;
constexpr int kPlusTagLayout = -5;
constexpr int kTagTextStyle = 0;
constexpr int kTagDimStyle = 1;
constexpr double kPointTolerance = 0.1;
/// How far a count-bar tag stands beside the bars: text heights, and millimetres more.
constexpr double kCountTagTextHeights = 1.5;
constexpr double kCountTagGap = 50;

// Shape types whose tag counts two bars as one piece: BuildTagRebars writes 4 for 8 bars of type
// 6.
bool IsUShapedType(int type)
{
    return type == 6 || type == 7 || type == 10 || type == 11 || type == 14 || type == 19;
}

// Tells whether gathering the items left one of these eight fields at kSpotValueDiffers. One bar
// can then not stand for all of them, and BuildTagRebars lists the items instead.
bool HasDifferingField(const SpotShape& s)
{
    for (const int value : {s.type, s.jointCode, s.tl, s.bl, s.sl, s.sd, s.td, s.bd}) {
        if (value == kSpotValueDiffers)
            return true;
    }
    return false;
}

} // namespace

// Appends the group to maker without clearing it first, so a caller that wants a fresh drawing
// clears it. With real false there are no marker lines, record, outline or group, and end and
// crossing bars give their dots without a tag.
void VyShopWCross::MakeDrawing(bool real)
{
    maker.SetScale(scale);
    maker.SetLayer(EntClass::Rebar);
    // Everything from this index on belongs to this call, which keeps entities already in maker
    // out of the group made below.
    const int first = maker.GetCount();
    if (real) {
        if (UcEnt* circle = WriteLinePath(maker, face1, bar, MarkerPath::First))
            PutRecord(*circle);
        // End bars write face1 a second time, since their rows are laid from face1 alone and face2
        // has no part in them.
        if (!IsCountBars())
            WriteLinePath(maker, IsEndBars() ? face1 : face2, bar, MarkerPath::Second);
    }
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    if (IsCountBars()) {
        if (real)
            maker.current.color = environment.GetBarColor(bar);
        if (environment.IsTagLayerByDiameter())
            maker.current.layer = environment.GetTagTextLayerName(bar.diameter);
        // A dotSize of 0 stands for half the bar diameter, so a 13 bar gives 6.5.
        const double size = dotSize != 0 ? dotSize : bar.diameter / 2.0;
        // The z of a position is left out of the dot: it may hold the number of a crossing group's
        // dot line and not a height.
        for (const UcPoint& position : face1.vertices) {
            if (UcEnt* dot = maker.AddDot(UcPoint(position.x, position.y), size))
                AttachBarCount(*dot);
        }
        if (real && dbLink) {
            PointList outline;
            GetCountBarOutline(outline);
            DrawOutline(outline, environment.GetBarColor(bar));
        }
        // The empty outline is enough here, because the tag of count bars is placed from face2 or
        // from the positions.
        DrawTag({}, real);
    } else {
        // Laying the bars comes before the tag: it fills the outline that places the tag and sets
        // barCount, through DrawDots, which the tag shows.
        PointList outline;
        if (IsEndBars())
            LayEndBars(real, outline, false);
        else
            LayCrossingBars(real, outline, false);
        if (real)
            DrawTag(outline, true);
    }
    // The group is made last so that it spans the lines, dots and tag together, and not at all
    // when nothing was added.
    if (real && maker.GetCount() > first) {
        maker.AddGroup(first, kLastIndex, kTagApplication);
        if (UcEnt* tag = maker.FindEnt(first, EntKind::Insert, kTagApplication)) {
            SetTagGroupCode(*tag, TagGroup::WallCrossing);
            // The bar count on the tag is what the readers go by: ReadFromTagEntity turns such a
            // tag down, while ChangeFloorOfGroup takes no other.
            if (IsCountBars()) {
                AttachBarCount(*tag);
                if (dbLink)
                    PutRecord(*tag);
            }
        }
    }
}

// Builds the tag in its own maker and appends the result at the end. The outline is used for end
// and crossing bars alone.
void VyShopWCross::DrawTag(const PointList& outline, bool real)
{
    UcMRebarTag tag(maker);
    BuildTagRebars(tag);
    tag.tagState = real ? TagState::Final : TagState::Preview;
    if (IsCountBars()) {
        tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
        tag.makeGroup = 0;
        tag.tagShape = tagShape != 0;
        tag.shortTag = shortTag;
        tag.showDetailDim = 0;
        for (UcRebar& each : tag.bars.bars) {
            each.SetMemberName(mark);
            // A setting of kSpotValueDiffers has no single answer, so the bar's own flag is left
            // as it stands; the same holds for the mark below.
            if (tagMemberName != kSpotValueDiffers)
                each.ShowMemberName(tagMemberName != 0);
            if (tagMark != kSpotValueDiffers)
                each.ShowMark(tagMark != 0);
        }
        tag.maker.SetLayer(EntClass::DimensionLine, kTagTextStyle, kTagDimStyle);
        // When the ends of face2 differ it is the tag's own line, giving both place and angle.
        // SetCountBarsFromPoints empties face2, and the line is then worked out from the
        // positions.
        if (!IsSamePoint(face2.start, face2.end)) {
            tag.BuildAtAngle(face2.start, GetAngle(face2.start, face2.end), kTagLayout, -1);
        } else if (face1.vertices.GetCount() >= 2) {
            const PointList& positions = face1.vertices;
            // The feet of all positions on the line through the first two give the tag one
            // straight line, even when the bars stand in two rows.
            const PointList feet =
                ProjectPointsOnLine(positions, positions[0], positions[1], kPointTolerance);
            if (feet.GetCount() >= 1) {
                // With a text height of 200 the line moves by -(1.5 * 200 + 50) = -350.
                const double offset = -(kCountTagTextHeights * tag.maker.GetTextHeight() + kCountTagGap);
                const LineSegment line = OffsetSegment(feet[0], feet.GetLast(), offset);
                tag.BuildAtAngle(line.start, GetAngle(line.start, line.end), kTagLayout, -1);
            }
        }
    } else {
        const Extents box = GetExtents(outline);
        tag.BuildAtAngle(GetMidPoint(box.min, box.max), 0, kPlusTagLayout, -1);
    }
    maker.Append(tag.maker);
}

// Fills the tag with one bar holding the whole count when the items agree on a shape, and with the
// merged list of items otherwise. The tag must come in without bars, as they are added to what it
// holds.
void VyShopWCross::BuildTagRebars(UcMRebarTag& tag)
{
    // The items are gathered into a copy, so the group's own shape is not changed by building a
    // tag.
    SpotShape common = shape;
    if (!barItems.IsEmpty())
        GatherItems(GetAllItemIndices(), common);
    const UcBarHead head{MemberKind::Wall, kAddedBarKind, IsEndBars() ? 1 : 0, UBarMode::Ordinary, QString()};
    const QString sign = IsCountBars() ? u"-"_s : u"+"_s;
    const auto finish = [&](UcRebar& each) {
        each.head = head;
        each.SetMark(sign);
    };
    if (!HasDifferingField(common)) {
        // FillRebar takes its shape from the member, so the common shape is put there for the call
        // and the group's own is restored right after.
        const SpotShape own = shape;
        shape = common;
        UcRebar one;
        FillRebar(one, barCount, 0);
        shape = own;
        finish(one);
        // Integer division: 7 bars of such a type give 3.
        if (IsUShapedType(common.type))
            one.count = barCount / 2;
        tag.bars.bars.Add(one);
        return;
    }
    // Sign and head are set after merging, on the finished entries, so they play no part in which
    // items are merged.
    UcBarList list;
    AddItemsToBarList(list, static_cast<int>(MergeMode::Like));
    for (int i = 0; i < list.GetCount(); ++i) {
        UcRebar each = list[i];
        finish(each);
        tag.bars.bars.Add(each);
    }
}

// Lends each item's shape to the member in turn and adds it as a single bar; mode is a MergeMode
// passed as int. The group's own shape is back in place on return.
void VyShopWCross::AddItemsToBarList(UcBarList& list, int mode)
{
    const SpotShape own = shape;
    for (const SpotShape& item : barItems) {
        shape = item;
        UcRebar one;
        FillRebar(one, 1, 0);
        list.AddRebar(one, static_cast<MergeMode>(mode));
    }
    shape = own;
}

// Folds a multi-bar tag into one loose tag: the first bar stands for all, with the counts summed.
// A null source means the tag this group would build itself.
bool VyShopWCross::MergeIntoTag(UcSRebarTag& out, const UcMRebarTag* from)
{
    // Declared outside the branch because from may point to it until the end of the method.
    UcMRebarTag built(maker);
    if (!from) {
        BuildTagRebars(built);
        from = &built;
    }
    int total = 0;
    for (const UcRebar& each : from->bars.bars)
        total += each.count;
    // Leaves before out is touched, so the caller's tag is unchanged on false.
    if (total == 0 || from->bars.bars.IsEmpty())
        return false;
    out.bar = from->bars.bars[0];
    out.shortTag = 1;
    UcRebar& bar = out.bar;
    // The prefix is added once; a name that has it already, or that stands for differing names, is
    // left alone.
    if (bar.memberName != kMemberNamesDiffer && !bar.memberName.startsWith(kHiddenTextPrefix))
        bar.memberName.prepend(kHiddenTextPrefix);
    bar.ShowMark(false);
    // Taking abs first keeps a code that is negative already from turning positive.
    if (bar.GetMultiplier() > 0)
        bar.head.multiplierCode = -std::abs(bar.head.multiplierCode);
    bar.SetMark(u"*"_s);
    bar.count = total;
    out.tagState = TagState::Loose;
    return true;
}

// Draws the group afresh into maker while keeping the tag layout of count bars. Without a working
// link it returns before anything is cleared.
void VyShopWCross::Rebuild(UcCadLink& link, bool real, bool sendEnv)
{
    if (!link.CheckLink())
        return;
    if (sendEnv)
        SendDrawingEnv(link);
    maker.Clear();
    if (markerHandle.IsNone() && takeMarker)
        markerHandle = GetLastEnt(link).value_or(UcEntId());
    TagInfo layout(static_cast<LayoutOption>(tagLayoutMode), true);
    // The old layout is read before the new drawing is made. If the previous preview yields none,
    // the layout of the only group is used.
    if (IsCountBars()) {
        const bool read = ReadPreviousPreview(link) && layout.ReadFromEntities(previewEnts, 0) > 0;
        if (!read)
            ReadLayoutOfOnlyGroup(layout);
    }
    MakeDrawing(real);
    RestoreTagLayout(layout);
    // Later rebuilds start from layout option 1, whatever this one was given.
    tagLayoutMode = 1;
}

} // namespace kestrane
