// The bars of a bar group's row of the girder drawing, each at its place across the girder, and their tags.
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/girder_standards.h"
#include "members/girder/girder_stations.h"
#include "members/girder/rb_girder.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

// The colours are picked by run order in DrawGroupBars, and runs from the fourth on share the last
// colour.
constexpr int kColorCount = 4;
// Two levels at most this many millimetres apart count as one, both when tags are split by level
// and when neighbouring pieces are compared.
constexpr double kSameLevel = 10;
constexpr double kLevelY = 1;
constexpr double kOnSegment = 0.1;
constexpr double kSegmentRun = 10;
constexpr double kFlat = 0.01;
constexpr int kShapeHookedSplice = 2202;
constexpr int kTrimmedHookPoints = 4;
constexpr double kShortHook = 50;
constexpr int kTagColumnPasses = 5;
constexpr int kTagStyle = 4;
constexpr int kAutoMark = -1;
/// Legs are drawn slanted and short in plan, where they point down into the section.
constexpr double kPlanLegFactor = 3;

/// The flat segments of a polyline, those whose ends differ in height by at most `kLevelY`.
bool HaveCollinearOverlap(const PointList& a, const PointList& b)
{
    // A height difference of up to 1 mm still counts as flat, so sloped legs and hooks drop out on
    // both sides before any ranges are compared.
    const auto flat = [](const UcPoint& p, const UcPoint& q) { return std::abs(p.y - q.y) <= kLevelY; };
    for (int i = 0; i + 1 < a.GetCount(); ++i) {
        if (!flat(a[i], a[i + 1]))
            continue;
        for (int j = 0; j + 1 < b.GetCount(); ++j) {
            if (!flat(b[j], b[j + 1]) || std::abs(a[i].y - b[j].y) > kLevelY)
                continue;
            const UcPoint& a1 = a[i];
            const UcPoint& a2 = a[i + 1];
            const UcPoint& b1 = b[j];
            const UcPoint& b2 = b[j + 1];
            const auto within = [](const UcPoint& p, const UcPoint& s, const UcPoint& e) {
                return p.x >= std::min(s.x, e.x) - kOnSegment && p.x <= std::max(s.x, e.x) + kOnSegment;
            };
            // The ends are tested both ways because one segment may lie wholly inside the other.
            // With a from 200 to 800 and b from 0 to 1000, neither end of b is within a, and it is
            // a1 within b that finds the overlap. The 0.1 slack makes segments that merely touch
            // end to end count too.
            if (within(b1, a1, a2) || within(b2, a1, a2) || within(a1, b1, b2) || within(a2, b1, b2))
                return true;
        }
    }
    return false;
}

/// The pieces of one bar of the run: the tag counts the run's bars, and each item how many equal pieces
/// follow each other in a bar.
UcShopRebarDB SinglePieces(const UcShopRebarDB& run)
{
    // The counts are changed in a copy, so the run's own shop list keeps the counts it was made
    // with.
    UcShopRebarDB pieces;
    pieces.CopyFrom(run);
    for (UcShopRebar& piece : pieces)
        piece.count = 1;
    return pieces;
}

// The first box is widened by the margin on each side, so boxes closer than the margin count as
// overlapping. The comparisons are strict: boxes exactly the margin apart do not.
bool BoxesOverlap(const PlacedTag& a, const UcPoint& lower, const UcPoint& upper, double margin)
{
    return a.lower.x - margin < upper.x && lower.x < a.upper.x + margin && a.lower.y - margin < upper.y &&
           lower.y < a.upper.y + margin;
}

/// The arcs of the girder's axis, at the stations of its bars: from the outer face of the first support, and
/// along the slope of a sloped first member, as its bars are measured.
void AddArcSpans(UcRebarGroup& group, const RbGirderSpanList& spans)
{
    const BulgePolyline axis = GetGirderAxis(spans);
    const double support = spans.GetEndLength(0);
    group.AddArcSpansFromPath(axis.points, axis.bulges, -support);
    const QoGirder* first = spans.IsEmpty() ? nullptr : spans[0].member;
    const UcDblLine* line = spans.IsEmpty() ? nullptr : spans[0].GetDblLine();
    // The length test also keeps the division by the line's length below from dividing by zero.
    if (!first || !line || !first->IsSloped() || line->GetLength() <= 0)
        return;
    const double rise = first->GetTopLevel() - first->GetBottomLevel();
    // Slope length over plan length. A line of 4000 with a rise of 3000 gives 5000 / 4000 = 1.25,
    // and with a support of 500 an arc starting at 2500 moves to 500 + 2000 * 1.25 = 3000. The
    // stretch is measured from the support's face, which therefore stays in place.
    const double factor = std::hypot(line->GetLength(), rise) / line->GetLength();
    for (ArcSpan& arc : group.arcSpans) {
        arc.start = support + (arc.start - support) * factor;
        arc.end = support + (arc.end - support) * factor;
    }
}

} // namespace

std::array<int, 4> GirderRebarDrawing::GetBarColors() const
{
    std::array<int, kColorCount> colors{};
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    for (int i = 0; i < kColorCount; ++i)
        colors[static_cast<std::size_t>(i)] = environment.GetEntColor(EntClass::Rebar, MemberKind::Any, i);
    return colors;
}

void GirderRebarDrawing::DrawGroupBars(const UcPoint& at, int code, int pourSegment)
{
    const std::array<int, kColorCount> colors = GetBarColors();
    // A caller's -2 selects all pour segments; other values pass through. The result is kept in
    // the member as well as handed to the generator.
    pourSegment_ = pourSegment == -2 ? kAllPourSegments : pourSegment;
    generator_.pourSegment = pourSegment_;
    generator_.planSpread = planSpread;
    generator_.rowGap = rowGap;
    const int group = code - kFirstBarRow;
    UcPolySet plan;
    QString error;
    // This call fills the generator's runs, which the loop below draws one by one. The spread, row
    // gap and pour segment have to be set before it.
    generator_.GenerateBarGroup(at, kPlanBarsMode + group, plan, &error);
    if (!error.isEmpty())
        problems.append(error);
    placedTags_.clear();
    int previousFlag = 0;
    for (int i = 0; i < generator_.runs.GetCount(); ++i) {
        // A run that follows a flagged one gets 0 without being compared, so two neighbours do not
        // both carry a flag. Three runs that overlap in turn get 0, then 1 or 2, then 0.
        const int flag = i == 0 || previousFlag != 0 ? 0 : GetRunOverlap(i - 1, i);
        DrawRun(at, generator_.runs[i], flag, colors[static_cast<std::size_t>(std::min(i, kColorCount - 1))]);
        previousFlag = flag;
    }
    // The runs and tag boxes belong to this one row. Left in place, the boxes would push aside the
    // tags of the next row drawn.
    generator_.runs.RemoveAll();
    placedTags_.clear();
}

// Answers 1 when run j lies within run i or starts inside it, 2 for the reverse, and 0 when they
// are apart or either one spans the whole girder. Runs of 0 to 8000 and 6000 to 14000 give 1, and
// 2 when i and j are swapped. Containment is tested before partial overlap, and equal extents give
// 1.
int GirderRebarDrawing::GetRunOverlap(int i, int j) const
{
    const GirderBarRunArray& runs = generator_.runs;
    const double length = girder_.spans.GetTotalLength();
    const auto whole = [&](const GirderBarRun& run) { return run.start == 0 && run.end == length; };
    const GirderBarRun& a = runs[i];
    const GirderBarRun& b = runs[j];
    if (whole(a) || whole(b))
        return 0;
    if (b.start >= a.start && a.end >= b.end)
        return 1;
    if (b.start <= a.start && a.end <= b.end)
        return 2;
    if (a.start <= b.start && b.start <= a.end)
        return 1;
    if (b.start <= a.start && a.start <= b.end)
        return 2;
    return 0;
}

void GirderRebarDrawing::DrawRun(const UcPoint& at, GirderBarRun& run, int overlap, int color)
{
    if (!run.multiBar)
        return;
    QoMultiRebar& bar = *run.multiBar;
    if (bar.IsEmpty()) {
        // A lap as long as the order length leaves nothing to order; say so rather than lose the bars.
        const int group = generator_.GetGroup();
        // Side bars are tested first, then the top rows. Top rows count upwards from group 0,
        // while bottom rows count backwards: kBottomRow1 is row 1 and the group before it is row
        // 2.
        const QString row = group >= kSideBarRow ? QStringLiteral("측면근")
                            : group <= kTopRow3  ? QStringLiteral("상부%1단근").arg(group + 1)
                                                : QStringLiteral("하부%1단근").arg(kBottomRow1 - group + 1);
        problems.append(
            QStringLiteral("%1: 이음길이 %2가 주문길이 %3 이상이어서 %4개의 철근을 그리지 못했습니다.")
                .arg(row)
                .arg(bar.lap)
                .arg(bar.orderLength)
                .arg(run.bars.GetCount()));
        return;
    }
    const double length = girder_.spans.GetTotalLength();
    const bool startsGirder = run.start == 0;
    const bool endsGirder = run.end == length;
    // A single empty level stands for one pass over the whole bar, with one tag. With the split
    // option on, it is replaced by the distinct start levels, and each gets its own pass and tag.
    std::vector<std::optional<double>> levels{std::nullopt};
    if (!generator_.IsSideGroup() && GetGirderOption(GirderOption::GirderSplitTagsAtSteps) != 0) {
        UcArrayTemplate<double> starts;
        bar.CollectStartLevels(starts);
        levels.clear();
        for (double level : starts) {
            // A level is compared with those already kept, not with its neighbour. Levels 0, 5 and
            // 12 leave 0 and 12, since 5 merges into 0 and 12 is more than 10 away from it.
            if (std::ranges::none_of(levels,
                                     [&](const auto& l) { return std::abs(*l - level) <= kSameLevel; }))
                levels.emplace_back(level);
        }
    }
    for (const std::optional<double>& level : levels) {
        PointList anchors;
        for (int j = 0; j < run.bars.GetCount(); ++j) {
            const LineSegment segment =
                MakeRunPiece(bar, at.y + planSpread * run.bars[j], level, overlap, color);
            // Equal ends mean that MakeRunPiece found no flat stretch to hang a leader on. The
            // bars drawn so far stay, but this level gets no tag.
            if (IsSamePoint(segment.start, segment.end)) {
                return;
            }
            UcPoint anchor;
            if (!anchors.IsEmpty()) {
                // Later bars take their anchor straight from the one before, so that the tag's
                // leader can run through them in one column.
                anchor = ProjectPointOnLine(anchors.GetLast(), segment.start, segment.end);
            } else {
                const UcPoint& left = segment.start.x <= segment.end.x ? segment.start : segment.end;
                const UcPoint& right = segment.start.x <= segment.end.x ? segment.end : segment.start;
                // On a segment from 0 to 9000 the first anchor falls at 3000 for a run at the
                // girder's start, at 6000 for one at its end and at 4500 between. A run over the
                // full length counts as a start.
                const double share = startsGirder ? 1.0 / 3 : endsGirder ? 2.0 / 3 : 0.5;
                anchor = left + (right - left) * share;
            }
            anchor = AvoidTagColumns(anchor, segment);
            // AvoidTagColumns may have moved this anchor sideways, so the earlier ones follow to
            // its x and the column stays straight.
            for (UcPoint& p : anchors)
                p.x = anchor.x;
            anchors.Add(anchor);
        }
        DrawRunTag(at, run, level, anchors);
    }
}

// Draws one bar of the run at height y, limited to the pieces of the given level if there is one,
// and answers the flat segment where its tag can be anchored.
LineSegment GirderRebarDrawing::MakeRunPiece(QoMultiRebar& bar, double y, std::optional<double> level,
                                             int overlap, int color)
{
    maker.SetLayer(EntClass::Rebar);
    const double g = rowGap;
    const UcArrayTemplate<double> memberEnds = generator_.GetMemberEnds();
    BodyLayout layout;
    layout.startStation = bar.startPoint.x - origin.x;
    layout.runStart = {bar.startPoint.x, y, 0};
    layout.runEnd = {bar.endPoint.x, y, 0};
    layout.onOwnLine = true;
    layout.sideOffset = g;
    layout.legLength = kPlanLegFactor * g;
    layout.memberEnds = memberEnds;
    layout.joints = girder_.spliceMethod != 0 ? BodyJoints::Couplers : BodyJoints::Laps;
    // In plan the bars lie at their places across the girder, whatever their levels.
    std::vector<std::pair<double, double>> levels;
    // The levels are set to 0 just while the bodies are built, or they would shift the plan bars
    // in height. They must be back before the loop below, which picks and compares pieces by
    // startLevel.
    for (UcShopRebar& piece : bar) {
        levels.emplace_back(piece.startLevel, piece.endLevel);
        piece.startLevel = piece.endLevel = 0;
    }
    UcPolySet bodies;
    bar.BuildBodies(layout, bodies);
    for (int i = 0; i < bar.GetCount(); ++i) {
        bar.GetPiece(i)->startLevel = levels[static_cast<std::size_t>(i)].first;
        bar.GetPiece(i)->endLevel = levels[static_cast<std::size_t>(i)].second;
    }

    LineSegment segment{};
    bool found = false;
    PointList previous;
    int previousShape = 0;
    std::optional<double> previousLevel;
    for (int i = 0; i < bar.GetCount() && i < bodies.GetCount(); ++i) {
        UcShopRebar& piece = *bar.GetPiece(i);
        // A skipped piece leaves the previous points untouched, so overlaps are judged between
        // pieces that are drawn in this pass.
        if (level && std::abs(piece.startLevel - *level) > kSameLevel)
            continue;
        piece.SetMemberName(QStringLiteral("-"));
        PointList points = bodies[i];
        const bool otherLevel = previousLevel && std::abs(*previousLevel - piece.startLevel) > kSameLevel;
        const bool overlaps = !previous.IsEmpty() && HaveCollinearOverlap(previous, points);
        int shifted = overlap;
        if (previousShape == kShapeHookedSplice && overlaps)
            ++shifted;
        if (shifted != 0 || (otherLevel && overlaps)) {
            // A piece lying on its predecessor is moved half a row gap down, or up if its level
            // differs. Comparison is with the predecessor as drawn, so a third piece built at the
            // first one's height is clear of the lowered second and stays.
            const double dy = otherLevel && overlaps ? g / 2 : -g / 2;
            for (UcPoint& p : points)
                p.y += dy;
            if (otherLevel && overlaps && HaveCollinearOverlap(previous, points)) {
                // Reached when the upward move lands on a predecessor that was itself raised. With
                // g = 40 the piece goes up 20 and then down 30, ending 10 below its built height.
                for (UcPoint& p : points)
                    p.y -= 0.75 * g;
            }
        }
        maker.current.color = color;
        AddClippedPolyline(points);
        // The polyline is already drawn here. Dropping the four leading points of a short starting
        // hook affects just the anchor search below and the overlap test of the next piece. At
        // least six points are required, so two or more remain.
        if (i == 0 && points.GetCount() > 5 && GetDistance(points[0], points[1]) < kShortHook &&
            piece.hookCode >= 10 && piece.flag == 0) {
            for (int k = 0; k < kTrimmedHookPoints; ++k)
                points.RemoveAt(0);
        }
        const auto flatRun = [&](int a) {
            return std::abs(points[a].x - points[a + 1].x) > kSegmentRun &&
                   std::abs(points[a].y - points[a + 1].y) < kFlat;
        };
        // The first piece with a flat stretch wins, looking at its second segment and then its
        // third. Four points are needed because flatRun(2) reads points[3].
        if (!found && points.GetCount() > 3) {
            if (flatRun(1)) {
                segment = {points[1], points[2]};
                found = true;
            } else if (flatRun(2)) {
                segment = {points[2], points[3]};
                found = true;
            }
        }
        previous = points;
        previousShape = piece.shapeCode;
        previousLevel = piece.startLevel;
    }
    // Without a flat stretch this is still the zero segment, whose equal ends the caller tests
    // for.
    return segment;
}

// Moves an anchor along its bar until it is at least one text height in x from the placed tags. It
// tries the left first. With t = 100, a tag at 1000 and an anchor at 1040, it goes to 900; if the
// bar starts at 950 that is off the segment, so it goes to 1100.
UcPoint GirderRebarDrawing::AvoidTagColumns(const UcPoint& anchor, const LineSegment& segment) const
{
    const double t = maker.GetTextHeight();
    UcPoint moved = anchor;
    double side = -1;
    for (int pass = 0; pass < kTagColumnPasses; ++pass) {
        bool restarted = false;
        for (const PlacedTag& tag : placedTags_) {
            if (std::abs(moved.x - tag.textPoint.x) >= t)
                continue;
            moved = ProjectPointOnLine({tag.textPoint.x + side * t, moved.y, 0}, segment.start, segment.end);
            if (!IsPointOnSegment(moved, segment.start, segment.end, kOnSegment)) {
                side = -side;
                moved =
                    ProjectPointOnLine({tag.textPoint.x + side * t, moved.y, 0}, segment.start, segment.end);
                // After a change of side the new place may be too near a tag already passed, so
                // the check starts again from the first one. The limit on passes ends the search
                // where there is no room on either side.
                restarted = true;
                break;
            }
        }
        if (!restarted)
            break;
    }
    return moved;
}

void GirderRebarDrawing::DrawRunTag(const UcPoint& at, GirderBarRun& run, std::optional<double> level,
                                    PointList anchors)
{
    if (anchors.IsEmpty())
        return;
    const RbGirderSpanList& spans = girder_.spans;
    int carrier = -1;
    double lowerY = at.y;
    for (int i = 0; i < spans.GetCount() && carrier < 0; ++i) {
        const double from = at.x + spans.GetSpanStart(i, true);
        const double to = at.x + spans.GetSpanEnd(i, true);
        const double x = anchors[0].x;
        const bool inside = x >= from - kOnSegment && x <= to + kOnSegment;
        // An anchor before the first span or beyond the last is given to that end span. One that
        // falls between two spans finds no carrier; it keeps at.y as the lower edge and falls back
        // to span 0 below.
        if (inside || (i == 0 && x < from) || (i == spans.GetCount() - 1 && x > to))
            carrier = i;
        if (carrier >= 0)
            lowerY = at.y - spans[i].GetFaceOffsets().right * planSpread;
    }
    if (carrier < 0)
        carrier = 0;
    const UcPoint foot{anchors[0].x, lowerY, 0};
    maker.SetLayer(EntClass::DimensionLine, 0, 1);
    const double t = maker.GetTextHeight();
    UcPoint textPoint{foot.x, foot.y - 2 * t, 0};
    // Farthest from the text first. The list is this method's own copy, so the caller's order does
    // not change.
    std::ranges::sort(anchors, std::greater{}, [&](const UcPoint& p) { return GetDistance(p, textPoint); });

    UcMRebarTag tag(maker);
    if (girder_.HasPolylineSpan() && girder_.keepArcs != 0)
        AddArcSpans(tag.bars, spans);
    const double start = generator_.GetRunStart(run);
    tag.bars.BuildFromShopList(start, SinglePieces(*run.multiBar), level);
    int count = anchors.GetCount();
    if (generator_.IsSideGroup()) {
        const int sideBars = spans.IsValidIndex(carrier) ? spans[carrier].GetSideBarCount() : 0;
        // The span's side bar count replaces the number of anchors here: with 6 side bars, a
        // single anchor is tagged with 3 and several anchors with 6.
        count = anchors.GetCount() == 1 ? sideBars / 2 : sideBars;
    }
    ShowTagBarMemberNames(tag.bars.bars, showMemberNames);
    tag.bars.SetGroupCount(count);
    // An identical count of 0 or less would wipe out the quantity, so the multiplier is at least
    // 1.
    tag.bars.SetGroupMultiplier(std::max(identicalCount, 1));

    const double width = tag.GetTextWidth();
    // The room the tag is expected to take, measured from its text point. With t = 100 and a text
    // width of 800 it reaches 1275 to the right, 50 up and 280 down.
    PlacedTag box{{textPoint.x, textPoint.y - 2.8 * t, 0},
                  {textPoint.x + 0.75 * t + width + 4 * t, textPoint.y + 0.5 * t, 0},
                  textPoint};
    // Has to come before Build, which takes its text point from the lowered box.
    LowerTagBelowOverlap(box, t);
    const UcPoint second{box.textPoint.x + 0.75 * t, box.textPoint.y, 0};
    if (!tag.Build(anchors, box.textPoint, second, kTagStyle, kAutoMark))
        return;
    ResolveTagOverlap(tag, anchors, box, t);
    // Recorded after the last move, so that later tags keep clear of where this one really ends
    // up.
    placedTags_.push_back(box);
    maker.Append(tag.maker);
}

// Goes through the placed tags from the newest back and drops the box below the first one it hits.
// With t = 100 and that tag's lower edge at -280, the text goes to -405 and the box's top to -355,
// a gap of 75 against the margin of 50. Other tags are not checked again here.
void GirderRebarDrawing::LowerTagBelowOverlap(PlacedTag& box, double t) const
{
    for (auto it = placedTags_.rbegin(); it != placedTags_.rend(); ++it) {
        if (!BoxesOverlap(*it, box.lower, box.upper, t / 2))
            continue;
        const double shift = it->lower.y - 1.25 * t - box.textPoint.y;
        box.textPoint.y += shift;
        box.lower.y += shift;
        box.upper.y += shift;
        return;
    }
}

// Settles overlaps that remain once the tag is built. It works on its own copy of the anchors, but
// updates the tag and the box in place.
void GirderRebarDrawing::ResolveTagOverlap(UcMRebarTag& tag, PointList anchors, PlacedTag& box, double t) const
{
    for (const PlacedTag& placed : placedTags_) {
        if (!BoxesOverlap(placed, box.lower, box.upper, t / 2))
            continue;
        // Texts in nearly the same column: the finished tag, leaders included, moves left by one
        // text height. Anchors and box move along, since the remaining tags are tested against
        // them and a later rebuild starts from them.
        if (std::abs(placed.textPoint.x - box.textPoint.x) < t) {
            tag.maker.Move({-t, 0, 0});
            for (UcPoint& p : anchors)
                p.x -= t;
            box.lower.x -= t;
            box.upper.x -= t;
            box.textPoint.x -= t;
            continue;
        }
        // The leaders stay on their bars: the tag is made again with its text lower down.
        const double shift = box.lower.y - 1.25 * t - box.textPoint.y;
        const UcPoint text{box.textPoint.x, box.textPoint.y + shift, 0};
        // Clear empties the tag before the rebuild. If Build then fails, the earlier drawing is
        // put back and the box stays as it was, so the two still agree.
        QoEntMake kept = tag.maker;
        tag.maker.Clear();
        if (!tag.Build(anchors, text, {text.x + 0.75 * t, text.y, 0}, kTagStyle, kAutoMark)) {
            tag.maker = std::move(kept);
            return;
        }
        box.lower.y += shift;
        box.upper.y += shift;
        box.textPoint = text;
        return;
    }
}

} // namespace kestrane
