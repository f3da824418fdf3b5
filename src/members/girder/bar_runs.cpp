// Where the bars of a group start and stop, and how they gather into runs.
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_standards.h"
#include "members/girder/junctions.h"
#include "members/girder/rb_girder.h"

#include <cmath>

namespace kestrane {

namespace {

// Turns the bar counts of a group into runs, that is, bars that share a start and an end.
// BuildBarRuns drives the work layer by layer: PlaceLayer finds unbroken stretches of thirds,
// TraceBarSegment follows one bar from span to span and marks the columns it uses in layout_, and
// AddSegmentToRuns stores the result in runs. Later steps join runs at supports, regroup them,
// stagger their splices and split them at column edges, and each works on what the step before it
// left in runs. Position codes tell these steps where a station lies among spans and supports.
constexpr double kColumnSlack = 0.1;
constexpr double kSpanSearchStep = 10;
// Less kColumnSlack this is 10.0, the same reach as kCrowdedBar, so the test that finds a crowded
// place and the loop that moves the bar agree on which bars are too close.
constexpr double kSpacingSearch = 10.1;
constexpr double kCrowdedBar = 10;
constexpr double kJointTolerance = 1;
constexpr double kColumnBandSlack = 10;
constexpr double kNearFaceColumn = 1;
/// Codes of `GetPositionCode`.
constexpr int kSupportCode = 100;
constexpr int kInSupportCode = 300;
/// The second half of a staggered run starts no shorter.
constexpr double kLeastStaggeredStart = 3000;

// True at the faces of a support: magnitudes from 101 up, negative for the near face and positive
// for the far one. The bare 100 and the codes inside a support, from 300 up, are refused.
bool IsSupportCode(int code)
{
    return std::abs(code) > kSupportCode && code < kInSupportCode;
}

/// Neither the smallest nor the largest of `bars`.
bool IsInnerOf(const UcArrayTemplate<double>& bars, double value)
{
    if (bars.IsEmpty())
        return false;
    const auto [low, high] = std::ranges::minmax(bars);
    // With bars at 50, 150 and 250 the value 150 is inner, while 50 and 250 are not. The slack of
    // 0.1 keeps a rounding difference from turning an outermost bar into an inner one.
    return value > low + kColumnSlack && value < high - kColumnSlack;
}

// Columns run from the largest offset to the smallest, so the last one is the lower bound and the
// first one the upper. Columns at 250, 150 and 50 accept values from 40 to 260; a span without
// columns accepts nothing.
bool IsWithinColumns(const SpanRowLayout& span, double value)
{
    if (span.columns.IsEmpty())
        return false;
    return value >= span.columns.GetLast() - kColumnBandSlack &&
           value <= span.columns.GetFirst() + kColumnBandSlack;
}

} // namespace

// For a support of index 0 the near face gives -101 and the far face 101, so a run that ends at
// 101 meets one that starts at -101. The callers rely on abs(code) % 100 being the span after the
// support, here 1, and on one less being the span before it. Inside a span, index 2 gives 3. The
// arithmetic needs indices below 99, since 99 would give 200 and a remainder of 0.
int GetPositionCode(const RbGirderSpanList& spans, double station)
{
    const GirderPlace place = spans.Locate(station);
    switch (place.kind) {
    case GirderPlace::Outside:
        return 0;
    case GirderPlace::InSpan:
        return place.index + 1;
    case GirderPlace::NearFace:
        return -(kSupportCode + 1 + place.index);
    case GirderPlace::FarFace:
        return kSupportCode + 1 + place.index;
    case GirderPlace::InSupport:
        return kInSupportCode + place.index;
    }
    return 0;
}

// Returns the first step within the tolerance, bounds included, which need not be the nearest one,
// or -1 when there is none.
int FindStepAt(const GirderStepArray& steps, double station, double tolerance)
{
    for (int i = 0; i < steps.GetCount(); ++i) {
        if (std::abs(steps[i].station - station) <= tolerance)
            return i;
    }
    return -1;
}

GirderBarGenerator::GirderBarGenerator(RbGirder& girder) : girder_(girder) {}

void GirderBarGenerator::BuildGroup(int group)
{
    BuildSteps(group);
    BuildBarRuns(group);
}

// Starts with empty runs, but runCounter_ goes on from its last value. It rises once a layer, and
// JoinAtSupports uses that number to pair bars of the same layer. Rebucket then gives the runs one
// common number, so joining has to come before it.
void GirderBarGenerator::BuildBarRuns(int group)
{
    group_ = group;
    layout_.emplace(girder_, group);
    const int layers = layout_->BuildLayers();
    runs.RemoveAll();
    for (int layer = 0; layer < layers; ++layer) {
        const std::optional<UcArrayTemplate<int>> counts = layout_->GetLayerCounts(layer);
        // The first layer without a single bar ends the loop, and deeper layers are not looked at.
        if (!counts || std::ranges::none_of(*counts, [](int c) { return c > 0; }))
            break;
        PlaceLayer(*counts, layer);
        ++runCounter_;
    }
    const bool mainBars = !IsSideGroup();
    if (mainBars && !preview)
        JoinAtSupports();
    Rebucket();
    // Staggering has to come before the first CreateRunBars, because SetUpMultiBar reads the
    // stagger mark when it sets the length of the first piece.
    if (mainBars && girder_.jointStagger != kJointsAtOnePlace)
        StaggerSplices();
    CreateRunBars(true);
    if (mainBars) {
        SplitAtColumnEdges();
        // With false, only runs that hold no multiBar yet get one, so runs set up before the split
        // keep theirs.
        CreateRunBars(false);
    }
}

// The counts are laid end to end, kSpanZoneCount to a span. With three to a span, 4 4 4 4 0 0 0 2
// 2 gives two stretches: thirds 0 to 3 with a count of 4, and thirds 7 to 8 with a count of 2. The
// count passed on is that of the last third in the stretch.
void GirderBarGenerator::PlaceLayer(const UcArrayTemplate<int>& counts, int layer)
{
    const int thirds = counts.GetCount();
    for (int third = 0; third < thirds;) {
        if (counts[third] <= 0) {
            ++third;
            continue;
        }
        int last = third;
        while (last + 1 < thirds && counts[last + 1] > 0)
            ++last;
        PlaceLayerBars(third, last, counts[last], layer);
        third = last + 1;
    }
}

// Tries each span of the stretch as a starting point, from left to right. A bar traced from an
// earlier span has already marked its columns in the spans it passes, so a later span adds only
// what is still lacking. Layer 0 takes two passes, so that the outer bars claim their columns
// before the inner ones are shared out; deeper layers need one.
void GirderBarGenerator::PlaceLayerBars(int firstThird, int lastThird, int count, int layer)
{
    const int first = firstThird / kSpanZoneCount;
    const int last = lastThird / kSpanZoneCount;
    const int lastZone = lastThird % kSpanZoneCount;
    // Only the first span of a stretch can start part way along; the following ones are entered
    // from their left zone.
    const auto zoneOf = [&](int span) { return span == first ? firstThird % kSpanZoneCount : 0; };
    for (int pass = 0; pass < (layer == 0 ? 2 : 1); ++pass) {
        for (int j = first; j <= last; ++j) {
            SpanRowLayout& span = (*layout_)[j];
            const bool nrc = span.GetSpan().GetNrcCount() > 0;
            const int zone = zoneOf(j);
            const int n = span.columns.GetCount();
            if (n == 0)
                continue;
            if (layer > 0) {
                // SumLayers is compared with CountTaken, which also counts the bars of the layers
                // above, so the target has to be cumulative. The columns are filled in order until
                // it is reached.
                for (int c = nrc ? 0 : 1; c < n && span.CountTaken(zone) < span.SumLayers(zone, layer); ++c) {
                    if (!span.IsColumnTaken(zone, c))
                        TraceBarSegment(j, last, zone, lastZone, span.columns[c], span.SumLayers(zone, layer),
                                        false);
                }
                continue;
            }
            if (pass == 0) {
                if (!nrc && span.CountTaken(zone) >= count)
                    continue;
                if (j == first || nrc || !span.IsColumnTaken(zone, 0))
                    TraceBarSegment(j, last, zone, lastZone, span.columns[0], count, true);
                // The check for n > 1 keeps a lone column, which is first and last at once, from
                // being traced twice.
                if (n > 1 && (j == first || nrc || !span.IsColumnTaken(zone, n - 1)))
                    TraceBarSegment(j, last, zone, lastZone, span.columns[n - 1], count, true);
                continue;
            }
            const UcArrayTemplate<double> picked = span.PickColumns(count);
            // The first and last picks are left out because pass 0 dealt with the outer columns.
            // Where the span has an Nrc count they are tried again, but a column that is taken by
            // now is skipped below.
            const int from = nrc ? 0 : 1;
            const int to = nrc ? picked.GetCount() : picked.GetCount() - 1;
            for (int k = from; k < to; ++k) {
                if (!nrc && span.CountTaken(zone) >= count)
                    break;
                const std::optional<int> column = span.FindColumn(picked[k], true);
                // A count of 0 switches off the limit in TraceBarSegment, so with an Nrc count the
                // taken columns alone decide where the bar stops.
                if (column && !span.IsColumnTaken(zone, *column))
                    TraceBarSegment(j, last, zone, lastZone, picked[k], nrc ? 0 : count, false);
            }
        }
    }
}

// With swapped set, the cutoff is read from the first row of the opposite face: the bottom row for
// top bars and the top row for bottom bars. The side of the span stays the same.
double GirderBarGenerator::GetCutoff(int span, GirderSide side, bool swapped) const
{
    int row = group_;
    if (swapped)
        row = GetBarKind() == GirderBarKind::Top ? kBottomRow1 : kTopRow1;
    return GetCutoffPoint(girder_, span, row, side);
}

// The left zone begins where the span does, the other two at a cutoff. When the swap option is on,
// a top bar that starts in the centre zone and a bottom bar that starts in the right zone take the
// cutoff of the opposite face.
double GirderBarGenerator::GetThirdStart(int span, int third, bool /*forEnd*/) const
{
    const bool swap = GetGirderOption(GirderOption::GirderWeakSwapRatios) != 0;
    const GirderBarKind kind = GetBarKind();
    switch (third) {
    case kLeftZone:
        return girder_.spans.GetSpanStart(span, true);
    case kCentreZone:
        return GetCutoff(span, GirderSide::Left, swap && kind == GirderBarKind::Top);
    default:
        return GetCutoff(span, GirderSide::Right, swap && kind == GirderBarKind::Bottom);
    }
}

// Follows one bar from zone firstThird of span first towards zone lastThird of span last, and
// stops early where a column is missing or taken, the count is met or a support cannot be passed.
// The lateral position may shift from span to span, but the stored run keeps the one it started
// with.
void GirderBarGenerator::TraceBarSegment(int first, int last, int firstThird, int lastThird, double lateral,
                                         int count, bool corner)
{
    const RbGirderSpanList& spans = girder_.spans;
    const GirderBarKind kind = GetBarKind();
    const bool swap = GetGirderOption(GirderOption::GirderWeakSwapRatios) != 0;
    const double cornerTolerance = GetGirderOption(GirderOption::GirderEndFace) + kColumnSlack;
    if (!(*layout_)[first].FindColumn(lateral, true))
        return;
    const double start = GetThirdStart(first, firstThird, false);
    const SpanRowLayout& startSpan = (*layout_)[first];
    const bool atFirstColumn = std::abs(lateral - startSpan.columns.GetFirst()) < kJointTolerance;
    const bool atLastColumn = std::abs(lateral - startSpan.columns.GetLast()) < kJointTolerance;

    std::vector<int> columns;
    double end = start;
    double y = lateral;
    for (int j = first; j <= last; ++j) {
        SpanRowLayout& span = (*layout_)[j];
        const int zone = j == first ? firstThird : 0;
        // Checked before a column is chosen, so a span that has its full number of bars ends the
        // trace at the end reached in the span before. A count of 0 means no limit.
        if (count != 0 && span.CountTaken(zone) >= count)
            break;
        std::optional<int> column;
        // A corner bar stays on the outermost column of its side even if that column moves a
        // little from one span to the next. The shift is measured from the column of the previous
        // span, not from the start, so with a tolerance of 20.1 the offsets 250, 235 and 220 can
        // be followed in one bar.
        if (corner && atFirstColumn) {
            if (!span.columns.IsEmpty() && std::abs(span.columns.GetFirst() - y) <= cornerTolerance)
                column = 0;
        } else if (corner && atLastColumn) {
            if (!span.columns.IsEmpty() && std::abs(span.columns.GetLast() - y) <= cornerTolerance)
                column = span.columns.GetCount() - 1;
        } else {
            column = span.FindFreeColumn(zone, y);
        }
        if (!column || span.IsColumnTaken(zone, *column))
            break;
        columns.push_back(*column);
        y = span.columns[*column];

        const int endZone = j < last ? kRightZone : lastThird;
        double spanEnd = spans.GetSpanEnd(j, true);
        // The mirror of GetThirdStart: with the swap option on, a top bar confined to the centre
        // zone takes both its cutoffs from the bottom row, and a bottom bar that ends in the left
        // zone takes its end from the top row.
        if (endZone == kCentreZone)
            spanEnd = GetCutoff(j, GirderSide::Right, swap && kind == GirderBarKind::Top);
        else if (endZone == kLeftZone)
            spanEnd = GetCutoff(j, GirderSide::Left, swap && kind == GirderBarKind::Bottom);
        if (span.GetSpan().GetNrcCount() > 0) {
            bool stopped = false;
            // Looks for the first zone ahead in which another bar holds the column, and ends this
            // bar where that zone begins, so the two do not overlap in one column. If the right
            // zone is taken, the bar stops at the right cutoff.
            for (int q = zone; q <= endZone && !stopped; ++q) {
                if (!span.IsColumnTaken(q, *column))
                    continue;
                stopped = true;
                if (q == kCentreZone)
                    spanEnd = GetCutoff(j, GirderSide::Left, false);
                else if (q == kRightZone)
                    spanEnd = GetCutoff(j, GirderSide::Right, false);
                else
                    spanEnd = end;
            }
            end = spanEnd;
            if (stopped)
                break;
        } else {
            end = spanEnd;
        }
        if (j == last)
            break;
        // Into the next span only across a support that the bar passes.
        const RbGirderSpan& here = spans[j];
        // Side bars run on only while the next span has the same number and size. Main bars need a
        // junction that lets them through, or a lateral position within the band of this span.
        if (kind == GirderBarKind::Side) {
            const RbGirderSpan& next = spans[j + 1];
            if (here.GetSideBarCount() != next.GetSideBarCount() ||
                here.GetSideBarSize() != next.GetSideBarSize())
                break;
        } else if (GetJunctionCondition(spans, j, kind, GirderSide::Right) != JunctionCondition::Through &&
                   !here.IsInBand(kind, y)) {
            break;
        }
    }
    if (columns.empty())
        return;
    columns.push_back(-1);

    const ClippedRun clipped = ClipRunToSegment(girder_, start, end, kind, pourSegment);
    // The columns are marked but no run is added, so later traces still find them occupied.
    if (clipped.result == RunClip::Unsplit) {
        layout_->MarkColumns(start, end, columns);
        return;
    }
    const double from = clipped.result == RunClip::None ? start : clipped.start;
    const double to = clipped.result == RunClip::None ? end : clipped.end;
    if (to <= from)
        return;
    // Marks the full traced length, not the clipped one. Otherwise a bar traced later could claim
    // a column in the part that was clipped away.
    layout_->MarkColumns(start, end, columns);
    AddSegmentToRuns(from, to, lateral);
}

// Extends a run that already reaches the same support if it can, and otherwise adds a bar of its
// own. Side bars are not joined here. The right end is tried first, and one success ends the work,
// so a segment is joined at one end at most.
void GirderBarGenerator::AddSegmentToRuns(double start, double end, double lateral)
{
    const RbGirderSpanList& spans = girder_.spans;
    int span = -1;
    // The start may lie in a support, so it walks in steps of 10 to the first station inside a
    // span. If it meets none, the span stays -1, and the users of run.span fall back on span 0.
    for (double x = start; x <= end; x += kSpanSearchStep) {
        const int code = GetPositionCode(spans, x);
        if (code >= 1 && code < kSupportCode) {
            span = code - 1;
            break;
        }
    }
    if (!IsSideGroup() && (JoinSegmentRight(start, end, lateral) || JoinSegmentLeft(start, end, lateral)))
        return;

    double y = lateral;
    // Crowded means that a run overlapping this segment lengthwise has a bar within 10 of it. Runs
    // that merely touch end to end do not count.
    const bool crowded = std::ranges::any_of(runs, [&](const GirderBarRun& run) {
        return run.FindBar(y, kSpacingSearch - kColumnSlack) >= 0 && run.start < end && start < run.end;
    });
    if (crowded) {
        const UcArrayTemplate<double> bars = runs.CollectBarsAt((start + end) / 2);
        for (int i = 1; i + 1 < bars.GetCount(); ++i) {
            if (std::abs(bars[i] - y) > kCrowdedBar)
                continue;
            // Moves the new bar to the middle of the wider gap beside the bar it collides with.
            // With bars at 50, 150 and 300 and a new one at 150, the gaps are 100 and 150, so it
            // goes to 225. The outermost bars are not examined, as they have a neighbour on one
            // side only.
            const double before = std::abs(bars[i] - bars[i - 1]);
            const double after = std::abs(bars[i + 1] - bars[i]);
            y = (bars[i] + (before > after ? bars[i - 1] : bars[i + 1])) / 2;
        }
    }
    runs.AddBar(start, end, y, runCounter_, span);
}

// Looks for a run that starts at the near face of the support where this segment ends. A segment
// from 0 to 6000 that ends at code 101 and a bar from 5800 to 12000 that starts at -101 become one
// bar from 0 to 12000. It takes the lateral position of the segment and the span of the old run.
bool GirderBarGenerator::JoinSegmentRight(double start, double end, double lateral)
{
    const RbGirderSpanList& spans = girder_.spans;
    const int code = GetPositionCode(spans, end);
    if (code < kSupportCode || !CanJoinAtSupport(end, GirderSide::Right, lateral))
        return false;
    const int next = code % kSupportCode;
    const SpanRowLayout* far = next < layout_->GetCount() ? &(*layout_)[next] : nullptr;
    // A bar on an outer column of the next span, or one with no columns to compare against, is
    // matched by the end face tolerance; an inner bar is matched by the continuity spacing.
    const bool atFace = !far || far->columns.IsEmpty() ||
                        std::abs(lateral - far->columns.GetFirst()) < kNearFaceColumn ||
                        std::abs(lateral - far->columns.GetLast()) < kNearFaceColumn;
    const double tolerance =
        GetGirderOption(atFace ? GirderOption::GirderEndFace : GirderOption::GirderMainBarContinuitySpacing);
    for (int i = 0; i < runs.GetCount(); ++i) {
        GirderBarRun& run = runs[i];
        const int bar = run.FindBar(lateral, tolerance);
        if (bar < 0 || GetPositionCode(spans, run.start) != -code)
            continue;
        run.bars.RemoveAt(bar);
        // The end and the span are copied first, because removing an emptied run and adding the
        // new bar can invalidate the reference to run.
        const double runEnd = run.end;
        const int runSpan = run.span;
        if (run.bars.IsEmpty())
            runs.RemoveAt(i);
        runs.AddBar(start, runEnd, lateral, runCounter_, runSpan);
        return true;
    }
    return false;
}

// The mirror of JoinSegmentRight: the segment starts at a support, and the run sought ends at its
// far face. The joined bar keeps the start of that run and takes the end of the segment.
bool GirderBarGenerator::JoinSegmentLeft(double start, double end, double lateral)
{
    const RbGirderSpanList& spans = girder_.spans;
    const int code = GetPositionCode(spans, start);
    if (code > -kSupportCode || !CanJoinAtSupport(start, GirderSide::Left, lateral))
        return false;
    // The minus applies before the remainder, so -102 gives 2, the span that the segment starts
    // into.
    const int next = -code % kSupportCode;
    const SpanRowLayout* own = next < layout_->GetCount() ? &(*layout_)[next] : nullptr;
    const bool atFace = !own || own->columns.IsEmpty() ||
                        std::abs(lateral - own->columns.GetFirst()) < kNearFaceColumn ||
                        std::abs(lateral - own->columns.GetLast()) < kNearFaceColumn;
    const double tolerance =
        GetGirderOption(atFace ? GirderOption::GirderEndFace : GirderOption::GirderMainBarContinuitySpacing);
    for (int i = 0; i < runs.GetCount(); ++i) {
        GirderBarRun& run = runs[i];
        const int bar = run.FindBar(lateral, tolerance);
        if (bar < 0 || GetPositionCode(spans, run.end) != -code)
            continue;
        run.bars.RemoveAt(bar);
        const double runStart = run.start;
        const int runSpan = run.span;
        if (run.bars.IsEmpty())
            runs.RemoveAt(i);
        runs.AddBar(runStart, end, lateral, runCounter_, runSpan);
        return true;
    }
    return false;
}

JunctionCondition GirderBarGenerator::GetCondition(int supportSpan, GirderSide side) const
{
    return GetJunctionCondition(girder_.spans, supportSpan, GetBarKind(), side);
}

bool GirderBarGenerator::IsInBand(int supportSpan, double lateral) const
{
    const RbGirderSpan* span = girder_.spans.GetSpan(supportSpan);
    return span && span->IsInBand(GetBarKind(), lateral);
}

// A lateral position can make up for a junction that is not Through, if it lies within the band of
// the span before the support. Without one, as when whole runs are joined, only Through will do.
bool GirderBarGenerator::CanJoinAtSupport(double station, GirderSide side,
                                          std::optional<double> lateral) const
{
    const int code = GetPositionCode(girder_.spans, station);
    if (!IsSupportCode(code))
        return false;
    const int before = std::abs(code) % kSupportCode - 1;
    if (GetCondition(before, side) != JunctionCondition::Through && (!lateral || !IsInBand(before, *lateral)))
        return false;
    // A step blocks joining from one side only, so the codes that stop a bar going right differ
    // from those that stop one going left.
    const QString step = GetStepCodeAt(station);
    if (side == GirderSide::Right)
        return step != u"TU" && step != u"BD";
    return step != u"TD" && step != u"BU";
}

// Takes one bar from each run and puts a bar spanning both into joined. The first branch handles A
// ending where B starts, the second A starting where B ends. Both runs stay in place, even if
// emptied, so the indices held by the caller remain valid.
bool GirderBarGenerator::JoinRunsAtSupport(int a, int b, GirderBarRunArray& joined)
{
    const RbGirderSpanList& spans = girder_.spans;
    GirderBarRun& runA = runs[a];
    GirderBarRun& runB = runs[b];
    const int endA = GetPositionCode(spans, runA.end);
    const int startA = GetPositionCode(spans, runA.start);
    // Half of the member's centre line decides whether a run is long.
    const auto halfLength = [&](int span) {
        if (!spans.IsValidIndex(span))
            return 0.0;
        const UcDblLine* line = spans[span].GetDblLine();
        return (line ? line->GetLength() : spans[span].GetLength()) / 2.0;
    };

    if (endA > kSupportCode && endA < kInSupportCode && GetPositionCode(spans, runB.start) == -endA &&
        CanJoinAtSupport(runA.end, GirderSide::Right, std::nullopt)) {
        const int k = endA % kSupportCode;
        const UcArrayTemplate<double> leftBars = runs.CollectBarsAt(runB.start - 1);
        const UcArrayTemplate<double> rightBars = runs.CollectBarsAt(runA.end + 1);
        // A is long if it starts more than half a span before B does. With B starting at 6000 and
        // a half length of 3000, a start at 2000 is long and one at 4000 is not. A long run may
        // give up only an inner bar of its section; a short one may give any that lies within the
        // columns of the far span.
        const bool longA = runA.start < runB.start - halfLength(k - 1);
        const bool shortB = runB.end <= runA.end + halfLength(k);
        // At the support after the last span k is one past the end, so the last span stands in for
        // it.
        const SpanRowLayout& far = (*layout_)[std::min(k, layout_->GetCount() - 1)];
        for (int i = 0; i < runA.bars.GetCount(); ++i) {
            const double w = runA.bars[i];
            if (!((!longA || leftBars.IsEmpty() || IsInnerOf(leftBars, w)) && IsWithinColumns(far, w)))
                continue;
            int pick = -1;
            for (int j = 0; j < runB.bars.GetCount() && pick < 0; ++j) {
                if (shortB || rightBars.IsEmpty() || IsInnerOf(rightBars, runB.bars[j]))
                    pick = j;
            }
            if (pick < 0)
                return false;
            GirderBarRun run = runA.CopyEmpty();
            run.end = runB.end;
            // The joined bar lies where the long run has its bar; if A is short, it takes the
            // position from B.
            run.bars.Add(longA ? w : runB.bars[pick]);
            runA.bars.RemoveAt(i);
            runB.bars.RemoveAt(pick);
            joined.Add(std::move(run));
            return true;
        }
        return false;
    }
    if (startA < -kSupportCode && GetPositionCode(spans, runB.end) == -startA &&
        CanJoinAtSupport(runA.start, GirderSide::Left, std::nullopt)) {
        const int k = -startA % kSupportCode;
        const UcArrayTemplate<double> rightBars = runs.CollectBarsAt(runB.end + 1);
        const UcArrayTemplate<double> leftBars = runs.CollectBarsAt(runA.start - 1);
        const bool shortA = runA.end <= runB.end + halfLength(k);
        const bool shortB = runB.start >= runA.start - halfLength(k - 1);
        const SpanRowLayout& before = (*layout_)[std::max(k - 1, 0)];
        for (int i = 0; i < runA.bars.GetCount(); ++i) {
            const double w = runA.bars[i];
            if (!((shortA || rightBars.IsEmpty() || IsInnerOf(rightBars, w)) && IsWithinColumns(before, w)))
                continue;
            int pick = -1;
            for (int j = 0; j < runB.bars.GetCount() && pick < 0; ++j) {
                if (shortB || leftBars.IsEmpty() || IsInnerOf(leftBars, runB.bars[j]))
                    pick = j;
            }
            if (pick < 0)
                return false;
            GirderBarRun run = runA.CopyEmpty();
            // B is the left-hand run in this branch, so the start and the span come from it, and
            // the end stays that of A.
            run.start = runB.start;
            run.span = runB.span;
            run.bars.Add(w);
            runA.bars.RemoveAt(i);
            runB.bars.RemoveAt(pick);
            joined.Add(std::move(run));
            return true;
        }
    }
    return false;
}

// Pairs runs of the same number that have an end at a support. Joined bars are gathered apart and
// appended last: adding or removing runs inside the loop would shift the candidate indices, and a
// joined bar is not offered for joining again.
void GirderBarGenerator::JoinAtSupports()
{
    const RbGirderSpanList& spans = girder_.spans;
    GirderBarRunArray joined;
    std::vector<int> numbers;
    for (const GirderBarRun& run : runs) {
        if (std::ranges::find(numbers, run.number) == numbers.end())
            numbers.push_back(run.number);
    }
    for (int number : numbers) {
        std::vector<int> candidates;
        for (int i = 0; i < runs.GetCount(); ++i) {
            const GirderBarRun& run = runs[i];
            if (run.number == number && (GetPositionCode(spans, run.start) < -kSupportCode ||
                                         GetPositionCode(spans, run.end) > kSupportCode))
                candidates.push_back(i);
        }
        for (int a : candidates) {
            if (!runs[a].HasBars())
                continue;
            for (int b : candidates) {
                // Both runs are checked for bars each time, since an earlier join may have emptied
                // either of them.
                if (b != a && runs[a].HasBars() && runs[b].HasBars() && JoinRunsAtSupport(a, b, joined))
                    break;
            }
        }
    }
    runs.RemoveEmpty();
    runs.Append(std::move(joined));
}

// Tells which ends of a bar are cut at an inner support, combined into one number, with 0 for
// neither. Rebucket compares these numbers to keep bars with different ends out of the same run.
int GirderBarGenerator::GetSegmentCutCode(double start, double end, double lateral) const
{
    const RbGirderSpanList& spans = girder_.spans;
    const auto cut = [&](double station, GirderSide side) {
        const int code = GetPositionCode(spans, station);
        const bool atSupport = side == GirderSide::Left ? code < -kSupportCode : code > kSupportCode;
        // The two outer ends of the girder do not count as cuts, and neither does a station within
        // 1 of a joint.
        if (station <= RbGirderSpanList::kLocateTolerance || !atSupport)
            return false;
        if (side == GirderSide::Right &&
            station >= spans.GetTotalLength() - RbGirderSpanList::kLocateTolerance)
            return false;
        if (FindJoint(spans, station, kJointTolerance))
            return false;
        const int before = std::abs(code) % kSupportCode - 1;
        return GetCondition(before, side) == JunctionCondition::Hooked && IsInBand(before, lateral);
    };
    return (cut(start, GirderSide::Left) ? kColumnEdgeLeft : 0) + (cut(end, GirderSide::Right) ? 1 : 0);
}

// Regroups the bars so that a run holds bars with the same start, end and cut code. Stations are
// compared exactly, so ends that differ by a fraction make separate runs. Side bars need only the
// stations to agree.
void GirderBarGenerator::Rebucket()
{
    GirderBarRunArray sources;
    std::swap(sources, runs);
    for (GirderBarRun& source : sources) {
        for (double bar : source.bars) {
            int target = -1;
            for (int i = 0; i < runs.GetCount() && target < 0; ++i) {
                const GirderBarRun& run = runs[i];
                if (run.start != source.start || run.end != source.end)
                    continue;
                // The first bar can speak for the whole run, because each bar added later had to
                // match its code. There is always one to ask, as a new run receives its bar before
                // the next search.
                if (IsSideGroup() || GetSegmentCutCode(run.start, run.end, run.bars.GetFirst()) ==
                                         GetSegmentCutCode(source.start, source.end, bar))
                    target = i;
            }
            if (target < 0) {
                GirderBarRun run;
                run.number = runCounter_;
                run.start = source.start;
                run.end = source.end;
                run.span = source.span;
                target = runs.InsertByLength(std::move(run));
            }
            runs[target].bars.Add(bar);
        }
    }
}

// An unknown span falls back on span 0. A size without a row gives 0, which StaggerSplices takes
// as shorter than the run.
int GirderBarGenerator::GetOrderLength(int span) const
{
    const UcBarSize size = girder_.GetSpanMainBarSize(girder_.spans.IsValidIndex(span) ? span : 0);
    const std::optional<BarSizeLengths> lengths = GetBarSizeLengths(girder_, size);
    return lengths ? lengths->orderLength : 0;
}

// Shares the bars of a run between two runs of the same extent, so that neighbouring bars are not
// spliced at one place. Runs with a single bar, or no longer than the order length, need no such
// split.
void GirderBarGenerator::StaggerSplices()
{
    // Goes backwards so that the second half inserted at i + 1 is not visited and split again.
    for (int i = runs.GetCount() - 1; i >= 0; --i) {
        GirderBarRun& run = runs[i];
        if (run.bars.GetCount() < 2 || GetOrderLength(run.span) >= run.GetLength())
            continue;
        std::vector<double> bars(run.bars.begin(), run.bars.end());
        std::ranges::sort(bars);
        GirderBarRun second = run.CopyEmpty();
        second.staggerMark = kStaggerSecondHalf;
        run.bars.RemoveAll();
        // Sorting first makes neighbours alternate: 50, 150, 250 and 350 become 50 and 250 in one
        // run, 150 and 350 in the other.
        for (std::size_t k = 0; k < bars.size(); ++k)
            (k % 2 == 0 ? run.bars : second.bars).Add(bars[k]);
        run.staggerMark = kStaggerFirstHalf;
        // The insertion comes last because it can move the runs in memory and leave the reference
        // to run dangling.
        runs.InsertAt(i + 1, std::move(second));
    }
}

// Separates the bars that end straight at an inner support but do not fit the columns of the span
// beyond it. Bars that fit stay in their run; the others go to new runs whose columnEdgeCode tells
// at which end they miss.
void GirderBarGenerator::SplitAtColumnEdges()
{
    const RbGirderSpanList& spans = girder_.spans;
    for (int i = runs.GetCount() - 1; i >= 0; --i) {
        GirderBarRun& run = runs[i];
        const RunEnds ends = ResolveRunEnds(run, true);
        const int startCode = GetPositionCode(spans, run.start);
        const int endCode = GetPositionCode(spans, run.end);
        const bool leftInner = ends.leftStraight && startCode < -kSupportCode;
        // The remainder is the span beyond the support, so comparing it with the span count rules
        // out the support at the end of the girder.
        const bool rightInner =
            ends.rightStraight && endCode > kSupportCode && endCode % kSupportCode < spans.GetCount();
        if (!leftInner && !rightInner)
            continue;
        const auto fits = [&](int farSpan, int ownSpan, double lateral) {
            if (!spans.IsValidIndex(farSpan) || !spans.IsValidIndex(ownSpan))
                return true;
            return (*layout_)[farSpan].FitsBarOf(spans[ownSpan], lateral, false);
        };
        // Index 0 takes the bars that miss on the right, 1 those that miss on the left and 2 those
        // that miss at both ends.
        std::array<GirderBarRun, 3> split{run.CopyEmpty(), run.CopyEmpty(), run.CopyEmpty()};
        split[0].columnEdgeCode = kColumnEdgeRight;
        split[1].columnEdgeCode = kColumnEdgeLeft;
        split[2].columnEdgeCode = kColumnEdgeLeft + kColumnEdgeRight;
        UcArrayTemplate<double> kept;
        for (double bar : run.bars) {
            const int k = -startCode % kSupportCode;
            const bool leftOut = leftInner && !fits(k - 1, k, bar);
            const int r = endCode % kSupportCode;
            const bool rightOut = rightInner && !fits(r, r - 1, bar);
            if (leftOut && rightOut)
                split[2].bars.Add(bar);
            else if (leftOut)
                split[1].bars.Add(bar);
            else if (rightOut)
                split[0].bars.Add(bar);
            else
                kept.Add(bar);
        }
        run.bars = std::move(kept);
        int at = i + 1;
        for (GirderBarRun& part : split) {
            if (part.HasBars())
                runs.InsertAt(at++, std::move(part));
        }
        // The run is fetched by index again, since the insertions above may have moved it. It goes
        // if none of its bars fitted.
        if (!runs[i].HasBars())
            runs.RemoveAt(i);
    }
}

void GirderBarGenerator::CreateRunBars(bool reset)
{
    for (GirderBarRun& run : runs) {
        if (reset || !run.multiBar)
            SetUpMultiBar(run);
    }
}

// Gives the run a fresh bar description with size, lap and cutting lengths. Side bars take their
// lengths from the girder itself, main bars from the row of their size; if there is no such row,
// the defaults of QoMultiRebar stay.
void GirderBarGenerator::SetUpMultiBar(GirderBarRun& run) const
{
    auto bar = std::make_unique<QoMultiRebar>();
    const int span = girder_.spans.IsValidIndex(run.span) ? run.span : 0;
    bar->bar.head.memberKind = MemberKind::Girder;
    bar->bar.count = run.bars.GetCount();
    if (IsSideGroup()) {
        bar->bar.head.barKind = kSideBar;
        bar->bar.barSize = girder_.GetSpanSideBarSize(span);
        bar->lap = GetSpanLapLength(girder_, GirderBarKind::Side);
        bar->orderLength = girder_.sideOrderLength;
        bar->firstPieceLimit = girder_.sideStartLength;
        bar->module = girder_.sideShortAdjust;
        run.multiBar = std::move(bar);
        return;
    }
    const GirderBarKind kind = GetBarKind();
    const bool coupled = girder_.spliceMethod != 0;
    const UcBarSize size = girder_.GetSpanMainBarSize(span);
    bar->bar.head.barKind = kind == GirderBarKind::Top ? kTopBar : kBottomBar;
    bar->bar.barSize = size;
    bar->lap = coupled ? 0 : GetLapLength(girder_, size, kind);
    const std::optional<BarSizeLengths> lengths = GetBarSizeLengths(girder_, size);
    bar->orderLength = lengths ? lengths->orderLength : bar->orderLength;
    bar->firstPieceLimit = lengths ? lengths->startLength : bar->firstPieceLimit;
    const int rounding = lengths ? lengths->shortAdjust : bar->module;
    // A nonzero splice method sets the lap to 0 and hands the rounding step over as a negative
    // number: a step of 100 becomes -100, whatever sign it had.
    bar->module = coupled ? -std::abs(rounding) : rounding;
    bar->minimumLength = GetGirderOption(GirderOption::GirderCouplerEndMinLength);
    if (run.staggerMark == kStaggerSecondHalf) {
        const std::optional<int> joint = FindJoint(girder_.spans, run.start, kJointTolerance);
        const bool plainJoint = joint && girder_.spans.joints[*joint].kind == 0;
        // The second half keeps its full first piece when the run starts at a joint of kind 0 and
        // the half-lap option is on.
        if (!(plainJoint && GetGirderOption(GirderOption::GirderHalfLapAtCJ) != 0)) {
            const double offset = girder_.jointStagger == kJointsStaggeredByLap
                                      ? RoundToModule(bar->lap, 100, RoundDirection::Up)
                                      : girder_.jointStagger;
            // Shortening the first piece shifts the later splices of this half against those of
            // the other. By lap, 730 is rounded up to 800, so a first piece of 8000 becomes 7200.
            // With 3500 the result would be 2700, and the lower limit makes it 3000.
            bar->firstPieceLimit = std::max(bar->firstPieceLimit - offset, kLeastStaggeredStart);
        }
    }
    run.multiBar = std::move(bar);
}

} // namespace kestrane
