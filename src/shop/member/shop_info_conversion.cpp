/*
 * Turns a bar-set record into an area shop drawing and appends it to the maker that gathers the
 * sheet. ResolveBarLengths fills the record's lap, anchorage, hook and order lengths from the
 * current settings, and BuildAreaDrawing reads some of them back, so it has to run first.
 * BuildAreaDrawing copies the record and the sheet options into a fresh VyShopRect, lays its bars
 * in one of three modes and marks the tags before appending. Both steps change the record: the
 * first writes its lengths, the second moves its bar lines and may shift its label offset.
 */
#include "shop/member/shop_info_conversion.h"

#include "cadlink/ent_make.h"
#include "model/qo_object.h"
#include "model/rb_object.h"
#include "records/ent_forms.h"
#include "settings/cover_table.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/rb_shop_info.h"
#include "tags/tag_origin.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kestrane {

namespace {

// Used when the settings give an order length of 0 or below for the diameter.
constexpr int kDefaultOrderLength = 8000;
constexpr int kDefaultRounding = 100;
/// A label box is a closed polyline of four vertices on the label layer.
constexpr int kLabelBoxVertices = 4;
/// Collinear within this many text heights, overlapping over more than one.
constexpr double kLabelCollinearFactor = 0.2;
// In text heights, like the factor above: at a text height of 250 the labels move by 125.
constexpr double kLabelShiftFactor = 0.5;
/// The label boxes lie on the layer of the rebar class, sub-kind "any".
constexpr EntClass kLabelBoxClass = EntClass::Rebar;
constexpr MemberKind kLabelBoxSubKind = MemberKind::Any;

/// The kinds drawn in plans, whose tags name no member.
constexpr std::array kPlanKinds{MemberKind::Mat,  MemberKind::MatFooting,   MemberKind::FlatSlab,
                                MemberKind::Slab, MemberKind::FourEdgeSlab, MemberKind::DeckSlab};

// The covers go by this test of the kind alone, so a mat region with the slab flag keeps its
// footing covers although its lengths and rounding come from the slab.
bool IsMatKind(MemberKind kind)
{
    return kind == MemberKind::Mat || kind == MemberKind::MatFooting;
}

/// The kind whose length, rounding and top-bar tables the bars use.
bool UsesMatLengths(const ShopInfoTarget& target)
{
    return IsMatKind(target.rebar.GetKind()) && !target.slabRegion;
}

MemberKind GetLengthKind(const ShopInfoTarget& target)
{
    return UsesMatLengths(target) ? MemberKind::Mat : MemberKind::Slab;
}

// Without current settings the cover comes from a default-constructed table, so callers get a
// value in either case.
int GetCover(Cover cover)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->covers[cover] : CoverTable{}[cover];
}

// A bar counts as a top bar when it lies at the top face and the member is at least as thick as
// the threshold of its length kind. A thickness equal to the threshold already counts.
bool IsTopBarRule(const ShopInfoTarget& target, const RbShopInfo& record, int thickness,
                  const StdSettingsDB& settings)
{
    if (!record.IsTopFace())
        return false;
    const int threshold = UsesMatLengths(target) ? settings.Get(FootingOption::FootingTopBarThickness)
                                                 : settings.Get(SlabOption::SlabTopBarThickness);
    return thickness >= threshold;
}

/// Codes 10 to 19 name their direction; otherwise parity, or every code but 0 and 3 is Y.
int GetDirection(const RbShopInfo& record)
{
    // Codes 10 to 13 give 0 (X) and 14 to 19 give 1 (Y), whatever parityDirections says.
    constexpr int kFirstRegionCode = 10;
    constexpr int kFirstRegionYCode = 14;
    constexpr int kLastRegionCode = 19;
    const int kind = record.drawKind;
    if (kind >= kFirstRegionCode && kind <= kLastRegionCode)
        return kind >= kFirstRegionYCode ? 1 : 0;
    // The two readings differ for the same code: 2 gives 0 by parity but 1 without it, and 3 gives
    // 1 by parity but 0 without it.
    if (record.parityDirections)
        return kind % 2 != 0 ? 1 : 0;
    return kind != 0 && kind != 3 ? 1 : 0;
}

// An end is bent only if its bit is set in endState and its hook length is above 0. A set bit with
// a zero hook therefore leaves that end straight.
int GetEndType(const RbShopInfo& record)
{
    const bool startBent = (record.endState & static_cast<int>(ShopEndBit::Start)) && record.startHook > 0;
    const bool endBent = (record.endState & static_cast<int>(ShopEndBit::End)) && record.endHook > 0;
    return startBent && endBent ? shop_end::kU
           : startBent          ? shop_end::kStartBent
           : endBent            ? shop_end::kFinishBent
                                : shop_end::kStraight;
}

VyShopEndBar ToEndBar(const ShopBendRecord& bend)
{
    return {bend.kind, bend.hookLeg, bend.verticalLeg, bend.farSideValue, bend.direction};
}

// Fills the part of the rectangle that identifies and sizes the bars. Order length and bar size
// come from the record as it stands, so the lengths must have been resolved before.
void SetHeader(const ShopInfoTarget& target, const RbShopInfo& record, VyShopRect& rect)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    const bool mat = UsesMatLengths(target);
    rect.SetMemberKindCode(static_cast<int>(mat ? MemberKind::Mat : MemberKind::Slab));
    rect.SetFace(record.face);
    rect.head.multiplierCode = GetDirection(record);
    rect.head.uBarMode = UBarMode::Ordinary;
    rect.head.headText.clear();
    // The bars are booked under the footing they belong to; a region's record names none.
    rect.name = record.name;
    rect.orderLength = record.orderLength;
    // The first bar length starts at the full order length.
    rect.startLength = record.orderLength;
    const RoundingGroup group = mat ? RoundingGroup::Footing : RoundingGroup::Slab;
    const int rounding = settings ? settings->GetRoundingStep(group) : kDefaultRounding;
    // A module of 0 stands for a record that asks for no rounding; otherwise it is the step of the
    // footing or slab group.
    rect.shortModule = record.noRounding ? 0 : rounding;
    rect.barSize = record.barSize;
    rect.fck = target.rebar.GetFck();
}

// Copies the sheet options and the record's end, cover and leg values. It runs after
// UpdateEndLengths, so the values set here replace what that call left in the same fields.
void TakeRecord(const ShopInfoTarget& target, const RbShopInfo& record, VyShopRect& rect)
{
    const FSlabShopOptions& options = target.options;
    rect.spacing = record.spacing;
    rect.arrowMode = options.shopArrowMode;
    rect.drawScale = options.shopScale;
    rect.tagShape = options.shopTagShape;
    // The switch multiplies the width, so a switch of 0 gives width 0 and a switch of 1 the width
    // as set.
    rect.lineWidth = options.shopLineWidth * options.shopLineWidthOn;
    rect.hook45 = options.shopHook45;
    rect.showLapDim = options.shopLapDim;
    rect.tagMark = options.shopTagMark;
    // Already the top-bar lap or the ordinary one, as ResolveBarLengths chose.
    rect.lapLength = record.lapUsed;
    rect.projectOn = 1;
    rect.projectStart = record.startLength;
    rect.projectEnd = record.endLength;
    rect.endType = GetEndType(record);
    rect.bendLenStart = record.startHook;
    rect.bendLenEnd = record.endHook;
    rect.barAtStartFace = record.firstBarOn;
    rect.barAtEndFace = record.lastBarOn;
    // A side value of 0 or below is copied too, but its flag stays 0; the flag and not the length
    // tells that the record sets this cover.
    rect.coverSideFirst = record.firstSideValue;
    rect.sideCoverFirst = record.firstSideValue > 0 ? 1 : 0;
    rect.coverSideLast = record.lastSideValue;
    rect.sideCoverLast = record.lastSideValue > 0 ? 1 : 0;
    rect.neckStart = record.startLeg > 0 ? 1 : 0;
    rect.neckEnd = record.endLeg > 0 ? 1 : 0;
    // Without a leg the neck length keeps the value that the rectangle already has.
    if (record.startLeg > 0)
        rect.neckLenStart = record.startLeg;
    if (record.endLeg > 0)
        rect.neckLenEnd = record.endLeg;
    rect.topFaceTopBar = record.topBarRule;
    rect.SetEndBar(false, ToEndBar(record.startBend));
    rect.SetEndBar(true, ToEndBar(record.endBend));
    rect.bars.maker.SetScale(options.shopScale);
}

bool IsLabelBox(const QoEntMake& maker, const UcEnt& ent, const QString& labelLayer)
{
    // The cheap tests first: a sheet holds many entities, and few of them are label boxes.
    const int count = ent.points.GetCount();
    // Four points, or five when the outline repeats its first point. The layer needs only to begin
    // with the label layer's name, in either case of letters.
    if (!IsPolylineKind(ent.kind) || count < kLabelBoxVertices || count > kLabelBoxVertices + 1 ||
        !maker.GetEntLayer(ent).startsWith(labelLayer, Qt::CaseInsensitive))
        return false;
    const std::optional<PolylineInfo> polyline = ReadPolyline(ent);
    if (!polyline)
        return false;
    // A closed outline repeats its first point.
    const PointList& points = polyline->points;
    int vertices = points.GetCount();
    if (vertices > 1 && points.GetFirst() == points.GetLast())
        --vertices;
    // Five distinct points pass the count test above but fail here, as do four points of which the
    // last repeats the first.
    if (vertices != kLabelBoxVertices)
        return false;
    // The sum of the bulges decides: straight sides add up to 0 and pass, while a positive sum
    // rules the outline out.
    return std::accumulate(polyline->bulges.begin(), polyline->bulges.end(), 0.0) <= 0;
}

/// The target's cache of label boxes, brought up to date with its maker.
const LabelBoxCache& FindLabelBoxes(const ShopInfoTarget& target, const QString& labelLayer,
                                    LabelBoxCache& local)
{
    // Without a cache from the caller the local one starts empty, so the whole maker is scanned
    // for this one record.
    LabelBoxCache& cache = target.labelBoxes ? *target.labelBoxes : local;
    // Fewer entities than were scanned means that the maker was emptied or cut back, so the stored
    // boxes may be gone and the scan starts again from 0.
    if (cache.GetScanned() > target.maker.GetCount())
        cache.Clear();
    for (int i = cache.GetScanned(); i < target.maker.GetCount(); ++i) {
        const UcEnt& ent = target.maker[i];
        // Of the four sides just the one from the second to the third vertex is kept, and the
        // labels are tested against it alone.
        if (IsLabelBox(target.maker, ent, labelLayer))
            cache.Add({ent.points[1], ent.points[2]});
    }
    // The next call starts here and looks only at the entities added since.
    cache.SetScanned(target.maker.GetCount());
    return cache;
}

/// A label box already drawn under the labels of the first bar line moves them aside, once.
void AvoidLabelBoxes(const ShopInfoTarget& target, RbShopInfo& record)
{
    const double textHeight = GetDrawingTextHeight(target);
    const QString labelLayer = GetDrawingEnvironment().GetEntLayerName(kLabelBoxClass, kLabelBoxSubKind);
    // A copy, so that the offset to the label line leaves the record's own bar line in place.
    UcCurve line = record.barLines.first;
    line.Offset(record.labelOffset);
    LabelBoxCache local;
    const LabelBoxCache& boxes = FindLabelBoxes(target, labelLayer, local);
    // With a text height of 250 the box side must lie within 50 of the label line and overlap it
    // by more than 250. The shifted line is not tested again, so it may still meet another box.
    if (boxes.HasEdgeAlong({line.start, line.end}, textHeight * kLabelCollinearFactor, textHeight))
        record.labelOffset += textHeight * kLabelShiftFactor;
}

// Hands the bar lines to the rectangle in the form that the mode needs. The label offset counts in
// the two modes that use both lines; the polyline mode leaves it out.
void LayRecord(RbShopInfo& record, ShopLayMode mode, VyShopRect& rect)
{
    const std::array<UcCurve, 2> lines{record.barLines.first, record.barLines.second};
    switch (mode) {
    case ShopLayMode::BetweenLines:
        rect.SetRegionFromCurves(lines, record.labelOffset, {}, false);
        break;
    case ShopLayMode::OverDoubleLine:
        rect.SetRegionFromEdges(lines, record.labelOffset);
        break;
    case ShopLayMode::AlongPolyline: {
        const BulgePolyline path = record.barLines.first.GetVertices();
        // The bend positions are set before the path is laid.
        rect.SetBendPositions(record.extraPoints);
        rect.SetPolygonPath(path.points, path.bulges, record.barCount, 1, 1);
        break;
    }
    }
}

} // namespace

// Both the ordinary and the top-bar lengths are stored, and the top-bar rule picks which of them
// becomes anchorLength and lapUsed. Without current settings the record stays as it is and its
// present order length is returned.
int ResolveBarLengths(const ShopInfoTarget& target, RbShopInfo& record, int thickness)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return record.orderLength;
    // Lengths go by Mat or Slab only, so a footing mat reads the mat tables and a mat region with
    // the slab flag the slab tables.
    const MemberKind kind = GetLengthKind(target);
    const int fck = target.rebar.GetFck();
    const bool topBar = IsTopBarRule(target, record, thickness, *settings);
    record.devLength = settings->GetBarDevLength(kind, record.barSize, fck);
    record.topDevLength = settings->GetBarTopDevLength(kind, record.barSize, fck);
    record.anchorLength = topBar ? record.topDevLength : record.devLength;
    record.lapLength = settings->GetBarLapLength(kind, record.barSize, fck);
    record.topLapLength = settings->GetBarTopLapLength(kind, record.barSize, fck);
    record.lapUsed = topBar ? record.topLapLength : record.lapLength;
    record.hookLength = settings->GetMainBarHookLength(record.barSize.diameter);
    const int order = settings->GetOrderLength(record.barSize.diameter);
    record.orderLength = order > 0 ? order : kDefaultOrderLength;
    record.topBarRule = topBar ? 1 : 0;
    return record.orderLength;
}

int GetTopCover(const RbObject& rebar)
{
    return GetCover(IsMatKind(rebar.GetKind()) ? Cover::FootingS1 : Cover::SlabS1);
}

// The flag matters for mats and mat footings alone; other kinds have the same cover at the bottom
// as at the top.
int GetBottomCover(const RbObject& rebar, bool bottomCoverFlag)
{
    if (!IsMatKind(rebar.GetKind()))
        return GetCover(Cover::SlabS1);
    return GetCover(bottomCoverFlag ? Cover::FootingFourth : Cover::FootingS2);
}

int GetSideCover(const RbObject& rebar)
{
    return GetCover(IsMatKind(rebar.GetKind()) ? Cover::FootingThird : Cover::SlabS2);
}

// Leaves the bar's grade untouched when there are no current settings.
void AssignDefaultGrade(const RbObject& rebar, UcBarSize& bar)
{
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->AssignSteelGrade(bar, rebar.GetKind(), rebar.GetFloor());
}

double GetDrawingTextHeight(const ShopInfoTarget& target)
{
    // A separate maker, so that asking for the height changes neither scale nor layer of the maker
    // that gathers the drawing.
    QoEntMake maker;
    maker.SetScale(target.options.shopScale);
    maker.SetLayer(EntClass::None);
    return maker.GetTextHeight();
}

void BuildAreaDrawing(const ShopInfoTarget& target, RbShopInfo& record, ShopLayMode mode)
{
    VyShopRect rect;
    rect.SetDefaults();
    SetHeader(target, record, rect);
    // Set here as well as in TakeRecord, because UpdateEndLengths runs in between and needs the
    // end type of this record.
    rect.endType = GetEndType(record);
    rect.UpdateEndLengths(false);
    TakeRecord(target, record, rect);
    // The move comes before the label test, since the boxes in the target's maker belong to
    // drawings already moved to their place.
    record.barLines.Move(record.basePoint);
    if (mode == ShopLayMode::BetweenLines)
        AvoidLabelBoxes(target, record);
    LayRecord(record, mode, rect);
    // The rectangle's own maker holds just this record's entities, so marking from 0 before the
    // append leaves the earlier drawings on the sheet alone.
    MarkDrawnTags(rect.bars.maker, 0, target.rebar, record.basePoint);
    target.maker.Append(rect.bars.maker);
}

void MarkDrawnTags(UcEntList& list, int start, const RbObject& rebar, const UcPoint& base)
{
    if (std::ranges::find(kPlanKinds, rebar.GetKind()) == kPlanKinds.end())
        return;
    // A member without an id could not be found again from the tag, so it marks nothing.
    if (const QoObject* member = rebar.GetFirstMember(); member && !member->GetId().IsNone())
        SetTagOrigins(list, start, {QString::number(member->GetId().ToInt64()), base});
}

} // namespace kestrane
