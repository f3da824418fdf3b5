// A shear-bar set drawn: the plan symbol of each tie across the wall, the single-bar tag beside the path
// with the tie's shape, count and tiers, the marker and record of a real drawing, and the preview that keeps
// the tags where the user put them.
#include "shop/wall/vy_shop_wall_sadd.h"

#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/multi_rebar.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "rebar/rebar.h"
#include "rebar/shape_codes.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/wall_sadd_selection.h"
#include "tags/rebar_tag.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

#include <cmath>

namespace kestrane {
namespace {

/// The second leg of a tie's symbol turns back along the wall.
constexpr double kHookLegAngle = 135 * kDegree;
/// A symbol size of 0 draws at this.
constexpr double kDefaultSymbolSize = 15;
constexpr int kPreviewColor = 6;
/// Of a real drawing.
constexpr int kRealMode = 1;
constexpr int kRealRegenerateMode = 100;
constexpr int kTagLayout = 4;
constexpr double kEnvironmentWidth = -1.0;
/// The spot-bar layout of ties by spacing: preview, no tag.
constexpr int kSpotLayer = 0;
constexpr int kSpotSide = 1;
/// A spacing the tag keeps as it is.
constexpr int kKeptSpacing = -1;

// Modes 1 and 100 can carry the marker, the record and the group; mode 0 draws only the bars and
// the tag.
bool IsRealMode(int mode)
{
    return mode == kRealMode || mode == kRealRegenerateMode;
}

// Keeps the last decimal digit only when it is 1: 21 gives 1, while 20 and 12 give 0.
int FlagDigit(int multiplierCode)
{
    return multiplierCode % 10 == 1 ? 1 : 0;
}

/// The tag's spacing, positive to be printed.
int SignedSpacing(int value, bool shown)
{
    // Returned before the sign is set, since std::abs would turn -1 into a printed spacing of 1.
    if (value == kKeptSpacing)
        return value;
    return shown ? std::abs(value) : -std::abs(value);
}

} // namespace

// Gives four points: leg end, two body ends, leg end. With lengthB 140, size 15, leg 50 and angle
// 0 at the origin, the body runs from (0, 85) to (0, -85), and the legs end at (-50, 85) and about
// (-35, -50).
void VyShopWallSAdd::BuildBarSymbol(PointList& out, const UcPoint& p, double angle, double size) const
{
    const double c = hookSymbolLength;
    double e = static_cast<int>(size == 0 ? kDefaultSymbolSize : size);
    // Without legs the body alone must show the tie, so it projects twice as far: 140 and 15 give
    // a half length of 100 instead of 85.
    if (c == 0)
        e *= 2;
    const double half = 0.5 * lengthB + e;
    const UcPoint q1 = GetPolarPoint(p, angle + kHalfPi, half);
    const UcPoint q2 = GetPolarPoint(p, angle - kHalfPi, half);
    const UcPoint h1 = GetPolarPoint(q1, angle, -c);
    const UcPoint h2 = GetPolarPoint(q2, angle + kHookLegAngle, c);
    out = {h1, q1, q2, h2};
}

void VyShopWallSAdd::FillRebar(UcRebar& out) const
{
    // Taken first, because the assignment below replaces the whole bar, head included; it is put
    // back at the end.
    const int flag = FlagDigit(out.head.multiplierCode);
    out = UcRebar(UcBarHead{MemberKind::Wall, BarKind::Ordinary, 0, UBarMode::Ordinary, QString()}, barSize,
                  kShapeTie90And135, 0);
    if (out.barSize.grade == 0)
        out.ApplyDefaultGrade(MemberKind::Wall);
    out.barSize.spare = 0;
    out.SetMemberName(mark);
    out.SetMark(QStringLiteral("-"));
    const int lengths[] = {hookA, lengthB, hookC};
    for (int i = 0; i < 3; ++i) {
        // Segments are numbered from 1, and a zero length leaves its segment unset.
        if (lengths[i] != 0)
            out.SetSegment(i + 1, lengths[i]);
    }
    out.head.multiplierCode = flag;
}

// The width is stored in hundredths, so lineWidth 10 is passed on as 0.1. A scratch object with
// this maker's settings turns it into the drawn size, which MakeDrawing uses both for the symbol's
// projection and for the line width.
double VyShopWallSAdd::GetSymbolSize() const
{
    QoMultiRebar multi;
    multi.maker.CopySettings(maker);
    multi.SetSymbolSize(lineWidth / 100.0);
    return multi.GetSymbolSize();
}

// Not const: in spacing mode the layout also sets barCount, which DrawTag prints, so this must run
// before DrawTag.
PointList VyShopWallSAdd::GetBarPoints()
{
    PointList points;
    const double angle = GetAngle(path.start, path.end);
    if (IsSpacingMode()) {
        VyShopSpot spot;
        spot.cover = 0;
        spot.spacing = spacing;
        spot.endGapStart = startGap;
        spot.endGapEnd = endGap;
        spot.byCount = byCount;
        spot.barCount = barCount;
        spot.pathCurve = path;
        barCount = spot.LayBarsOnPath(path, kSpotSide, kSpotLayer, false, kNoTagMode, nullptr);
        // The scratch layout is only read, not drawn. Its three-point polylines stand for the
        // ties, and the middle of the first two points is the tie's place.
        for (const UcEnt& ent : spot.maker) {
            if (IsPolylineKind(ent.kind) && ent.points.GetCount() == 3)
                points.Add(UcPoint((ent.points[0].x + ent.points[1].x) / 2,
                                   (ent.points[0].y + ent.points[1].y) / 2));
        }
        return points;
    }
    // Positions are distances from the path's start, laid off in a straight line towards its end.
    for (const double p : positions)
        points.Add(GetPolarPoint(path.start, angle, p));
    return points;
}

void VyShopWallSAdd::DrawTag(int mode)
{
    const double th = maker.GetTextHeight();
    UcPoint a = path.start;
    UcPoint b = path.end;
    double angle = GetAngle(a, b);
    double offset = -1.45 * th - 40;
    // Text along this direction would read upside down, so the line is turned round and the offset
    // changes sign with it. At text height 250 the offset is -402.5 unturned and 102.5 turned.
    if (IsAngleReadReversed(angle)) {
        std::swap(a, b);
        angle = GetAngle(a, b);
        offset = 0.25 * th + 40;
    }
    const LineSegment moved = OffsetSegment(a, b, offset);
    UcPoint t = path.start;
    if (!positions.IsEmpty())
        t = GetPolarPoint(path.start, angle, positions[0]);
    t = GetPolarPoint(ProjectPointOnLine(t, moved.start, moved.end), angle, 0.5 * th);

    UcSRebarTag tag(maker);
    FillRebar(tag.bar);
    tag.bar.ShowMark(showTagSign != 0);
    tag.bar.ShowMemberName(shortTag ? false : showTagMemberName != 0);
    tag.showDetailDim = 0;
    tag.shortTag = shortTag;
    tag.tagShape = tagShape;
    tag.tagState = mode == 0 ? TagState::Preview : TagState::Final;
    // When the set groups its own output, the tag must not make a second group; MakeDrawing adds
    // the one group at the end.
    tag.makeGroup = tagGroup ? 0 : mode;
    if (IsSpacingMode()) {
        tag.bar.spacing = SignedSpacing(spacing, byCount == 0);
        tag.bar.count = barCount;
    } else {
        // A tier spacing that differs between the merged sets goes to the tag unchanged; otherwise
        // its sign tells whether it is printed.
        tag.bar.spacing = showHorizontalSpacing == kSAddValueDiffers
                              ? tierSpacing
                              : SignedSpacing(tierSpacing, showHorizontalSpacing != 0);
        tag.bar.count = positions.GetCount();
    }
    tag.bar.SetMultiplier(tierCount);
    tag.BuildAtAngle(t, angle, kTagLayout, kEnvironmentWidth);
    maker.Append(tag.maker);
}

// Draws marker, bars and tag in that order and groups them last, so that the group covers all of
// them. It appends to the maker without clearing it.
void VyShopWallSAdd::MakeDrawing(int mode)
{
    // Entities already in the maker stay outside this set's group.
    const int first = maker.GetCount();
    maker.SetScale(scale);
    maker.SetLayer(EntClass::Rebar);
    const bool recorded = IsRealMode(mode) && tagGroup;
    if (recorded) {
        if (UcEnt* circle = WriteLinePath(maker, path, barSize, MarkerPath::First))
            AttachRecord(*circle);
    }
    const double w = GetSymbolSize();
    // In a real drawing the set's own colour wins, and 0 leaves the choice to the environment by
    // bar size.
    const int color = mode == 0       ? kPreviewColor
                      : barColor != 0 ? barColor
                                      : GetDrawingEnvironment().GetBarColor(barSize);
    const double angle = GetAngle(path.start, path.end);
    PointList symbol;
    for (const UcPoint& p : GetBarPoints()) {
        BuildBarSymbol(symbol, p, angle, w);
        // The mark lets ReadFromGroup recognise the bars later and take the positions from them.
        MarkBarEntity(maker.AddPolyline(symbol, false, color, w));
    }
    DrawTag(mode);
    if (recorded && maker.GetCount() > first) {
        maker.AddGroup(first, kLastIndex, kTagApplication);
        MarkTagGroup(maker.FindEnt(first, EntKind::Insert, kTagApplication));
    }
}

// Returns false both when nothing can be read and when nothing was drawn after the remembered
// entity; previousEnts is then empty.
bool VyShopWallSAdd::ReadPreviousPreview(UcCadLink& link)
{
    previousEnts.Clear();
    if (lastEntHandle.IsNone())
        return false;
    std::optional<UcEntList> after = ReadEntsAfter(link, lastEntHandle, kTagApplication);
    if (!after)
        return false;
    previousEnts = std::move(*after);
    return !previousEnts.IsEmpty();
}

// Reads the tag layout from what was drawn before, draws the set anew and puts the tags back where
// they stood.
void VyShopWallSAdd::Rebuild(UcCadLink& link, int mode, bool sendEnv)
{
    if (!link.CheckLink())
        return;
    if (sendEnv)
        SendDrawingEnv(link);
    maker.Clear();
    bool keep = true;
    // On the first run the drawing's last entity is remembered, so that the next run finds its
    // preview behind it. A new set without groups has no earlier tags to keep.
    if (lastEntHandle.IsNone()) {
        lastEntHandle = GetLastEnt(link).value_or(UcEntId());
        keep = !groups.empty();
    }
    TagInfo layout(static_cast<LayoutOption>(tagLayoutMode), keep);
    if (keepTagLayout) {
        if (ReadPreviousPreview(link)) {
            layout.ReadFromEntities(previousEnts, 0);
        } else if (groups.size() == 1) {
            // Only a single drawn set can lend its layout; with several there is no one layout to
            // take over.
            UcEntList drawn;
            static_cast<UcEntPtrArray&>(drawn) = groups.front().ents;
            layout.ReadFromEntities(drawn, 0);
        }
    }
    MakeDrawing(mode);
    if (layout.IsValid() && !maker.IsEmpty())
        layout.RestoreLayout(maker, GetTagTextAngle(maker));
    // Set again after each rebuild, so a caller that wants another layout must set both fields
    // before its call.
    tagLayoutMode = 1;
    keepTagLayout = 1;
}

void VyShopWallSAdd::HideSelectedSet(UcCadLink& link)
{
    HideSelectedGroup(*this, link);
}

void VyShopWallSAdd::RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles)
{
    RegenerateGroupSelection(*this, link, static_cast<RegenerateMode>(mode), handles);
}

} // namespace kestrane
