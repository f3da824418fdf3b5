#include "members/mat/mat_bar_ends.h"

#include "geometry/angles.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/mat/mat_step.h"
#include "members/mat/rb_fslab.h"
#include "model/pour_area.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"
#include "shop/member/shop_info_conversion.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr double kOnLineTolerance = 1;
constexpr double kMemberTolerance = 10;
constexpr double kCrossingTolerance = 1;
constexpr double kDistinctTolerance = 0.1;
/// A bar that turns more than this off square crosses a face the longer way.
constexpr double kSquareTolerance = 0.1 * kDegree;
/// The far region is looked for this far beyond the end.
constexpr double kFarRegionReach = 100;
/// The pit search segment starts this far back from the end beyond the wall thickness.
constexpr double kPitReachBack = 100;
/// How far the double line of a set shrinks before other areas are tried at its ends.
constexpr double kSetShrink = 10;
/// An edge is looked for with the bar line lengthened by this.
constexpr int kEdgeReach = 10;

constexpr int Code(EndLengthCode code)
{
    return static_cast<int>(code);
}

constexpr int Code(StepLengthCode code)
{
    return static_cast<int>(code);
}

const UcPoint& EndPoint(const UcCurve& line, BarEndSide which)
{
    return which == BarEndSide::Start ? line.start : line.end;
}

UcPoint MiddleOf(const UcCurve& line)
{
    return GetMidPoint(line.start, line.end);
}

/// Away from zero by 0.05, then whole millimetres.
int TruncateLength(double length)
{
    return static_cast<int>(length + (length < 0 ? -0.05 : 0.05));
}

int& LengthOf(RbShopInfo& record, BarEndSide which)
{
    return which == BarEndSide::Start ? record.startLength : record.endLength;
}

int& HookOf(RbShopInfo& record, BarEndSide which)
{
    return which == BarEndSide::Start ? record.startHook : record.endHook;
}

int& LegOf(RbShopInfo& record, BarEndSide which)
{
    return which == BarEndSide::Start ? record.startLeg : record.endLeg;
}

ShopBendRecord& BendOf(RbShopInfo& record, BarEndSide which)
{
    return which == BarEndSide::Start ? record.startBend : record.endBend;
}

const RbShopPoly* AreaOf(const RbShopInfo& record)
{
    return static_cast<const RbShopPoly*>(record.region);
}

/// The edge (by its first vertex) that the line from `from` to `to`, lengthened a little, crosses nearest
/// past the middle on the side of `to`; -1 for none.
int FindCrossedEdge(PointSpan outline, const UcPoint& from, const UcPoint& to)
{
    const double angle = GetAngle(from, to);
    const UcPoint a = GetPolarPoint(from, angle, -kEdgeReach);
    const UcPoint b = GetPolarPoint(to, angle, kEdgeReach);
    PointList crossings = GetPolylineIntersections(a, b, outline, kCrossingTolerance);
    SortPointsByDistance(crossings, from);
    for (const UcPoint& crossing : crossings) {
        if (GetDistance(crossing, from) < GetDistance(crossing, to) && GetDistance(crossing, to) > kEdgeReach)
            continue;
        return FindSegmentAtPoint(crossing, outline, kCrossingTolerance).value_or(-1);
    }
    return -1;
}

int EdgeCount(PointSpan outline)
{
    const int points = static_cast<int>(outline.size());
    return points > 1 && outline.front() == outline.back() ? points - 1 : points;
}

/// How far a bar at `barAngle` runs across a face `width` wide at `faceAngle`: the width itself when the
/// bar crosses square.
double GetWidthAlongBar(double width, double faceAngle, double barAngle)
{
    const double turn = std::abs(std::remainder(faceAngle - barAngle, kPi));
    if (std::abs(turn - kPi / 2) <= kSquareTolerance)
        return width;
    const double across = std::sin(turn);
    return across > 0 ? width / across : width;
}

/// A step's rule value as a length for the record's bars.
int ResolveRuleValue(int value, const RbShopInfo& record)
{
    switch (value) {
    case Code(StepLengthCode::TopDevelopment): return record.topDevLength;
    case Code(StepLengthCode::BottomDevelopment): return record.devLength;
    case Code(StepLengthCode::TopLap): return record.topLapLength;
    case Code(StepLengthCode::LapLength): return record.lapLength;
    default: return value;
    }
}

/// A step's hook leg or far-side value.
int ResolveLegValue(int value, const RbShopInfo& record)
{
    switch (value) {
    case Code(StepLengthCode::StandardHook): return record.hookLength;
    case Code(StepLengthCode::LapLength): return record.lapUsed;
    default: return value;
    }
}

} // namespace

MatBarEnds::MatBarEnds(const RbFSlab& rebar, const QoFSlab& mat, const PourArea* pourArea)
    : rebar_(rebar), mat_(mat), pourArea_(pourArea), index_(rebar, mat)
{
}

void MatBarEnds::UpdateEndState(RbShopInfo& record, BarEndSide which)
{
    record.endState |= static_cast<int>(which == BarEndSide::Start ? ShopEndBit::Start : ShopEndBit::End);
}

BarFace MatBarEnds::GetFace(const RbShopInfo& record) const
{
    return record.IsTopFace() ? BarFace::Top : BarFace::Bottom;
}

void MatBarEnds::SetLength(RbShopInfo& record, BarEndSide which, int length) const
{
    LengthOf(record, which) = length;
}

void MatBarEnds::ApplyEndRule(RbShopInfo& record, const EndFaceRange& rule, BarEndSide which) const
{
    const int setBack = -(rule.lf == Code(EndLengthCode::CoverThickness) ? GetSideCover(rebar_) : rule.lf);
    const int hook = rule.l1 == Code(EndLengthCode::StandardHook) ? record.hookLength : rule.l1;
    switch (static_cast<EndFaceType>(rule.endType)) {
    case EndFaceType::EndHook:
        SetLength(record, which, setBack);
        HookOf(record, which) = hook;
        UpdateEndState(record, which);
        break;
    case EndFaceType::Protrusion:
        SetLength(record, which, rule.lf == Code(EndLengthCode::LapLength)           ? record.lapUsed
                                 : rule.lf == Code(EndLengthCode::DevelopmentLength) ? record.anchorLength
                                                                                    : rule.lf);
        break;
    case EndFaceType::NeckAnchor: {
        SetLength(record, which, setBack);
        HookOf(record, which) = hook;
        int leg = rule.l2;
        if (leg == Code(EndLengthCode::LapLength)) {
            const StdSettingsDB* settings = GetCurrentSettings();
            leg = settings ? settings->GetSlabAnchorLength(record.barSize) : 0;
            if (leg == 0)
                leg = record.lapUsed;
        }
        LegOf(record, which) = leg;
        UpdateEndState(record, which);
        break;
    }
    default:
        SetLength(record, which, setBack);
        break;
    }
}

bool MatBarEnds::ApplyRuleAtCrossedEdge(RbShopInfo& record, const UcCurve& barLine, BarEndSide which,
                                        PointSpan outline, const EndFaceRangeList& rules) const
{
    const int edge = FindCrossedEdge(outline, MiddleOf(barLine), EndPoint(barLine, which));
    if (edge < 0)
        return false;
    const EndFaceRange* rule = rules.FindCovering(edge, EdgeCount(outline));
    if (!rule)
        return false;
    ApplyEndRule(record, *rule, which);
    return true;
}

void MatBarEnds::SettleAtStripFooting(RbShopInfo& record, const UcCurve& barLine, BarEndSide which,
                                      bool& done) const
{
    const UcPoint& end = EndPoint(barLine, which);
    if (mat_.FindOutlineVertex(end, kOnLineTolerance, true))
        return;
    for (const auto& footing : mat_.stripFootings) {
        if (!footing->faces.ContainsPoint(end, kOnLineTolerance))
            continue;
        const double width = footing->faces.GetWidth();
        const UcPoint middle = MiddleOf(barLine);
        const double angle = GetAngle(middle, end);
        const UcCurve reach(middle, GetPolarPoint(end, angle, 2 * width));
        PointList crossings;
        for (const UcCurve* face : {&footing->faces.first, &footing->faces.second}) {
            if (const std::optional<UcPoint> crossing = IntersectCurves(reach, *face, kCrossingTolerance))
                crossings.Add(*crossing);
        }
        SortDistinctPoints(crossings, middle, kDistinctTolerance);
        if (crossings.IsEmpty())
            continue;
        // With one face crossed the other lies a footing width on, the longer way for a skew bar.
        const UcPoint& near = crossings.GetFirst();
        UcPoint far = crossings.GetLast();
        if (crossings.GetCount() == 1) {
            const UcCurve& face = footing->faces.first;
            far = GetPolarPoint(near, angle, GetWidthAlongBar(width, GetAngle(face.start, face.end), angle));
        }
        const int sideCover = GetSideCover(rebar_);
        if (GetDistance(near, far) < sideCover + record.anchorLength) {
            SetLength(record, which, TruncateLength(GetDistance(end, far) - sideCover));
            HookOf(record, which) = record.hookLength;
            UpdateEndState(record, which);
        } else {
            SetLength(record, which, record.anchorLength);
        }
        done = true;
        return;
    }
}

void MatBarEnds::SettleEndsAtFootings(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                      bool& endDone) const
{
    if (record.IsTopFace())
        return;
    for (const auto& [which, done] : {std::pair{BarEndSide::Start, &startDone}, {BarEndSide::End, &endDone}}) {
        if (!*done)
            SettleAtStripFooting(record, barLine, which, *done);
        if (!*done && index_.FindAttachedAt(MemberKind::IsolatedFooting, EndPoint(barLine, which), kOnLineTolerance)) {
            SetLength(record, which, record.anchorLength);
            *done = true;
        }
    }
}

void MatBarEnds::SettleAtPit(RbShopInfo& record, const UcCurve& barLine, BarEndSide which, bool& done) const
{
    const UcPoint& end = EndPoint(barLine, which);
    const auto* pit = dynamic_cast<const QoPIT*>(index_.FindAttachedAt(MemberKind::Pit, end, kMemberTolerance));
    if (!pit)
        return;
    const bool top = record.IsTopFace();
    const double wall = pit->wallThickness;
    const double angle = GetAngle(MiddleOf(barLine), end);
    const UcPoint beyond = GetPolarPoint(end, angle, top ? wall / 2 : 2 * wall);
    const UcPoint back = GetPolarPoint(end, angle, -(wall + kPitReachBack));
    PointList crossings;
    for (const bool outer : {true, false}) {
        for (const UcPoint& p : GetPolylineIntersections(back, beyond, pit->GetFaceOutline(outer), kCrossingTolerance))
            crossings.Add(p);
    }
    SortDistinctPoints(crossings, barLine.start, kDistinctTolerance);
    const int topCover = GetTopCover(rebar_);
    done = true;
    if (top) {
        SetLength(record, which, -topCover);
        HookOf(record, which) = record.hookLength;
        UpdateEndState(record, which);
        return;
    }
    if (crossings.GetCount() < 2) {
        SetLength(record, which, record.anchorLength);
        return;
    }
    // The far wall face is the crossing farthest along the bar towards this end.
    const UcPoint& far = which == BarEndSide::End ? crossings.GetLast() : crossings.GetFirst();
    const double d = GetDistance(end, far);
    if (d < topCover + record.anchorLength) {
        SetLength(record, which, TruncateLength(d - topCover));
        HookOf(record, which) = record.hookLength;
        UpdateEndState(record, which);
    } else {
        SetLength(record, which, record.anchorLength);
    }
}

void MatBarEnds::SettleEndsAtPits(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const
{
    if (!startDone)
        SettleAtPit(record, barLine, BarEndSide::Start, startDone);
    if (!endDone)
        SettleAtPit(record, barLine, BarEndSide::End, endDone);
}

void MatBarEnds::SettleEndsAtTowerFootings(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                           bool& endDone) const
{
    for (const auto& [which, done] : {std::pair{BarEndSide::Start, &startDone}, {BarEndSide::End, &endDone}}) {
        if (*done)
            continue;
        const auto* tower = dynamic_cast<const QoTOW*>(
            index_.FindAttachedAt(MemberKind::TowerCraneFooting, EndPoint(barLine, which), kMemberTolerance));
        if (tower)
            *done = ApplyRuleAtCrossedEdge(record, barLine, which, tower->boundary.points,
                                           tower->boundary.endFaces.Get(GetFace(record)));
    }
}

void MatBarEnds::SettleEndsAtOpenings(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                      bool& endDone) const
{
    for (const auto& [which, done] : {std::pair{BarEndSide::Start, &startDone}, {BarEndSide::End, &endDone}}) {
        if (*done)
            continue;
        const auto* opening = dynamic_cast<const QoOPN*>(
            index_.FindAttachedAt(MemberKind::Opening, EndPoint(barLine, which), kMemberTolerance));
        if (opening)
            *done = ApplyRuleAtCrossedEdge(record, barLine, which, opening->boundary.points,
                                           opening->boundary.endFaces.Get(GetFace(record)));
    }
}

const RbShopPoly* MatBarEnds::FindBaseAreaBeneath(const RbShopPoly& area) const
{
    const UcPoint inner = area.GetInnerPoint(true);
    Extents at;
    UpdateExtents(at, inner);
    for (const int i : index_.FindAreasMeeting(at, kOnLineTolerance)) {
        const RbShopPoly* other = rebar_.rebarAreas[static_cast<std::size_t>(i)].get();
        if (other != &area && other->areaKind == AreaKind::General &&
            other->TestPoint(inner, kOnLineTolerance) != PointLocation::Outside)
            return other;
    }
    return nullptr;
}

void MatBarEnds::SettleEndsAtAreaEdges(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                       bool& endDone) const
{
    const RbShopPoly* area = AreaOf(record);
    if (!area)
        return;
    const BarFace face = GetFace(record);
    const int edges = area->outline.GetEdgeCount();
    for (const auto& [which, done] : {std::pair{BarEndSide::Start, &startDone}, {BarEndSide::End, &endDone}}) {
        if (*done)
            continue;
        const int edge = FindCrossedEdge(area->outline.points, MiddleOf(barLine), EndPoint(barLine, which));
        const EndFaceRange* rule = edge >= 0 ? area->Get(face, false).FindCovering(edge, edges) : nullptr;
        if (!rule)
            continue;
        if (rule->endType != static_cast<int>(EndFaceType::Automatic)) {
            ApplyEndRule(record, *rule, which);
            *done = true;
            continue;
        }
        // The edge belongs to the base area beneath, whose rule for the same bars applies.
        if (const RbShopPoly* base = FindBaseAreaBeneath(*area))
            *done = ApplyRuleAtCrossedEdge(record, barLine, which, base->outline.points, base->Get(face, false));
    }
    if (startDone && endDone)
        return;
    // The other base areas whose edges the set does not cross end its bars by their rules for other bars.
    UcDblLine shrunk = record.barLines;
    shrunk.ExtendFaces(-kSetShrink, -kSetShrink);
    if (shrunk.GetWidth() > kSetShrink)
        shrunk.OffsetFaces(-kSetShrink, -kSetShrink);
    const PointList setOutline = shrunk.GetOutlinePoints();
    Extents reach = GetExtents(setOutline);
    UpdateExtents(reach, barLine.start);
    UpdateExtents(reach, barLine.end);
    for (const int i : index_.FindAreasMeeting(reach, kEdgeReach)) {
        const RbShopPoly* other = rebar_.rebarAreas[static_cast<std::size_t>(i)].get();
        if (other == area || other->areaKind != AreaKind::General ||
            DoPolylinesIntersect(setOutline, other->outline.points, kCrossingTolerance))
            continue;
        for (const auto& [which, done] :
             {std::pair{BarEndSide::Start, &startDone}, {BarEndSide::End, &endDone}}) {
            if (!*done)
                *done = ApplyRuleAtCrossedEdge(record, barLine, which, other->outline.points,
                                               other->Get(face, true));
        }
    }
}

void MatBarEnds::SettleAtStep(RbShopInfo& record, const UcCurve& barLine, BarEndSide which, bool& done) const
{
    const UcPoint& end = EndPoint(barLine, which);
    const MatStep* step = index_.FindStepAt(end, kOnLineTolerance);
    if (!step)
        return;
    const UcPoint middle = MiddleOf(barLine);
    const XREGION* near = index_.FindRegionAt(middle, kOnLineTolerance);
    const XREGION* far =
        index_.FindRegionAt(GetPolarPoint(end, GetAngle(middle, end), kFarRegionReach), kOnLineTolerance);
    if (!near || !far)
        return;
    const bool top = record.IsTopFace();
    const StepBarEnd& rule = top ? step->top : step->bottom;
    const int hookLeg = ResolveLegValue(rule.hk1, record);
    const int farSide = ResolveLegValue(rule.hk2, record);
    const int value = ResolveRuleValue(rule.el, record);
    // No step line carries an offset of its own.
    constexpr int offset = 0;
    const XREGION& lower = near->top <= far->top ? *near : *far;
    const int depth = lower.thickness + std::abs(near->top - far->top);
    const int topCover = GetTopCover(rebar_);
    const int bottomCover = GetBottomCover(rebar_, near->foundation == MatFoundation::Piles);
    const int vertical = depth - topCover - bottomCover;
    ShopBendRecord& bend = BendOf(record, which);
    done = true;
    if (top) {
        if (far->top >= near->top) {
            SetLength(record, which, topCover + value);
            return;
        }
        SetLength(record, which, -topCover);
        HookOf(record, which) = hookLeg;
        UpdateEndState(record, which);
        if (rule.type == 1)
            bend = {ShopBendRecord::kStepBend, hookLeg, vertical, farSide, -1};
        else if (rule.type == 2)
            bend = {ShopBendRecord::kStepBend, 0, vertical, farSide, -1};
        return;
    }
    if (far->GetBottom() < near->GetBottom()) {
        SetLength(record, which, bottomCover + value - offset);
        return;
    }
    if (rule.type == 2) {
        SetLength(record, which, -bottomCover);
        bend = {ShopBendRecord::kStepBend, hookLeg, vertical, farSide, 1};
        return;
    }
    SetLength(record, which, offset - bottomCover);
    HookOf(record, which) = hookLeg;
    UpdateEndState(record, which);
    if (rule.type == 1)
        bend = {ShopBendRecord::kStepBend, hookLeg, vertical, farSide, 1};
}

void MatBarEnds::SettleEndsAtSteps(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const
{
    if (!startDone)
        SettleAtStep(record, barLine, BarEndSide::Start, startDone);
    if (!endDone)
        SettleAtStep(record, barLine, BarEndSide::End, endDone);
}

void MatBarEnds::SettleEndsAtPourArea(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                      bool& endDone) const
{
    if (!pourArea_ || pourArea_->outline.points.GetCount() < 3)
        return;
    const PointList& outline = pourArea_->outline.points;
    const double angle = GetAngle(barLine.start, barLine.end);
    const UcPoint a = GetPolarPoint(barLine.start, angle, -record.spacing);
    const UcPoint b = GetPolarPoint(barLine.end, angle, record.spacing);
    const EndFaceRangeList& rules = pourArea_->outline.endFaces.Get(GetFace(record));
    for (const UcPoint& crossing : GetPolylineIntersections(a, b, outline, kMemberTolerance)) {
        const bool atStart = GetDistance(crossing, barLine.start) < GetDistance(crossing, barLine.end);
        bool& done = atStart ? startDone : endDone;
        if (done)
            continue;
        const int edge = FindSegmentAtPoint(crossing, outline, kMemberTolerance).value_or(-1);
        const EndFaceRange* rule = edge >= 0 ? rules.FindCovering(edge, EdgeCount(outline)) : nullptr;
        const bool lapped = rule && rule->endType == static_cast<int>(EndFaceType::Protrusion);
        SetLength(record, atStart ? BarEndSide::Start : BarEndSide::End, lapped ? record.lapUsed : 0);
        done = true;
    }
}

void MatBarEnds::SettleAllEnds(RbShopInfo& record, const UcCurve& barLine) const
{
    bool startDone = false;
    bool endDone = false;
    SettleEndsAtFootings(record, barLine, startDone, endDone);
    SettleEndsAtPits(record, barLine, startDone, endDone);
    SettleEndsAtTowerFootings(record, barLine, startDone, endDone);
    SettleEndsAtOpenings(record, barLine, startDone, endDone);
    SettleEndsAtAreaEdges(record, barLine, startDone, endDone);
    SettleEndsAtSteps(record, barLine, startDone, endDone);
    SettleEndsAtPourArea(record, barLine, startDone, endDone);
    MarkSharedSideBars(record);
    const RbShopPoly* area = AreaOf(record);
    if (area && area->areaKind != AreaKind::General) {
        if (!startDone)
            record.startLength = record.anchorLength;
        if (!endDone)
            record.endLength = record.anchorLength;
    }
}

void MatBarEnds::MarkSharedSideBars(RbShopInfo& record) const
{
    const RbShopPoly* area = AreaOf(record);
    if (!area || area->areaKind != AreaKind::General)
        return;
    const MemberKind kind = rebar_.GetKind();
    const BarFace face = GetFace(record);
    const auto heldByAddedArea = [&](const UcPoint& reference) {
        Extents at;
        UpdateExtents(at, reference);
        for (const int i : index_.FindAreasMeeting(at, kMemberTolerance)) {
            const RbShopPoly* other = rebar_.rebarAreas[static_cast<std::size_t>(i)].get();
            const AreaKind wanted =
                std::abs(record.barAngle - other->angleLx) < kSquareTolerance ? AreaKind::StripX : AreaKind::StripY;
            if (other->areaKind == wanted && other->HasFace(face, kind) &&
                other->TestPoint(reference, kMemberTolerance) != PointLocation::Outside)
                return true;
        }
        return false;
    };
    if (record.firstSideValue == 0 && heldByAddedArea(MiddleOf(record.barLines.first)))
        record.firstBarOn = 0;
    if (record.lastSideValue == 0 && heldByAddedArea(MiddleOf(record.barLines.second)))
        record.lastBarOn = 0;
}

} // namespace kestrane
