/*
 * Reads walls from small tables drawn in boxes. The boxes come either from selected lines chained
 * into closed outlines or from corners that the user picks one box at a time. Both ways pass two
 * corners to the same reader, which has the drawing recognise the table between them and adds one
 * wall to the list. Whether the scan found something is judged at the end, by whether the list has
 * grown.
 */
#include "geometry/boundary_tracer.h"
#include "geometry/segments.h"
#include "schedule/scan/scan_table.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/scan/wall_bar_text.h"
#include "schedule/wall_list.h"

namespace kestrane {
namespace {

constexpr double kChainTolerance = 1.0;
constexpr double kSamePointTolerance = 0.1;
constexpr double kOnSegmentTolerance = 1.0;
constexpr int kBoxColumns = 3;
/// The thickness of a wall read from a box, which gives none.
constexpr int kBoxWallThickness = 200;
// Four corners and the first one again.
constexpr int kBoxPoints = 5;
const QString kVerticalLabel = u"V"_s;

bool HasArc(const UcCurve& curve)
{
    // A vertex z other than 0 is taken as an arc, not as a height.
    return std::ranges::any_of(curve.vertices, [](const UcPoint& p) { return p.z != 0; });
}

PointList PathOf(const UcCurve& curve)
{
    // A curve without vertices is a single line, given by its ends.
    return curve.vertices.IsEmpty() ? PointList{curve.start, curve.end} : curve.vertices;
}

/// Mends the usual flaws of a traced box: a repeated or a stray first point, an end that falls short.
void RepairOutline(PointList& points)
{
    const auto same = [](const UcPoint& a, const UcPoint& b) { return IsSamePoint(a, b, kSamePointTolerance); };
    if (points.GetCount() == 6) {
        // The trace ran on to its second point again. From (-5,0), (100,0), (100,50), (0,50),
        // (0,0), (100,0) the last point goes, and the step for five points then moves the first to
        // (0,0), which closes the box.
        if (same(points[1], points[5])) {
            points.RemoveAt(5);
        } else if (same(points[2], points[5])) {
            points.RemoveAt(0);
        } else if (IsPointOnSegment(points[5], points[1], points[2], kOnSegmentTolerance)) {
            // The end met the first side of the box part-way, so that side began too early. The
            // meeting point becomes the corner and the stray point before it goes, which leaves
            // the outline closed.
            points[1] = points[5];
            points.RemoveAt(0);
        }
    }
    if (points.GetCount() == kBoxPoints && !same(points[4], points[0])) {
        if (IsPointOnSegment(points[4], points[0], points[1], kOnSegmentTolerance))
            points[0] = points[4];
        // Tested again because the move above may have closed the box. If not, the last side may
        // fall short: in (0,0), (100,0), (100,50), (0,50), (0,4) the opposite sides both measure
        // 50, so the end is set to (0,0).
        if (!same(points[4], points[0]) &&
            std::abs(GetDistance(points[1], points[2]) - GetDistance(points[3], points[0])) < 1)
            points[4] = points[0];
    }
}

/// One wall from a box: a block of vertical bars labelled "V" and one of horizontal bars, each of floor and
/// bar columns.
bool ReadWallBox(MbScanTable& table, const UcPoint& a, const UcPoint& b, MbWallList& list)
{
    // Checked before the wall is added, so a refused box leaves the list as it was. The loop below
    // relies on both label cells being there.
    const UcGridCell* first = table.GetCell(0, 0);
    if (table.GetColumnCount() != kBoxColumns || !first || !table.GetCell(first->Range().RowCount(), 0))
        return false;
    MbWallType& type = list.AddCopy(MbWallType());
    // The corners are the only record of where the wall was read, since no cells are collected
    // here.
    type.SetBoxCorners(a, b);
    // If the first label spans rows 0 to 2, the second block starts at row 3.
    for (int labelRow : {0, first->Range().RowCount()}) {
        const UcGridCell* label = table.GetCell(labelRow, 0);
        QString labelText;
        table.GetCellText(labelRow, 0, labelText);
        const bool vertical = labelText == kVerticalLabel;
        for (int row = labelRow; row < labelRow + label->Range().RowCount(); ++row) {
            QString floorText, barText;
            table.GetCellText(row, 1, floorText);
            table.GetCellText(row, 2, barText);
            // The floor and bar columns may come in either order; an '@' gives the bar text away.
            if (floorText.contains(u'@'))
                std::swap(floorText, barText);
            UcArrayTemplate<int> codes;
            table.ParseFloorNameList(floorText, codes);
            for (const int floor : FloorSet{codes, 0}.Expand()) {
                MbWallRebar& entry = type.GetOrAddEntry(floor, kBoxWallThickness, MbWallType::kOrderedEntry +
                                                                                      MbWallType::kSkipAllFloors);
                ParseWallBarText(entry, barText, vertical);
            }
        }
    }
    return true;
}

class BoxScan {
public:
    BoxScan(WallBoxDrawing& drawing, const ScanContext& context, MbWallList& list)
        : drawing_(drawing), context_(context), list_(list)
    {
    }

    bool ReadBox(const UcPoint& a, const UcPoint& b, int colour)
    {
        const std::optional<UcGridTable> recognized = drawing_.RecogniseWindow(a, b, colour);
        if (!recognized)
            return false;
        MbScanTable table(*recognized, context_);
        return ReadWallBox(table, a, b, list_);
    }

    /// The closed rectangles among the selected lines.
    bool ReadSelectedBoxes(int colour)
    {
        const std::optional<UcCurveArray> selected = drawing_.SelectCurves(colour == 0 ? kDefaultColour : colour);
        if (!selected || selected->IsEmpty())
            return false;
        std::vector<PointList> paths;
        for (const UcCurve& curve : *selected) {
            const PointList path = PathOf(curve);
            // A closed path with an arc cannot be one of the rectangles, so it is kept out of the
            // tracing.
            if (IsClosedPolyline(path, kSamePointTolerance) && HasArc(curve))
                continue;
            paths.push_back(path);
        }
        drawing_.ShowWorking(true);
        UcBoundaryTracer tracer(kChainTolerance, paths);
        UcBoundaryTracer::UsedPaths used;
        for (int start = 0; start < tracer.GetPathCount(); ++start) {
            if (used.contains(start))
                continue;
            // Traced on a copy, so that an outline that is no box leaves its paths free for a
            // later start.
            UcBoundaryTracer::UsedPaths tried = used;
            PointList outline = tracer.Trace(start, tried);
            RepairOutline(outline);
            if (outline.GetCount() != kBoxPoints || !IsSamePoint(outline[0], outline[4], kSamePointTolerance))
                continue;
            // Marked as used before the reading, so a box without a readable table is not traced
            // again.
            used = std::move(tried);
            ReadBox(outline[0], outline[2], colour);
        }
        drawing_.ShowWorking(false);
        return true;
    }

    /// False when the user gave up; the marks then stay.
    bool ReadPickedBoxes(int colour)
    {
        for (;;) {
            const WallBoxDrawing::CornerPick pick = drawing_.PickCorners();
            if (pick.cancelled)
                return false;
            if (!pick.corners)
                break;
            // A box that gave no wall stays unmarked, and the picking goes on.
            if (ReadBox(pick.corners->start, pick.corners->end, colour))
                drawing_.MarkReadBox(pick.corners->start, pick.corners->end);
        }
        drawing_.EraseMarks();
        return true;
    }

private:
    /// Boxes drawn in the colour of texts when no colour is asked for.
    static constexpr int kDefaultColour = 7;

    WallBoxDrawing& drawing_;
    const ScanContext& context_;
    MbWallList& list_;
};

} // namespace

ScanReport ScanWallBoxes(WallBoxDrawing& drawing, int colour, const ScanContext& context, MbWallList& into)
{
    const int before = into.GetCount();
    BoxScan boxes(drawing, context, into);
    // A negative colour means picking, and the sign is dropped: -3 reads boxes with lines of
    // colour 3. Giving up yields no warning.
    if (!(colour >= 0 ? boxes.ReadSelectedBoxes(colour) : boxes.ReadPickedBoxes(-colour)))
        return {false, {}};
    into.CompactWallEntries();
    // The list may have held walls before, so only growth counts as a find.
    if (into.GetCount() == before) {
        // The tables of the boxes are gone by now; an empty one serves to compose the message.
        MbScanTable empty(UcGridTable(), context);
        return {false, empty.ReportMissingItems()};
    }
    return {true, {}};
}

} // namespace kestrane
