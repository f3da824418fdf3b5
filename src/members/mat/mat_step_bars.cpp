// The bars along a step line of a mat: step bars whose number follows the step's height, or a step girder's
// longitudinal bars with the tags of its transverse bars.
#include "members/mat/mat_bar_sets.h"

#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/crossings.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "members/mat/mat_step.h"
#include "members/mat/rb_fslab.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"
#include "tags/rebar_tag.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Used only to match a step line with its chain; the clipping against the pour area works to the
// finer tolerance below.
constexpr double kChainTolerance = 10;
constexpr double kPointTolerance = 1;
// Stands in for the slab thickness in the bar lengths when the step does not name two valid
// regions.
constexpr int kThicknessWithoutRegion = 300;
/// The girder's tags stand six text heights from the line, a second one four further.
constexpr double kFirstTagOffset = 6;
constexpr double kSecondTagOffset = 4;
/// The girder's four longitudinal bars.
constexpr int kGirderBarCount = 4;
constexpr int kTagHeadKind = 3;
constexpr int kTagHeadUBar = 1;
constexpr int kTagStyle = 4;
constexpr double kEnvironmentWidth = -1.0;
/// A line pointing between these reads from its other end.
constexpr double kTurnFrom = 91 * kDegree;
constexpr double kTurnTo = 269 * kDegree;
const QString kGirderName = u"단차보"_s;
const QString kGirderMark = u"-"_s;

// Drops every semicolon and never returns an empty text: one that is empty or held only semicolons
// becomes a single space.
QString CleanTagText(QString text)
{
    text.remove(u';');
    return text.isEmpty() ? u" "_s : text;
}

UcCurve ReadingLeftToRight(const UcCurve& line)
{
    return IsAngleReadReversed(GetAngle(line.start, line.end)) ? UcCurve(line.end, line.start) : line;
}

// Shifts to the left of the line's direction, so the order of the ends decides the side:
// (0,0)-(1000,0) by 300 gives (0,300)-(1000,300), while the same line reversed would go to y =
// -300.
UcCurve OffsetLine(const UcCurve& line, double distance)
{
    const double across = GetAngle(line.start, line.end) + kPi / 2;
    return UcCurve(GetPolarPoint(line.start, across, distance), GetPolarPoint(line.end, across, distance));
}

} // namespace

// Without both regions the levels are all 0 and the answer is false, so the step's region numbers
// must be set before this is asked.
bool MatBarSets::HasStepBars(const MatStep& step, bool topFace) const
{
    const StepLevels levels = step.GetLevels(mat_.regions);
    return step.HasWall() && (topFace ? levels.topDiff : levels.bottomDiff) > 0;
}

int MatBarSets::GetStepBarCount(const MatStep& step, bool topFace, int defaultSpacing) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return 0;
    return step.GetWallBarCount(topFace, defaultSpacing, step.GetLevels(mat_.regions), *settings);
}

// Works on the first segment of the step line only. It takes the regions from the matching chain,
// clips the segment to the pour area, fills the record and draws it, then adds the girder's tags.
// The region numbers are written into the caller's step, and the record keeps its new size, count
// and angle.
void MatBarSets::DrawStepBars(MatStep& step, RbShopInfo& record)
{
    if (step.points.GetCount() < 2)
        return;
    // A step line names no regions itself, and the level differences and thickness below depend on
    // them. The first matching chain wins; with no match the step keeps the numbers it came with.
    for (const MatStep& chain : mat_.stepChains) {
        if (chain.HasSegment(step.points[0], step.points[1], kChainTolerance)) {
            step.region1 = chain.region1;
            step.region2 = chain.region2;
            break;
        }
    }
    const XREGION* first = mat_.regions.IsValidIndex(step.region1) ? &mat_.regions[step.region1] : nullptr;
    const XREGION* second = mat_.regions.IsValidIndex(step.region2) ? &mat_.regions[step.region2] : nullptr;
    const int thickness = first && second ? std::max(first->thickness, second->thickness) : kThicknessWithoutRegion;
    const bool top = record.IsTopFace();
    if (!step.HasGirder() && !HasStepBars(step, top))
        return;
    // The cast is unchecked, so the record's region must be an `RbShopPoly` or null.
    const auto* area = static_cast<const RbShopPoly*>(record.region);
    if (!area)
        return;
    const PointList working = CutToPourArea(PointList(area->outline.points));
    if (working.GetCount() < 3)
        return;

    UcCurve line(step.points[0], step.points[1]);
    const bool startIn = TestPointInPolygon(line.start, working, kPointTolerance) != PointLocation::Outside;
    const bool endIn = TestPointInPolygon(line.end, working, kPointTolerance) != PointLocation::Outside;
    const PointList crossings = GetPolylineIntersections(line.start, line.end, working, kPointTolerance);
    // A line with both ends outside may still pass through the area, so it is dropped only when it
    // has no crossing either.
    if (!startIn && !endIn && crossings.IsEmpty())
        return;
    // Two or more crossings replace both ends, ordered so that the line keeps its direction. With
    // a single crossing only one end moves: the far end if the start lies inside, otherwise the
    // start.
    if (crossings.GetCount() >= 2) {
        const bool firstNearStart =
            GetDistance(crossings.GetFirst(), line.start) <= GetDistance(crossings.GetLast(), line.start);
        line = firstNearStart ? UcCurve(crossings.GetFirst(), crossings.GetLast())
                              : UcCurve(crossings.GetLast(), crossings.GetFirst());
    } else if (crossings.GetCount() == 1) {
        (startIn ? line.end : line.start) = crossings.GetFirst();
    }
    // Has to follow the clipping and precede the angle and the offsets, which all take their
    // direction from this line.
    line = ReadingLeftToRight(line);

    // The girder takes precedence over the wall. A wall size of 0 leaves the diameter that the
    // record already had.
    if (step.HasGirder())
        record.barSize.diameter = step.girder.spotBarSize;
    else if (step.wall.barSize > 0)
        record.barSize.diameter = step.wall.barSize;
    // The grade is cleared and assigned again because the diameter may just have changed; the bar
    // lengths are resolved only after that.
    record.barSize.grade = 0;
    AssignDefaultGrade(rebar_, record.barSize);
    const ShopInfoTarget target = GetTarget(record);
    ResolveBarLengths(target, record, thickness);
    record.barCount = step.HasGirder() ? kGirderBarCount : GetStepBarCount(step, top, record.spacing);
    record.barAngle = GetAngle(line.start, line.end);

    bool startDone = false;
    bool endDone = false;
    ends_.SettleEndsAtAreaEdges(record, line, startDone, endDone);
    ends_.SettleEndsAtPourArea(record, line, startDone, endDone);
    const double textHeight = GetDrawingTextHeight(target);
    const UcCurve path = OffsetLine(line, textHeight);
    record.barLines.SetFaces(path, path);
    // The record is put back after the drawing is built, so nothing the build changes in it
    // reaches the caller or the base point used for the tags.
    const RbShopInfo saved = record;
    BuildAreaDrawing(target, record, ShopLayMode::AlongPolyline);
    record = saved;

    if (!step.HasGirder())
        return;
    // With a text height of 100, a girder with a cap bar has its cap tie tag at 600 and its
    // stirrup tag at 600 + 400 = 1000 from the line; without one the stirrup tag moves in to 600.
    UcCurve tagLine(line.start + record.basePoint, line.end + record.basePoint);
    tagLine = OffsetLine(tagLine, kFirstTagOffset * textHeight);
    if (step.girder.capBar != 0) {
        DrawStepGirderTag(step.girder, step.girder.bars.CapTie(), tagLine.start, tagLine.end);
        tagLine = OffsetLine(tagLine, kSecondTagOffset * textHeight);
    }
    DrawStepGirderTag(step.girder, step.girder.bars.Stirrup(), tagLine.start, tagLine.end);
}

// Builds the tag in a maker of its own and appends it to the floor's at the end. Cap tie and
// stirrup share the girder's stirrup size and spacing; only shape and segments come from the item.
void MatBarSets::DrawStepGirderTag(const MatStepGirder& girder, const SectionBarItem& item, const UcPoint& tagStart,
                                   const UcPoint& tagEnd)
{
    UcSRebarTag tag(rebar_.maker);
    UcRebar& bar = tag.bar;
    bar.barSize = UcBarSize(0, girder.stirrupBarSize, 0);
    AssignDefaultGrade(rebar_, bar.barSize);
    // Offsetting keeps the length, so the count follows the length of the line that the tag was
    // shifted from.
    bar.count = GetBarCountBetween(GetDistance(tagStart, tagEnd), girder.stirrupSpacing, true, true);
    bar.SetMemberName(CleanTagText(kGirderName));
    bar.SetMark(CleanTagText(kGirderMark));
    bar.head.memberKind = rebar_.GetKind();
    bar.head.barKind = static_cast<BarKind>(kTagHeadKind);
    bar.head.multiplierCode = 0;
    bar.head.uBarMode = static_cast<UBarMode>(kTagHeadUBar);
    bar.head.headText.clear();
    bar.spacing = girder.stirrupSpacing;
    bar.SetShapeCode(item.shapeCode);
    bar.segments = item.segments;
    // Without settings, zero ends stay zero. The check for empty segments must come before the
    // first and last are read.
    if (const StdSettingsDB* settings = GetCurrentSettings(); settings && !bar.segments.IsEmpty()) {
        // An open end of the item takes the hook of the floor's bars.
        const int end = settings->GetMainBarHookLength(bar.barSize.diameter);
        if (bar.segments.GetFirst() == 0)
            bar.segments[0] = end;
        if (bar.segments.GetLast() == 0)
            bar.segments[bar.segments.GetCount() - 1] = end;
    }
    UcPoint a = tagStart;
    UcPoint b = tagEnd;
    const double angle = GetAngle(a, b);
    // Both bounds are exclusive: a line at 180 degrees is swapped to read at 0, while one at 90 or
    // 270 stays as it is.
    if (angle > kTurnFrom && angle < kTurnTo)
        std::swap(a, b);
    tag.maker.SetLayer(EntClass::TagLine);
    tag.BuildOnLine(a, b, 0, kTagStyle, kEnvironmentWidth);
    rebar_.maker.Append(tag.maker);
}

} // namespace kestrane
