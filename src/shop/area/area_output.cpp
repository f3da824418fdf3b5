// What an area drawing draws around its bars: the marker and group by which it is found again, the extent
// arrows, the tags along the bars, and the virtual lines of the bars that one drawn bar stands for.
#include "drafting/cranked_bars.h"
#include "drafting/label_spacing.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/area_records.h"
#include "shop/area/bar_list_edits.h"
#include "shop/area/shop_rect.h"
#include "shop/area/virtual_line.h"
#include "tags/rebar_tag.h"
#include "tags/tag_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Arrow heads are sized by the scale, and would grow too large beyond it.
constexpr double kLargestArrowScale = 150;
/// The extent arrows are polylines of more points than this; bars have fewer.
constexpr int kArrowPointCount = 20;
constexpr int kPlainTagStyle = 0;
constexpr int kAutoMarkFlag = -1;
constexpr int kTagShapeOther = 6;
/// Of the bars' width over the text height, by which their tags' shapes are lowered further.
constexpr double kRaisedTagOffset = 0.75;
/// Of the tag line, where a tag placed on the left begins.
constexpr double kLeftTagDivision = 8;
// In text heights, from the tag to the arrow on its left.
constexpr double kArrowBeforeMarkedTag = 1.85;
constexpr double kArrowBeforeTag = 1.45;

enum class TagSide : int { Left = 1, Centre = 2, Right = 3 };

/// In text heights: the room left between a tag and a single arrow moved out of it.
constexpr double kArrowClearOfTag = 0.5;
/// In text heights: the room left between a tag and a mark that it was moved off.
constexpr double kTagClearOfMarks = 0.5;

/// How far `p` lies from `from` along the direction.
double Along(const UcPoint& p, const UcPoint& from, double direction)
{
    return (p.x - from.x) * std::cos(direction) + (p.y - from.y) * std::sin(direction);
}

/// Where the tag's block, its mark and text, stands.
std::optional<Extents> GetTagBox(UcMRebarTag& tag, const UcEnt& ref)
{
    const UcEntBlockDef* definition = tag.maker.GetBlockDef(ref);
    if (!definition || ref.points.IsEmpty())
        return std::nullopt;
    Extents box;
    for (const UcEnt& ent : definition->ents) {
        if (const std::optional<CircleInfo> circle = ent.kind == EntKind::Circle ? ReadCircle(ent) : std::nullopt) {
            const UcPoint reach{circle->radius, circle->radius, 0};
            UpdateExtents(box, circle->center - reach);
            UpdateExtents(box, circle->center + reach);
        } else {
            const PointList textBox = ent.kind == EntKind::Text ? GetTextRecordBox(ent) : PointList();
            UpdateExtents(box, textBox.IsEmpty() ? ent.points : textBox);
        }
    }
    if (box.IsEmpty())
        return std::nullopt;
    // A tag's block is drawn where it was built, unturned and unscaled; the reference has moved since.
    const UcPoint moved = ref.points[0] - definition->basePoint;
    box.min += moved;
    box.max += moved;
    return box;
}

/// From where to where the tag's block stands along the direction from `from`.
std::optional<std::pair<double, double>> GetTagRange(UcMRebarTag& tag, const UcEnt& ref, const UcPoint& from,
                                                     double direction)
{
    const std::optional<Extents> tagBox = GetTagBox(tag, ref);
    if (!tagBox)
        return std::nullopt;
    const Extents& box = *tagBox;
    const double corners[] = {Along(box.min, from, direction), Along(box.max, from, direction),
                              Along({box.min.x, box.max.y, 0}, from, direction),
                              Along({box.max.x, box.min.y, 0}, from, direction)};
    return std::pair{*std::ranges::min_element(corners), *std::ranges::max_element(corners)};
}

int GetArrowColor()
{
    return GetDrawingEnvironment().GetEntColor(EntClass::TagLine, MemberKind::Any, 1);
}

} // namespace

void VyShopRect::WriteSpanMarker()
{
    bars.startPoint = ProjectPointOnLine(bars.startPoint, axisStart, axisEnd);
    bars.endPoint = ProjectPointOnLine(bars.endPoint, axisStart, axisEnd);
    groupStart_ = bars.maker.GetCount();
    WriteToEntity(WriteLinePathLine(bars.maker, axisStart, axisEnd, barSize, MarkerPath::First));
}

void VyShopRect::MarkDrawnGroup()
{
    if (bars.maker.IsEmpty())
        return;
    int first = std::min(groupStart_, bars.maker.GetCount());
    if (IsPolygonBySpacing()) {
        while (first < bars.maker.GetCount() && IsVirtualLine(*bars.maker.GetPtrAt(first)))
            ++first;
    } else if (IsArcRegion()) {
        while (first < bars.maker.GetCount() && !(bars.maker.GetPtrAt(first)->kind == EntKind::Circle &&
                                                  bars.maker.GetPtrAt(first)->HasXData(kTagApplication)))
            ++first;
    }
    if (!IsPreview())
        bars.maker.AddGroup(first, kLastIndex, kTagApplication, area_key::kDummyGroup, {});
    for (int i = first; i < bars.maker.GetCount(); ++i) {
        UcEnt* ent = bars.maker.GetPtrAt(i);
        if (ent->kind == EntKind::Insert && ent->HasXData(kTagApplication)) {
            SetAreaTagGroup(ent);
            break;
        }
    }
}

void VyShopRect::DrawArrows(const UcPoint& start, const UcPoint& end)
{
    const double scale = bars.maker.scale;
    bars.maker.SetScaleValue(std::min(scale, kLargestArrowScale));
    if (arrowMode % 10 == 1)
        bars.DrawFirstDistribution(GetMidPoint(start, end), GetArrowColor());
    else
        bars.DrawAllDistributions(GetArrowColor());
    bars.maker.SetScaleValue(scale);
}

void VyShopRect::PrepareTagPieces()
{
    const bool bent = bars.HasCranks() && bentOn != 0;
    for (UcShopRebar& piece : bars) {
        if (!(bent && piece.segments.GetCount() > 1))
            piece.UpdateShape(hook180 != 0 ? HookBend::Return : HookBend::Square);
        piece.memberName = u"-"_s;
        piece.count = barCount < 1 ? bars.bar.count : barCount;
        if (barCount < 1)
            piece.spacing = spacing;
        else
            piece.spacing = countSpacing != 0 && spacing >= 1 ? spacing : -1;
        if (bent) {
            RoundCrankedLegs(piece, round10 != 0);
            GetShapeCatalogue().FitShapeToBar(piece, 0, LegOrder::BuiltIn);
        }
    }
}

void VyShopRect::DrawTags(const UcPoint& start, const UcPoint& end, bool replaceTags, bool secondHalf)
{
    if (tagPos == 0)
        return;
    PrepareTagPieces();
    if (tagGroup != shop_tag_group::kEachBar) {
        DrawBarTag(nullptr, start, end, replaceTags, secondHalf);
        return;
    }
    for (const UcShopRebar& piece : bars) {
        const PointList outline = piece.GetPolyline(&bars, bars.startPoint, bars.endPoint, hook45 != 0);
        if (outline.GetCount() == 4)
            DrawBarTag(&piece, outline[1], outline[2], replaceTags, secondHalf);
    }
}

void VyShopRect::DrawBarTag(const UcShopRebar* piece, const UcPoint& start, const UcPoint& end,
                            bool replaceTags, bool secondHalf)
{
    (void)replaceTags;
    const double angle = GetAngle(start, end);
    const double symbol = bars.GetSymbolSize();
    const bool grouped = tagGroup != shop_tag_group::kNone && tagGroup != shop_tag_group::kEachBar;

    UcMRebarTag tag(bars.maker);
    tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
    if (piece) {
        tag.bars.bars.Add(*piece);
    } else {
        for (const UcShopRebar& each : bars)
            tag.bars.bars.Add(each);
    }
    std::span<UcRebar> tagBars(tag.bars.bars);
    SetBarNames(tagBars, name);
    for (UcRebar& bar : tagBars) {
        bar.ShowMemberName(tagMemberName != 0);
        bar.ShowMark(tagMark != 0);
    }
    SetBarMultiplierCodes(tagBars, places);

    tag.shortTag = shortTag;
    tag.makeGroup = grouped ? 1 : 0;
    tag.tagState = IsPreview() ? TagState::Preview : TagState::Final;
    tag.tagShape = tagShape == kTagShapeOther ? kTagShapeOther : tagShape == 0 ? 0 : tagKind2 != 0 ? 2 : 1;
    tag.ztType = ztType;
    // A group read back from an older tag keeps that tag's layout.
    tag.headVersion = tagParam;
    tag.textSide = secondHalf ? 1 : 0;

    tag.maker.SetLayer(EntClass::DimensionLine, 0, 1);
    const double h = tag.maker.GetTextHeight();
    const double offset =
        GetTagOffsetFactor() * h * (secondHalf ? -1 : 1) + (lineWidth != 0 ? symbol / 2 : 0);
    // A bar drawn with a width would cover the tag's shapes below the text.
    if (lineWidth > 0 && h > 0)
        tag.offsetRatio =
            GetDrawingEnvironment().GetRatio(DrawingOption::TagOffsetRatio) + kRaisedTagOffset * symbol / h;
    const LineSegment line = OffsetSegment(start, end, offset);
    tag.BuildAtAngle(GetMidPoint(line.start, line.end), angle, kPlainTagStyle, kAutoMarkFlag);
    PlaceTagLeaders(line.start, line.end, tag, false, !secondHalf);
    bars.maker.Append(tag.maker);
}

void VyShopRect::PlaceTagLeaders(const UcPoint& lineStart, const UcPoint& lineEnd, UcMRebarTag& tag,
                                 bool reversed, bool leaders)
{
    int first = 0;
    while (first < tag.maker.GetCount() && tag.maker.GetPtrAt(first)->kind != EntKind::Insert)
        ++first;
    if (first == tag.maker.GetCount())
        return;
    UcEnt& ref = *tag.maker.GetPtrAt(first);
    UcTagText text;
    const UcPoint tagStart = text.ReadFromEntity(tag.maker, ref) ? text.textStart : ref.points[0];
    const double direction = GetAngle(lineStart, lineEnd);
    const UcPoint tagEnd = GetPolarPoint(tagStart, direction, tag.GetTextWidth());

    TagSide side = static_cast<TagSide>(std::abs(tagPos));
    if (reversed && side == TagSide::Left)
        side = TagSide::Right;
    else if (reversed && side == TagSide::Right)
        side = TagSide::Left;
    UcPoint offset;
    const double h = bars.maker.GetTextHeight();
    switch (side) {
    case TagSide::Left:
        offset = GetDivisionPoint(lineStart, lineEnd, kLeftTagDivision) - tagStart;
        break;
    case TagSide::Right:
        offset = GetPointTowards(lineStart, lineEnd, h) - tagEnd;
        break;
    default:
        offset = GetMidPoint(lineStart, lineEnd) - GetMidPoint(tagStart, tagEnd);
        break;
    }
    for (int i = first; i < tag.maker.GetCount(); ++i)
        tag.maker.GetPtrAt(i)->Move(offset);
    const UcPoint clear = GetTagMoveClear(lineStart, lineEnd, tag, ref);
    for (int i = first; i < tag.maker.GetCount(); ++i)
        tag.maker.GetPtrAt(i)->Move(clear);
    offset += clear;

    if (!leaders || arrowMode % 10 != 1)
        return;
    const double before = (tagMark != 0 ? kArrowBeforeMarkedTag : kArrowBeforeTag) * h;
    const UcPoint newStart = tagStart + offset;
    if (arrowMode == kArrowLeftOfTag) {
        MoveArrows(lineStart, lineEnd, GetPolarPoint(newStart, direction, -before));
        return;
    }
    // The single arrow stands at the middle of the bars, where a centred tag stands too: an arrow that
    // would cross the tag's mark or text moves along the bars to its left, or to its right.
    const std::optional<std::pair<double, double>> arrows = GetArrowRange(lineStart, direction);
    const std::optional<std::pair<double, double>> tagRange = GetTagRange(tag, ref, lineStart, direction);
    if (!arrows || !tagRange)
        return;
    const double gap = kArrowClearOfTag * h;
    const auto [arrowFrom, arrowTo] = *arrows;
    const auto [from, to] = *tagRange;
    if (arrowTo <= from - gap || arrowFrom >= to + gap)
        return;
    // It never leaves the bars that it spreads over: beside a tag longer than they are, no place on them
    // clears the tag, and the arrow keeps the middle.
    const double left = from - gap - arrowTo;
    const double right = to + gap - arrowFrom;
    double along = 0;
    if (arrowFrom + left >= 0)
        along = left;
    else if (arrowTo + right <= GetDistance(lineStart, lineEnd))
        along = right;
    else
        return;
    const UcPoint shift = GetPolarPoint({}, direction, along);
    for (UcEnt* ent : bars.maker.CollectByType(EntKind::LwPolyline)) {
        if (ent->points.GetCount() > kArrowPointCount)
            ent->Move(shift);
    }
}

UcPoint VyShopRect::GetTagMoveClear(const UcPoint& lineStart, const UcPoint& lineEnd, UcMRebarTag& tag,
                                    const UcEnt& ref) const
{
    const std::optional<Extents> box = keepClear.empty() ? std::nullopt : GetTagBox(tag, ref);
    if (!box)
        return {};
    const double direction = GetAngle(lineStart, lineEnd);
    const double h = bars.maker.GetTextHeight();
    const UcPoint gap{kTagClearOfMarks * h, kTagClearOfMarks * h, 0};
    const Extents spaced{box->min - gap, box->max + gap};
    // Along the bars while the tag stays over them, else beside the mark, across them.
    const UcPoint along = GetPolarPoint({}, direction, 1);
    const auto [from, to] = std::minmax({Along(lineStart, {}, direction), Along(lineEnd, {}, direction)});
    if (const std::optional<double> move = GetMoveClearOfBoxes(spaced, along, keepClear, from, to))
        return along * *move;
    constexpr double kAnywhere = std::numeric_limits<double>::infinity();
    const UcPoint across{-along.y, along.x, 0};
    return across * GetMoveClearOfBoxes(spaced, across, keepClear, -kAnywhere, kAnywhere).value_or(0);
}

std::optional<std::pair<double, double>> VyShopRect::GetArrowRange(const UcPoint& from, double direction)
{
    std::optional<std::pair<double, double>> range;
    for (const UcEnt* ent : bars.maker.CollectByType(EntKind::LwPolyline)) {
        if (ent->points.GetCount() <= kArrowPointCount)
            continue;
        for (const UcPoint& p : ent->points) {
            const double along = Along(p, from, direction);
            range = range ? std::pair{std::min(range->first, along), std::max(range->second, along)}
                          : std::pair{along, along};
        }
    }
    return range;
}

void VyShopRect::MoveArrows(const UcPoint& lineStart, const UcPoint& lineEnd, const UcPoint& arrowAt)
{
    const double direction = GetAngle(lineStart, lineEnd);
    for (UcEnt* ent : bars.maker.CollectByType(EntKind::LwPolyline)) {
        if (ent->points.GetCount() <= kArrowPointCount)
            continue;
        const UcPoint foot = ProjectPointOnLine(ent->points[0], lineStart, lineEnd);
        const double along = GetDistance(ProjectPointOnLine(arrowAt, lineStart, lineEnd), foot);
        const double sign = IsProjectionOnSegment(foot, lineStart, arrowAt) ? 1 : -1;
        ent->Move(GetPolarPoint({}, direction, sign * along));
    }
}

void VyShopRect::DrawVirtualLines()
{
    if (!HasWidth() && !IsPolygonBySpacing())
        return;
    bars.maker.current.layer = kVirtualLineLayer;
    const int n = bars.bar.count + (barAtStartFace == 0 ? 1 : 0) + (barAtEndFace == 0 ? 1 : 0);
    // The first line keeps the cover of the first side, the last that of the last side.
    LineSegment line = OffsetSegment(startRight, endRight, coverSideFirst * sideCoverFirst);
    const LineSegment last = OffsetSegment(startLeft, endLeft, -coverSideLast * sideCoverLast);
    for (int i = 0; i < n; ++i) {
        const LineSegment current = i == n - 1 ? last : line;
        const bool skipped = (i == 0 && barAtStartFace == 0) || (i == n - 1 && barAtEndFace == 0);
        if (!skipped)
            AddVirtualLine(bars.maker, current.start, current.end, kVirtualLineColor);
        line = OffsetSegment(line.start, line.end, spacing);
    }
}

} // namespace kestrane
