// The shape of a run of bars as its multi-bar: the bar between its ends, the cranks at steps, the merging of
// pieces, the set-back of inner rows and the couplers; and the drawing of a group's runs.
#include "base/exception.h"
#include "base/mixed_value.h"
#include "geometry/angles.h"
#include "geometry/tolerances.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_elevation.h"
#include "members/girder/girder_standards.h"
#include "members/girder/girder_stations.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

namespace {

// Millimetres within which a station counts as the girder's end or as the place of a step.
constexpr double kAtStation = 0.05;
constexpr double kOnDrawnPiece = 0.01;
constexpr int kShapeTwoLegsAtStart = 2304;
constexpr int kLevelsApart = 10;
constexpr double kSideBarSpanProbe = 100;
constexpr double kJointTolerance = tolerance::kJoin;
/// Of the coupler and overlay codes of joints: tens the bars before the joint, units those after it.
constexpr int kDigit = 10;
// Position codes from here on are turned into the span after by taking off this number and adding
// one.
constexpr int kInSupportCode = 300;

int GetNeckAnchorMode(JointSeparationMode mode)
{
    switch (mode) {
    case JointSeparationMode::Mixed:
        return kMixedValue;
    case JointSeparationMode::Off:
        return DivisionSettings::kNoJoint;
    case JointSeparationMode::AtCentre:
        return DivisionSettings::kJointInMiddle;
    case JointSeparationMode::On:
        return 1;
    }
    return DivisionSettings::kNoJoint;
}

// Lines of three points or fewer are passed over, as they are when PlaceRunPolylines looks for
// lines to move sideways.
bool TouchesDrawn(const UcPoint& p, const UcPolySet& drawn)
{
    for (const PointList& line : drawn) {
        if (line.GetCount() <= 3)
            continue;
        for (int i = 0; i + 1 < line.GetCount(); ++i) {
            if (p.IsOnSegment(line[i], line[i + 1], kOnDrawnPiece))
                return true;
        }
    }
    return false;
}

} // namespace

// What the list holds are the members' start stations; GenerateBarGroup hands them to each layout.
UcArrayTemplate<double> GirderBarGenerator::GetMemberEnds() const
{
    return GetMemberStartStations(girder_.spans);
}

// On entry `from` must be the girder's station 0 and `to` a point further along its axis; on
// return they are the ends of the bar. Answers the resolved start station, which the layout needs
// along with them. Without a multi-bar both points stay as they were and the run's own start is
// the answer.
double GirderBarGenerator::BuildRunShape(GirderBarRun& run, UcPoint& from, UcPoint& to)
{
    if (!run.multiBar)
        return run.start;
    const RunEnds ends = ResolveRunEnds(run);
    QoMultiRebar& bar = *run.multiBar;
    const GirderBarKind kind = GetBarKind();
    const bool side = IsSideGroup();
    const bool coupled = girder_.spliceMethod != 0 && !side;
    // The ends are lengthened for couplers just when the run covers the whole girder, since other
    // runs stop somewhere inside it.
    const bool whole = run.start <= kAtStation && run.end >= girder_.spans.GetTotalLength() - kAtStation;

    bar.jointOffset = side ? 0 : girder_.GetJointSeparation(kind).length;
    bar.jointMode =
        side ? DivisionSettings::kNoJoint : GetNeckAnchorMode(girder_.GetJointSeparationMode(kind));
    // Whether the bar is cut and hooked at every sloped step, or cranked through the gentle ones.
    bar.alwaysCutAtSlopes = !side && girder_.hookAllSteps != 0;
    bar.crankAtSlopes = !side && girder_.straightSmallSteps != 0;
    bar.evenOutToOrderLengths = false;

    const double angle = GetAngle(from, to);
    const UcPoint p1 = GetPolarPoint(from, angle, ends.start);
    const UcPoint p2 = GetPolarPoint(from, angle, ends.end);
    bar.Build(p1, p2, p1, p1, 0, ends.left, ends.right);
    bar.SetCountAllNoSpacing(run.bars.GetCount());
    bar.bar.count = run.bars.GetCount();
    // Has to be read before the cranks, as MergePieces compares it with the later number to learn
    // whether a step cut the bar.
    const int piecesBefore = bar.GetCount();

    const int lap = side ? 0 : GetLapLength(girder_, bar.bar.barSize, kind);
    // The girder's own end-lap flags, which start as the building's and the coupler dialog edits.
    if (coupled && whole)
        bar.ExtendEnds(lap, girder_.couplerOptionA, girder_.couplerOptionB);
    ApplyCranks(run, ends);

    if (coupled) {
        if (!steps.IsEmpty() && whole)
            bar.ExtendEnds(lap, 0, girder_.couplerOptionB);
        bar.RoundLastPiece();
    } else {
        MergePieces(run, piecesBefore);
    }
    // Comes before the shapes are updated, because it moves the start and changes the length of
    // the piece.
    SetBackRow(run);
    UcShopRebar* previous = nullptr;
    for (UcShopRebar& piece : bar) {
        // The piece before already has its shape when its leg may still change here; for coupled
        // bars SetCouplers updates the shapes once more.
        if (coupled && previous && previous->endBends.IsEmpty())
            bar.LengthenShortLeg(*previous, piece);
        piece.UpdateShape();
        previous = &piece;
    }
    SetCouplers(run, ends);
    from = p1;
    to = p2;
    return ends.start;
}

// Walks the steps in order and keeps the sum of their rises in `level`, so the list must run along
// the girder. Rises of -100 and then 50 give levels of 0, -100 and -50 for the three stretches. A
// step at either end of the run may set one level for the whole bar, and another step cranks it or
// sets the levels of the stretch before it.
void GirderBarGenerator::ApplyCranks(GirderBarRun& run, const RunEnds& ends)
{
    if (steps.IsEmpty())
        return;
    QoMultiRebar& bar = *run.multiBar;
    const RbGirderSpanList& spans = girder_.spans;
    UcArrayTemplate<double> faces;
    faces.Add(spans.GetSpanStart(0, true));
    faces.Add(spans.GetSpanStart(0));
    for (int i = 0; i < spans.GetCount(); ++i) {
        faces.Add(spans.GetSpanEnd(i));
        faces.Add(spans.GetSpanEnd(i, true));
    }
    double level = 0;
    const GirderStep* previous = nullptr;
    for (const GirderStep& step : steps) {
        const bool atEnd = std::abs(step.station - (run.end - step.overhang)) < kAtStation;
        const bool atStart = std::abs(step.station - run.start) < kAtStation;
        // The bar ends at this step with the leg that ResolveRightEnd gave it, so no crank is
        // made, but the rise still counts for the steps after it.
        if (atEnd && ends.rightCode == u"TD") {
        } else if (atStart && (ends.leftCode == u"TD" || ends.leftCode == u"BU")) {
            // The run starts at the step and lies wholly beyond it, so it takes the level after
            // the rise; a run that ends at a step takes the level before it.
            bar.SetLevelAll(level + step.dy);
        } else if (atEnd && (ends.rightCode == u"TU" || ends.rightCode == u"BD")) {
            bar.SetLevelAll(level);
        } else if (!bar.ApplyStep(step, ends.start, level)) {
            bar.SetLevelsInStepZone(previous, &step, ends.start, level, faces);
        }
        previous = &step;
        level += step.dy;
    }
    // The stretch after the last step has no step to close it and is done here.
    bar.SetLevelsInStepZone(previous, nullptr, ends.start, level, faces);
}

// Evens out the lengths of neighbouring pieces if the bars are spliced at one place and long bars
// have priority. A bar that no step has changed is treated as one stretch; otherwise each level is
// a stretch of its own, so that pieces at different levels aren't evened out together.
void GirderBarGenerator::MergePieces(GirderBarRun& run, int piecesBefore)
{
    QoMultiRebar& bar = *run.multiBar;
    if (bar.firstPieceLimit != bar.orderLength || girder_.HasPolylineSpan() ||
        girder_.jointStagger != kJointsAtOnePlace ||
        GetGirderOption(GirderOption::GirderLongBarPriority) == 0 || bar.GetCount() < 2)
        return;
    UcArrayTemplate<GirderLevelChange> changes;
    const bool changed = bar.GetCount() > piecesBefore || bar.ListLevelChanges(0, changes) > 0;
    // A stretch qualifies if it is bent at its start and straight at its end.
    const auto mergeable = [&](int first, int last) {
        const UcShopRebar* a = bar.GetPiece(first);
        const UcShopRebar* b = bar.GetPiece(last);
        return a && b && !a->startBends.IsEmpty() && b->endBends.IsEmpty();
    };
    if (!changed) {
        if (mergeable(0, kLastPiece))
            bar.EvenOutToOrderLength(0);
        return;
    }
    if (IsSideGroup())
        return;
    UcArrayTemplate<double> levels;
    bar.CollectStartLevels(levels);
    for (double level : levels) {
        const UcShopRebar* first = bar.FindPieceAtLevel(level);
        if (!first)
            continue;
        const int index = bar.IndexOf(*first).value_or(0);
        // Without a found end the stretch is the single piece itself.
        const int last = bar.FindRunEnd(index, RunDirection::Forward).value_or(index);
        if (mergeable(index, last))
            bar.EvenOutToOrderLength(index);
    }
}

// Shortens a bar hooked at both ends so that its legs stand inside those of the row before. With a
// set-back of 50 taken stepwise, row two gets 100: the start moves in by 50 and the length falls
// by 100, so both ends move in by 50. Bars of several pieces, or with other bends, stay as they
// are.
void GirderBarGenerator::SetBackRow(GirderBarRun& run) const
{
    int setBack = GetGirderOption(GirderOption::GirderDoubleAnchorCoverOffset);
    // Stepwise, the first rows keep the single value and side bars get none; otherwise every group
    // gets the same value.
    if (GetGirderOption(GirderOption::GirderCoverOffsetStepwise) != 0) {
        if (group_ == kTopRow2 || group_ == kBottomRow2)
            setBack *= 2;
        else if (group_ == kTopRow3 || group_ == kBottomRow3)
            setBack *= 3;
        else if (IsSideGroup())
            setBack = 0;
    }
    QoMultiRebar& bar = *run.multiBar;
    if (setBack == 0 || bar.GetCount() != 1)
        return;
    UcShopRebar& piece = *bar.GetPiece(0);
    if (piece.startBends.GetCount() != 1 || piece.endBends.GetCount() != 1)
        return;
    piece.PlaceFrom(piece.GetStart() + setBack / 2.0, piece.length - setBack);
}

// The tens of the joint code go to the start of the bar and the units to its end, as
// ResolveRunEnds stored them. Hooks are applied last, after the codes have been passed on and the
// shapes updated.
void GirderBarGenerator::SetCouplers(GirderBarRun& run, const RunEnds& /*ends*/)
{
    if (IsSideGroup())
        return;
    QoMultiRebar& bar = *run.multiBar;
    if (run.jointCode > 0) {
        // The bars after a joint take its right overlay, those before it its left one: a short bar of its
        // own that carries the coupler.
        const RbGirderSpanList& spans = girder_.spans;
        // Uses the same tolerance as ResolveRunEnds, so the joints found are those that set the
        // code. An end without a joint is passed on as such.
        const std::optional<int> first = FindJoint(spans, run.start, kJointTolerance);
        const std::optional<int> last = FindJoint(spans, run.end, kJointTolerance);
        // A coupler code of 10 gives an overlay to the bars that end at the joint and none to
        // those that start there.
        const bool startOverlay = first && spans.joints[*first].couplerCode % kDigit > 0;
        const bool endOverlay = last && spans.joints[*last].couplerCode / kDigit > 0;
        bar.SetEndHooks({run.jointCode / kDigit, first.has_value(), startOverlay},
                        {run.jointCode % kDigit, last.has_value(), endOverlay});
    }
    if (girder_.spliceMethod != 0) {
        bar.PropagateHookCodes(girder_.spliceMethod - 1);
        bar.UpdateShapes();
    }
    bar.ApplyHooksAll();
}

// Moves the pieces to the height of their row, then sideways where a leg would cover one drawn
// before, and adds them to `drawn`. `pieces` must be in the order of the multi-bar's pieces, as
// the index serves for both. A side bar without a valid span draws nothing.
void GirderBarGenerator::PlaceRunPolylines(const GirderBarRun& run, const UcPoint& origin, UcPolySet& drawn,
                                           UcPolySet& pieces) const
{
    const RbGirderSpanList& spans = girder_.spans;
    const int cover = GetGirderFaceCover();
    const GirderBarKind kind = GetBarKind();
    int span = 0;
    if (IsSideGroup()) {
        // A side bar that starts at a support is placed by the span after it.
        const double station = run.start + kSideBarSpanProbe;
        const int code = GetPositionCode(spans, station);
        span = code >= kInSupportCode ? code - kInSupportCode + 1 : spans.FindSpanIndexAt(station);
        if (!spans.IsValidIndex(span))
            return;
    }
    const double depth = spans[span].GetDepth();
    double level = 0;
    int shiftNumber = run.number;
    if (kind == GirderBarKind::Top) {
        // Row number 2 with a row gap of 30 and a cover of 40 lies 100 below the top face.
        level = spans[span].GetStartLevel(GirderFace::Top) - (run.number * rowGap + cover);
    } else if (kind == GirderBarKind::Bottom) {
        level = spans[span].GetStartLevel(GirderFace::Bottom) - depth + run.number * rowGap + cover;
    } else {
        const int count = std::max(spans[span].GetSideBarCount(), 0);
        // The bars of one face divide the depth between the covers: four side bars at a depth of
        // 700 and a cover of 50 make three spaces of 200, so number 1 lies at -200. The zero below
        // keeps side bars from being moved sideways.
        level = -((depth - 2 * cover) / (count / 2 + 1) * run.number);
        shiftNumber = 0;
    }
    (void)origin;
    for (int i = 0; i < pieces.GetCount(); ++i) {
        PointList& points = pieces[i];
        // Must come before the overlap test, because the lines in `drawn` already stand at their
        // final heights.
        for (UcPoint& p : points)
            p.y += level;
        if (points.GetCount() <= 3)
            continue;
        const UcShopRebar* piece = run.multiBar ? run.multiBar->GetPiece(i) : nullptr;
        // The second and the last but one point are the corners of the legs in a plain hooked bar.
        // A bar with two bends at one end has both corners to test at that end.
        UcPoint first = points[1];
        UcPoint second = points[points.GetCount() - 2];
        if (piece && piece->shapeCode == kShapeTwoLegsAtStart) {
            if (piece->startBends.GetCount() == 2) {
                first = points[points.GetCount() - 3];
                second = points[points.GetCount() - 2];
            } else {
                first = points[1];
                second = points[2];
            }
        }
        double shift = 0;
        // A start that touches moves the piece to the right, an end that touches moves it to the
        // left, so either goes inward.
        if (TouchesDrawn(first, drawn))
            shift = shiftNumber * rowGap;
        else if (TouchesDrawn(second, drawn))
            shift = -shiftNumber * rowGap;
        if (shift != 0 && kind != GirderBarKind::Top && girder_.isSmallGirder != 0)
            shift += rowGap / 2;
        for (UcPoint& p : points)
            p.x += shift;
    }
    // Added after the loop, so that the pieces of one run aren't tested against each other.
    for (const PointList& points : pieces)
        drawn.AddPolyline(points);
}

// Modes below the elevation ones draw a preview. In the others the last digit is the group, and
// the range tells elevation from plan. Answers the number of polylines in `out`; an unknown group
// gives 0 and an empty `out`, without an error text.
int GirderBarGenerator::GenerateBarGroup(const UcPoint& origin, int mode, UcPolySet& out, QString* error)
{
    out.Clear();
    if (mode < kElevationBarsMode)
        return BuildPreview(girder_, origin, static_cast<GirderPreview>(mode), out);
    const int group = mode % 10;
    const bool plan = mode >= kPlanBarsMode;
    if (group > kSideBarRow || mode >= kPlanBarsMode + 10)
        return 0;
    try {
        // The counter runs on through the second and third rows, so they depend on the first row
        // having been asked for before them.
        if (group == kTopRow1 || group == kBottomRow1 || group == kSideBarRow)
            runCounter_ = 0;
        BuildGroup(group);
        const UcArrayTemplate<double> memberEnds = GetMemberEnds();
        const double sign = GetBarKind() == GirderBarKind::Bottom ? -1 : 1;
        UcPolySet result;
        for (GirderBarRun& run : runs) {
            if (!run.multiBar)
                continue;
            // Set anew for each run, as BuildRunShape overwrites both points with the ends of the
            // bar.
            UcPoint from = origin;
            UcPoint to{origin.x + girder_.spans.GetTotalLength(), origin.y, 0};
            const double start = BuildRunShape(run, from, to);
            BodyLayout layout;
            layout.startStation = start;
            layout.memberEnds = memberEnds;
            layout.joints = girder_.spliceMethod != 0 ? BodyJoints::Couplers : BodyJoints::Laps;
            if (!plan) {
                layout.runStart = from;
                layout.runEnd = to;
                layout.sideOffset = sign * rowGap;
                UcPolySet pieces;
                // Side runs are drawn in elevation at the height of the first pair, whatever
                // number they had.
                if (IsSideGroup())
                    run.number = 1;
                run.multiBar->BuildBodies(layout, pieces);
                PlaceRunPolylines(run, origin, result, pieces);
                continue;
            }
            // In plan each bar gets a line of its own, spread across by its lateral position, with
            // the stations from the shared shape.
            for (double lateral : run.bars) {
                layout.runStart = {from.x, origin.y + planSpread * lateral, 0};
                layout.runEnd = {to.x, origin.y + planSpread * lateral, 0};
                layout.onOwnLine = true;
                layout.sideOffset = rowGap;
                run.multiBar->BuildBodies(layout, result);
            }
        }
        // Copied at the end, so that an exception while the runs are built leaves `out` empty and
        // the answer 0.
        for (const PointList& points : result)
            out.AddPolyline(points);
    } catch (const std::exception&) {
        if (error)
            *error = QStringLiteral("Error !");
    } catch (const UcException&) {
        if (error)
            *error = QStringLiteral("Error !");
    }
    return out.GetCount();
}

} // namespace kestrane
