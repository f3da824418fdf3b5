/*
 * Turns picked drawing entities into columns: texts become name marks, lines in the recognition
 * colour are traced into closed outlines, and each outline that passes the tests can become a
 * column. With a nameless template each mark looks for its nearest free outline; with a named one,
 * the outlines are tried in turn under that name. Both ways work on one Scan, in which taking an
 * outline removes its lines and so rules out every other outline that uses one of them. Tracing
 * must therefore be finished before the first outline is taken. Accepted columns go into the
 * caller's list by name, and a report of the leftovers is published at the end.
 */
#include "members/column/column_scanner.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/bound_poly.h"
#include "geometry/boundary_tracer.h"
#include "geometry/box_index.h"
#include "geometry/plane.h"
#include "geometry/tolerances.h"
#include "geometry/traced_loop.h"
#include "members/column/outline_shape.h"
#include "model/building_object.h"
#include "model/project_object.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// A mark is a text box: more points than a bare insertion point.
constexpr int kMinMarkPoints = 3;
constexpr double kOverlapTolerance = tolerance::kJoin;
/// More corners than a box: a round column drawn as a polygon.
constexpr int kBoxCorners = 4;
constexpr char16_t kNothingRecognisedNotice[] =
    u"선택한 객체에서 기둥을 찾지 못했습니다. 자동스캔의 부재인식 색상과 부재명 문자가 도면의 기둥과 같은지, "
    u"기둥이 선이나 폴리선으로 닫혀 있고 부재명이 한 줄 문자(TEXT)인지 확인하십시오.";

// Height is ignored, so a text and a line drawn at different levels still compare by their place
// in plan.
double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

double RoundToHundredths(double value)
{
    return std::round(value * 100) / 100;
}

// Shifts a copy in plan and leaves z alone; it is used to go between member and drawing
// coordinates in either direction.
PointList Moved(PointSpan points, const UcPoint& by)
{
    PointList moved(points);
    for (UcPoint& p : moved) {
        p.x += by.x;
        p.y += by.y;
    }
    return moved;
}

// True when at least one of the points lies in the box grown by the range on each side. With a box
// from 0 to 400 and a range of 100, a point at x = 480 passes in x and one at 520 does not. Only
// the points are tested, not the edges between them.
bool IsNearPoints(const Extents& box, PointSpan points, double range)
{
    return std::ranges::any_of(points, [&](const UcPoint& p) {
        return p.x >= box.min.x - range && p.x <= box.max.x + range && p.y >= box.min.y - range &&
               p.y <= box.max.y + range;
    });
}

} // namespace

/// A closed boundary traced through the lines, with the lines that it uses.
struct ColumnScanner::Outline {
    PointList polygon;
    // Indices into Scan::lines. They tie outlines together: two that share an index cannot both
    // become columns.
    std::vector<int> lines;
    // A point inside the polygon, used as the outline's centre when distances to marks are
    // compared.
    UcPoint inner;
    Extents box;
    /// Of the shape and size tests, which need no scan state.
    bool shapeOk = false;
};

/// What one recognition works on.
struct ColumnScanner::Scan {
    // Outlines and outlinesOfLine refer to these lines by index, so removing a line must not
    // renumber the others.
    OutlineEntityList lines;
    std::vector<Outline> outlines;
    /// For each line, the outlines through it.
    std::vector<std::vector<int>> outlinesOfLine;
    /// The columns made so far, by their boxes.
    std::vector<const QoColumn*> made;
    // The number of a box here is the position of its column in made.
    DynamicBoxIndex madeIndex;
    /// The marks in the order in which they are taken, by their boxes, and the one at hand.
    std::span<const UcEnt> marks;
    BoxIndex markIndex;
    // Marks up to and including this one have had their turn; IsNearerToLaterMark considers only
    // those after it.
    std::size_t currentMark = 0;
    /// The existing members, by their boxes in drawing coordinates.
    const MemberList* existing = nullptr;
    // Holds the outlines shifted by offset, while the members themselves stay in their own
    // coordinates. Refuse has to allow for the difference.
    DynamicBoxIndex existingIndex;
    /// What the user is told when the scan ends.
    MemberScanReport report{.kind = MemberKind::Column};

    // One removed line is enough to make an outline unusable. Where two outlines share a line,
    // taking the first rules out the second.
    bool IsLive(const Outline& outline) const
    {
        return std::ranges::none_of(outline.lines, [&](int line) { return lines.IsRemoved(line); });
    }

    void RemoveLines(const Outline& outline)
    {
        for (auto line = outline.lines.rbegin(); line != outline.lines.rend(); ++line)
            lines.Remove(*line);
    }
};

// The list must already be in the same name order, or the binary search finds a wrong place. A
// column goes after those of equal name, so equals keep the order in which they were found. Names
// compare as plain text, which puts "C10" before "C2".
void InsertColumnByName(QoColumnList& list, std::unique_ptr<QoColumn> column)
{
    const QString name = column->GetName();
    const auto place = std::ranges::upper_bound(
        list, name, [](const QString& a, const QString& b) { return a < b; },
        [](const std::unique_ptr<QoColumn>& c) { return c->GetName(); });
    list.insert(place, std::move(column));
}

// Takes the scan options of the current building, or the column defaults when no building is open.
ColumnScanner::ColumnScanner()
{
    const BuildingObject* building = GetCurrentBuilding();
    options = building ? building->settings.columnScan : MemberScanOptions::ForColumns();
}

// The result is the number of columns in the list afterwards, including those it held before the
// call. For that reason the notice depends on whether the list grew, not on the result.
int ColumnScanner::ScanSelection(UcCadLink& link, const QoColumn& templateColumn, QoColumnList& out,
                                 const MemberList& existing)
{
    const bool marks = templateColumn.GetName().isEmpty();
    // Texts can be picked only when the names are to come from the drawing, that is, when the
    // template has no name.
    EntKinds kinds{EntKind::Line, EntKind::LwPolyline, EntKind::Polyline};
    if (marks)
        kinds.push_back(EntKind::Text);
    UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectObjects), kinds);
    // A selection that holds nothing of those kinds is told as one without columns; giving up is not.
    if (!picked && link.WasCancelled())
        return 0;
    const std::size_t before = out.size();
    const int found = ScanEntities(std::move(picked.ents), templateColumn, out, existing);
    if (out.size() == before)
        MessageBox(link, QString::fromUtf16(kNothingRecognisedNotice));
    return found;
}

// Consumes the selection, sorts it into marks and lines, then scans in the mode set by the
// template's name. The result is the size of out, not the number of columns added.
int ColumnScanner::ScanEntities(UcEntList selected, const QoColumn& templateColumn, QoColumnList& out,
                                const MemberList& existing)
{
    const bool markMode = templateColumn.GetName().isEmpty();
    Scan scan;
    scan.existing = &existing;
    // Members are moved into drawing coordinates to match the traced outlines: with an offset of
    // 1000 in x, a corner at 200 is indexed at 1200.
    for (int i = 0; i < static_cast<int>(existing.size()); ++i)
        scan.existingIndex.Set(i, GetExtents(Moved(existing[i]->GetOutlinePoints(), offset)));

    std::vector<UcEnt> marks;
    // Going from the end keeps the indices still to come valid while entities are removed. It also
    // means that marks are taken in the reverse order of the selection.
    for (int i = selected.GetCount() - 1; i >= 0; --i) {
        UcEnt& ent = selected[i];
        if (IsTextKind(ent.kind)) {
            if (markMode && static_cast<int>(ent.points.size()) >= kMinMarkPoints &&
                options.MatchName(ent.text)) {
                ent.text = ent.text.trimmed();
                marks.push_back(std::move(ent));
            }
        } else if (ent.color == options.markColor) {
            scan.lines.AddOutlineEntity(ent);
        }
        // Freed while it is still in the cache: most of a plan's records are read once and never again.
        selected.RemoveAt(i);
    }
    scan.outlines = TraceOutlines(scan.lines);
    // The reverse of Outline::lines: from a line near a mark, FindOutlineNearMark gets straight to
    // the outlines that pass through it.
    scan.outlinesOfLine.resize(static_cast<std::size_t>(scan.lines.GetCount()));
    for (int i = 0; i < static_cast<int>(scan.outlines.size()); ++i) {
        for (const int line : scan.outlines[i].lines)
            scan.outlinesOfLine[static_cast<std::size_t>(line)].push_back(i);
    }

    scan.report.marks = static_cast<int>(marks.size());
    scan.report.outlines = static_cast<int>(scan.outlines.size());
    const QoColumn working = templateColumn;
    if (markMode)
        ScanMarks(marks, working, scan, out);
    else
        ScanNamed(working, scan, out);
    // Counted after the scan, when the taken outlines have lost their lines. Outlines that failed
    // the shape or size test were never taken and can be among those counted here.
    scan.report.unusedOutlines = static_cast<int>(
        std::ranges::count_if(scan.outlines, [&](const Outline& outline) { return scan.IsLive(outline); }));
    PublishMemberScanReport(std::move(scan.report));
    return static_cast<int>(out.size());
}

// One edge outside the limits refuses the whole outline. Only neighbours in the list are measured,
// so the edge back to the start counts only if the first point is repeated at the end.
bool ColumnScanner::CheckEdgeLengths(PointSpan points) const
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double length = PlaneDistance(points[i - 1], points[i]);
        if (length < options.minSize || length > options.maxSize)
            return false;
    }
    return true;
}

// The diameter is twice the distance from the centre to the first point, so 250 gives 500. This
// relies on the points lying equally far from the centre.
bool ColumnScanner::CheckRoundSize(const UcPoint& centre, PointSpan points) const
{
    if (points.empty())
        return false;
    const double diameter = 2 * PlaneDistance(centre, points.front());
    return diameter >= options.minSize && diameter <= options.maxSize;
}

// Traces from each line not yet part of a closed boundary and keeps the loops that close. The
// tracer reads the points through spans into the line list, which must not change meanwhile.
std::vector<ColumnScanner::Outline> ColumnScanner::TraceOutlines(const OutlineEntityList& lines) const
{
    const double tolerance = RoundToHundredths(options.pointTolerance / 10.0);
    std::vector<PointSpan> paths;
    paths.reserve(static_cast<std::size_t>(lines.GetCount()));
    for (int i = 0; i < lines.GetCount(); ++i)
        paths.emplace_back(lines[i].points);
    UcBoundaryTracer tracer(tolerance, paths);
    std::vector<bool> covered(paths.size(), false);
    std::vector<Outline> outlines;
    // Each boundary is traced once, from the first of its lines.
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        if (covered[static_cast<std::size_t>(i)])
            continue;
        UcBoundaryTracer::UsedPaths used;
        PointList traced = tracer.Trace(i, used);
        // An open trace marks no line as covered, so its lines can still start or join another
        // boundary.
        if (!IsClosedPolyline(traced, tolerance))
            continue;
        PointList loop = CloseTracedLoop(traced, tolerance);
        Outline outline;
        outline.lines.assign(used.begin(), used.end());
        for (const int line : outline.lines)
            covered[static_cast<std::size_t>(line)] = true;
        outline.inner = XBoundPoly(loop).GetInnerPoint(false);
        outline.box = GetExtents(loop);
        // No corners means no usable shape. Up to four are checked by their edges, more by the
        // diameter, because the sides of a polygon drawn for a circle are short: with 12 corners
        // and a diameter of 400 they are only about 104 long, which a minimum size meant for
        // columns could refuse.
        const int corners = IsRegularOutline(outline.inner, loop, &options);
        outline.shapeOk = corners != 0 && (corners > kBoxCorners ? CheckRoundSize(outline.inner, loop)
                                                                   : CheckEdgeLengths(loop));
        // The loop is moved away last, since the inner point, the box and the tests all read it.
        outline.polygon = std::move(loop);
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

// Gives the reason why an outline cannot be used, or nothing when it is free. The stored shape
// result and the line check come before the searches for overlaps.
std::optional<ScanRefusal> ColumnScanner::Refuse(const Outline& outline, const Scan& scan) const
{
    if (!outline.shapeOk)
        return ScanRefusal::ShapeOrSize;
    if (!scan.IsLive(outline))
        return ScanRefusal::TakenByAnother;
    // The index only narrows the search by boxes; the polygons decide, so a column whose box alone
    // touches the outline does not block it.
    for (const int i : scan.madeIndex.FindOverlapping(outline.box, kOverlapTolerance)) {
        if (scan.made[static_cast<std::size_t>(i)]->OverlapsPolygon(outline.polygon, kOverlapTolerance))
            return ScanRefusal::TakenByAnother;
    }
    // Existing members are tested in their own coordinates, so the polygon is moved back by the
    // offset. The box below is not, because existingIndex is kept in drawing coordinates.
    const PointList moved = Moved(outline.polygon, {-offset.x, -offset.y, 0});
    for (const int i : scan.existingIndex.FindOverlapping(outline.box, kOverlapTolerance)) {
        if ((*scan.existing)[i]->OverlapsPolygon(moved, kOverlapTolerance))
            return ScanRefusal::OnExistingMember;
    }
    return std::nullopt;
}

namespace {

/// Of the reasons that the outlines near a mark were refused, the one that tells the user most: a member
/// already there before another mark, before a shape.
ScanRefusal MoreTelling(std::optional<ScanRefusal> known, ScanRefusal found)
{
    // The first reason in this order wins: with ShapeOrSize known and OnExistingMember found, the
    // result is OnExistingMember. A new reason has to be placed here to be ranked.
    constexpr ScanRefusal kOrder[] = {ScanRefusal::OnExistingMember, ScanRefusal::TakenByAnother,
                                      ScanRefusal::ShapeOrSize, ScanRefusal::NothingNear};
    if (!known)
        return found;
    for (const ScanRefusal why : kOrder) {
        if (why == *known || why == found)
            return why;
    }
    return found;
}

} // namespace

/// An outline that a mark still to come could take and lies nearer to is left for that mark, so that a text
/// further off that holds the column letters, such as a grid bubble, does not take the column of another.
bool ColumnScanner::IsNearerToLaterMark(const Outline& outline, const UcPoint& centre, const Scan& scan) const
{
    const double distance = PlaneDistance(centre, outline.inner);
    // Another mark counts only if it comes later and is strictly nearer; at equal distance the
    // mark at hand keeps the outline. If this mark is 900 away and a later one 150, the outline is
    // left for the later one.
    for (const int i : scan.markIndex.FindOverlapping(outline.box, options.searchRange)) {
        const auto index = static_cast<std::size_t>(i);
        const UcEnt& other = scan.marks[index];
        if (index <= scan.currentMark || other.points.empty() ||
            PlaneDistance(GetOutlineCentre(other.points), outline.inner) >= distance)
            continue;
        // The later mark must also pass the range test by which FindOutlineNearMark collects its
        // candidates. Otherwise the outline would be kept for a mark that could not reach it.
        if (std::ranges::any_of(outline.lines, [&](int line) {
                return IsNearPoints(scan.lines[line].GetBox(), other.points, options.searchRange);
            }))
            return true;
    }
    return false;
}

// Gives the column the nearest free outline and removes its lines from the scan. Otherwise it
// reports the mark with the most telling reason and returns false.
bool ColumnScanner::FindOutlineNearMark(QoColumn& column, const UcEnt& mark, Scan& scan) const
{
    const UcPoint centre = GetOutlineCentre(mark.points);
    Extents markBox = GetExtents(mark.points);
    std::vector<int> candidates;
    for (const int line : scan.lines.FindNear(markBox, options.searchRange)) {
        if (IsNearPoints(scan.lines[line].GetBox(), mark.points, options.searchRange))
            candidates.insert(candidates.end(), scan.outlinesOfLine[static_cast<std::size_t>(line)].begin(),
                              scan.outlinesOfLine[static_cast<std::size_t>(line)].end());
    }
    // An outline with several lines near the mark is collected once for each of them. Sorting
    // brings the repeats together, which unique needs in order to drop them.
    std::ranges::sort(candidates);
    const auto [first, last] = std::ranges::unique(candidates);
    candidates.erase(first, last);

    const Outline* chosen = nullptr;
    std::optional<ScanRefusal> refused;
    for (const int index : candidates) {
        const Outline& outline = scan.outlines[static_cast<std::size_t>(index)];
        if (const std::optional<ScanRefusal> why = Refuse(outline, scan)) {
            refused = MoreTelling(refused, *why);
            continue;
        }
        if (IsNearerToLaterMark(outline, centre, scan)) {
            refused = MoreTelling(refused, ScanRefusal::TakenByAnother);
            continue;
        }
        // The column already holds the best outline so far, so its centre gives the distance to
        // beat. At equal distance the earlier outline stays.
        if (chosen && PlaneDistance(centre, outline.inner) >= PlaneDistance(centre, column.center))
            continue;
        if (column.SetOutline(outline.polygon, outline.inner))
            chosen = &outline;
        else
            refused = MoreTelling(refused, ScanRefusal::ShapeOrSize);
    }
    if (!chosen) {
        ReportUnused(mark, refused.value_or(ScanRefusal::NothingNear), scan);
        return false;
    }
    // Done only once the nearest is settled, so that candidates passed over on the way stay free
    // for other marks.
    scan.RemoveLines(*chosen);
    return true;
}

// Takes the first free outline in tracing order that the column accepts. Each call starts from the
// beginning; outlines already taken are refused because their lines are gone.
bool ColumnScanner::FindOutlineAround(QoColumn& column, Scan& scan) const
{
    for (const Outline& outline : scan.outlines) {
        if (!Refuse(outline, scan) && column.SetOutlineAuto(outline.polygon)) {
            scan.RemoveLines(outline);
            return true;
        }
    }
    return false;
}

void ColumnScanner::ScanMarks(std::span<const UcEnt> marks, const QoColumn& working, Scan& scan,
                              QoColumnList& out) const
{
    std::vector<Extents> boxes;
    // A mark without points still gets an empty box, so that box numbers and mark numbers stay the
    // same.
    for (const UcEnt& mark : marks)
        boxes.push_back(mark.points.empty() ? Extents{} : GetExtents(mark.points));
    scan.marks = marks;
    scan.markIndex = BoxIndex(boxes);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const UcEnt& mark = marks[i];
        // Set before the search, since IsNearerToLaterMark uses it to tell later marks from
        // finished ones.
        scan.currentMark = i;
        if (mark.points.empty())
            continue;
        QoColumn column = working;
        column.SetName(mark.text);
        // Clears any outline that came with the template, so the column has only what the search
        // gives it.
        column.outline.RemoveAll();
        if (!FindOutlineNearMark(column, mark, scan))
            continue;
        auto made = std::make_unique<QoColumn>(column);
        // A drawn circle is a polygon until it is fitted, and would fail the check of a round type.
        made->FitToType();
        // A column refused here has already used up its outline: the lines stay removed, and no
        // later mark can take them. It gets no new id.
        if (!made->CheckMemberDB(MemberCheckMode::Plain).passed) {
            ReportUnused(mark, ScanRefusal::MemberCheck, scan);
            continue;
        }
        made->NewId();
        made->RecognizeFooting();
        Keep(std::move(made), scan, out);
    }
}

void ColumnScanner::ScanNamed(const QoColumn& working, Scan& scan, QoColumnList& out) const
{
    const auto mode = static_cast<MemberCheckMode>(sizeCheck);
    // Ends when no free outline is left. Each pass takes the lines of one outline even if the
    // column then fails its check, so the same outline does not come round again.
    for (;;) {
        QoColumn column = working;
        column.SetName(working.GetName());
        column.outline.RemoveAll();
        if (!FindOutlineAround(column, scan))
            return;
        auto made = std::make_unique<QoColumn>(column);
        made->FitToType();
        if (!made->CheckMemberDB(mode).passed)
            continue;
        made->NewId();
        made->FitToType();
        made->RecognizeFooting();
        Keep(std::move(made), scan, out);
    }
}

// The position is the centre of the text in drawing coordinates, and the handle leads back to the
// entity.
void ColumnScanner::ReportUnused(const UcEnt& mark, ScanRefusal why, Scan& scan)
{
    scan.report.unusedMarks.push_back(
        {.text = mark.text, .at = GetOutlineCentre(mark.points), .handle = mark.handle, .why = why});
}

// The plain pointer and the box are recorded before ownership passes to the list, because column
// is empty after the move. The pointers in made rely on the list keeping its columns until the
// scan is over.
void ColumnScanner::Keep(std::unique_ptr<QoColumn> column, Scan& scan, QoColumnList& out)
{
    ++scan.report.made;
    const int index = static_cast<int>(scan.made.size());
    scan.made.push_back(column.get());
    scan.madeIndex.Set(index, column->GetExtents());
    InsertColumnByName(out, std::move(column));
}

} // namespace kestrane
