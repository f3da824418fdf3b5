/*
 * Turns mark texts and drawn lines into walls: each mark becomes a candidate that looks for two
 * facing lines, and a candidate with both becomes a wall copied from a template. A scan fills
 * segments_ and candidates_, and Recognize then pairs, extends, cuts and follows them in a fixed
 * order. Candidates refer to segments by position, and box indexes find both lines and columns.
 * Marks, segments and candidate faces are in drawing coordinates, while columns and existing
 * members are in member coordinates, so `offset` is added or taken away wherever the two meet.
 * SetColumns has to run before a scan that should respect columns.
 */
#include "members/wall/wall_scanner.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/box_index.h"
#include "geometry/collinear.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"
#include "members/column/qo_column.h"
#include "model/building_object.h"
#include "model/member_link.h"
#include "model/project_object.h"
#include "records/ent_list.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>
#include <set>

namespace kestrane {

namespace {

/// Ends and points of the drawing that count as the same.
constexpr double kSegmentTolerance = 1;
// Also the tolerance for two marks at one place. It must stay below 1, the cell size of
// GetCandidateKey, because lookups visit only the directly neighbouring cells.
constexpr double kSameFaceTolerance = 0.1;
/// A mark must share more than this part of its length with a line that replaces a nearer one.
constexpr double kMarkOverlapRatio = 0.25;
/// First lines may turn from the mark's direction by this many times the options' tolerance.
constexpr double kFirstLineAngleFactor = 3;
/// Recognised walls this wide or narrower are left out.
constexpr int kMinWallWidth = 50;
/// How near a drawn line must pass an end line's middle to close it.
constexpr double kEndClosedTolerance = 10;
/// A polyline's arc vertex is a corner unless its tangents turn by nearly 0 or 180 degrees.
constexpr double kCornerAngle = 10 * kDegree;
/// The outline of a new candidate's faces is divided into this many pieces to find its turning sense.
constexpr double kOutlineDivisions = 20;
// A text with exactly this many points is anchored at its first point; one with more is anchored
// midway between its first and third.
constexpr int kMinMarkPoints = 3;
constexpr char16_t kNothingSelectedNotice[] =
    u"선택한 객체가 없습니다. 인식할 벽체의 선과 부재명 문자를 도면에서 선택하십시오.";

// Height is dropped because arc and polyline points may carry a bulge in z, which must not enter
// distances or angles.
UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y};
}

// Both ends are added to the offset points, so the box holds them whatever those points cover.
Extents GetCurveBox(const UcCurve& curve)
{
    Extents box = GetExtents(curve.ToOffsetPoints());
    UpdateExtents(box, curve.start);
    UpdateExtents(box, curve.end);
    return box;
}

Extents GetDblLineBox(const UcDblLine& line)
{
    Extents box = GetCurveBox(line.first);
    const Extents other = GetCurveBox(line.second);
    // An empty second face has no usable corners, and adding them would spoil the box of the
    // first.
    if (!other.IsEmpty()) {
        UpdateExtents(box, other.min);
        UpdateExtents(box, other.max);
    }
    return box;
}

// For an arc this is the direction of its chord, from start to end.
double Direction(const UcCurve& curve)
{
    return GetAngle(curve.start, curve.end);
}

bool AreParallel(double a, double b, double tolerance)
{
    return CompareDirections(a, b, tolerance) != DirectionMatch::None;
}

/// The options' angle tolerance in radians, rounded to hundredths of a degree.
double OptionAngle(const MemberScanOptions& options)
{
    // The option is held in tenths of a degree: 25 means 2.5 degrees, and 12.34 becomes 1.23
    // degrees after rounding.
    return std::round(options.angleTolerance / 10.0 * 100) / 100 * kDegree;
}

/// The CCW sweep of an arc entity read as centre, start and end.
std::optional<UcCurve> ReadArcEntity(const UcEnt& ent)
{
    // The two-point form holds start and end, with the bulge in the first point's z. Two points
    // without a bulge fall through to the next test and give no arc.
    if (ent.points.GetCount() == 2 && ent.points[0].z != 0)
        return UcCurve::Arc(Flat(ent.points[0]), Flat(ent.points[1]), ent.points[0].z);
    if (ent.points.GetCount() < 3)
        return std::nullopt;
    const UcPoint center = Flat(ent.points[0]);
    const UcPoint start = Flat(ent.points[1]);
    const UcPoint end = Flat(ent.points[2]);
    // Angles of 350 and 10 degrees differ by -340, and adding a full turn gives the CCW sweep of
    // 20. The bulge is the tangent of a quarter of the sweep, here of 5 degrees.
    double sweep = GetAngle(center, end) - GetAngle(center, start);
    if (sweep <= 0)
        sweep += kTwoPi;
    return UcCurve::Arc(start, end, std::tan(sweep / 4));
}

// The numbers list is used only when it has one entry for each point; otherwise the bulge is taken
// from the point's z.
double BulgeOfVertex(const UcEnt& ent, int index)
{
    if (ent.numbers.GetCount() == ent.points.GetCount())
        return ent.numbers[index];
    return ent.points[index].z;
}

/// How far the tangent turns at an inner vertex of a polyline, in [0, π].
double GetVertexTurnAngle(const BulgePolyline& line, int vertex)
{
    const UcPoint& previous = line.points[vertex - 1];
    const UcPoint& at = line.points[vertex];
    const UcPoint& next = line.points[vertex + 1];
    // An arc's tangent differs from its chord by half the sweep, which is twice the arctangent of
    // the bulge. It is added at the arc's end and subtracted at its start; a bulge of 1, a half
    // circle, gives 90 degrees. The vertex must have a neighbour on both sides.
    const double incoming = GetAngle(previous, at) + 2 * std::atan(line.bulges[vertex - 1]);
    const double outgoing = GetAngle(at, next) - 2 * std::atan(line.bulges[vertex]);
    return std::abs(std::remainder(outgoing - incoming, kTwoPi));
}

UcDblLine MovedDblLine(UcDblLine line, const UcPoint& offset)
{
    line.Move(offset);
    return line;
}

const QoColumn* AsColumn(const QoObject* member)
{
    return member && member->GetKind() == MemberKind::Column ? dynamic_cast<const QoColumn*>(member)
                                                             : nullptr;
}

void ReverseFace(UcCurve& face)
{
    face.Reverse();
}

/// A mark text of the selection, as the scan reads it.
struct TakenMark {
    /// Trimmed and upper-cased.
    QString text;
    UcPoint anchor;
    double angle = 0;
    // The distance between the text's first two points, used as its length along markAngle.
    double size = 0;
    UcEntId handle;
};

/// What a scan reads of its selection: the marks and the lines and arcs of the recognition colour in the
/// selection's order, and the floors of the column hatches.
struct TakenSelection {
    std::vector<TakenMark> marks;
    std::vector<UcCurve> curves;
    std::set<int> columnFloors;
};

/// Adds what the scan reads of one record. A polyline's pieces come last first, as the records do.
void TakeBackwards(const UcEnt& ent, const MemberScanOptions& options, TakenSelection& taken)
{
    const int count = ent.points.GetCount();
    if (IsTextKind(ent.kind)) {
        // The name is matched as drawn, and only then trimmed and upper-cased for storing, so "w1"
        // and "W1" at one place become the same mark.
        if (count < kMinMarkPoints || !options.MatchName(ent.text))
            return;
        const UcPoint anchor = count == kMinMarkPoints ? ent.points[0] : GetMidPoint(ent.points[0], ent.points[2]);
        taken.marks.push_back({.text = ent.text.trimmed().toUpper(),
                               .anchor = Flat(anchor),
                               .angle = GetAngle(ent.points[0], ent.points[1]),
                               .size = GetDistance(ent.points[0], ent.points[1]),
                               .handle = ent.handle});
    } else if (ent.kind == EntKind::Hatch) {
        // Hatches, like texts, are handled before the colour test below, so they count in whatever
        // colour they are drawn.
        if (std::optional<MemberLink> link = ReadMemberXDataRecord(ent, MemberKind::Column))
            taken.columnFloors.insert(link->floor);
    } else if (ent.color != options.markColor) {
        return;
    } else if (ent.kind == EntKind::Line && count >= 2) {
        taken.curves.emplace_back(Flat(ent.points[0]), Flat(ent.points[1]));
    } else if (ent.kind == EntKind::Arc) {
        if (std::optional<UcCurve> arc = ReadArcEntity(ent))
            taken.curves.push_back(*arc);
    } else if (ent.kind == EntKind::LwPolyline && count >= 2) {
        // The pieces are added last first because TakeSelection reverses the whole list
        // afterwards. Four points give the pieces 2-3, 1-2 and 0-1 here, and the order 0-1, 1-2,
        // 2-3 in the end.
        for (int i = count - 2; i >= 0; --i) {
            const UcPoint a = Flat(ent.points[i]);
            const UcPoint b = Flat(ent.points[i + 1]);
            const double bulge = BulgeOfVertex(ent, i);
            taken.curves.push_back(bulge != 0 ? UcCurve::Arc(a, b, bulge) : UcCurve(a, b));
        }
    }
}

/// Reads the selection from its last record to its first, and frees each record as soon as it is read,
/// while it is still in the cache: most of a plan's records are read once and never again.
TakenSelection TakeSelection(UcEntList& selected, const MemberScanOptions& options)
{
    TakenSelection taken;
    for (int i = selected.GetCount() - 1; i >= 0; --i) {
        TakeBackwards(selected[i], options, taken);
        // Removing the last record leaves the positions of those still to be read unchanged.
        selected.RemoveAt(i);
    }
    // Selection order matters later: FindOrAddCandidate prefers the earliest candidate, and
    // AddSegment merges into the segments that came before.
    std::ranges::reverse(taken.marks);
    std::ranges::reverse(taken.curves);
    return taken;
}

} // namespace

double WallCandidate::GetMarkLength() const
{
    const UcPoint a = GetPolarPoint(markPos, markAngle, -markSize / 2);
    const UcPoint b = GetPolarPoint(markPos, markAngle, markSize / 2);
    return GetDistance(a, b);
}

// The mark's two ends are projected onto the line through start and end, and the stretch they
// share with the segment is measured. A mark square to the line shrinks to about a point and has
// almost no overlap.
double WallCandidate::GetMarkOverlap(const UcPoint& start, const UcPoint& end) const
{
    const UcPoint a = ProjectPointOnLine(GetPolarPoint(markPos, markAngle, -markSize / 2), start, end);
    const UcPoint b = ProjectPointOnLine(GetPolarPoint(markPos, markAngle, markSize / 2), start, end);
    return GetOverlapLength(a, b, start, end, kLengthTolerance);
}

// A mark without length gives 0 and so never passes kMarkOverlapRatio. A mark 400 long beside a
// line that covers 100 of it gives exactly 0.25, which does not pass either.
double WallCandidate::GetMarkOverlapRatio(const UcPoint& start, const UcPoint& end) const
{
    const double length = GetMarkLength();
    return length > 0 ? GetMarkOverlap(start, end) / length : 0;
}

WallScanner::WallScanner()
{
    if (const BuildingObject* building = GetCurrentBuilding())
        options = building->settings.wallScan;
    else
        options = MemberScanOptions::ForWalls();
}

// columns_, columnOutlines_ and the numbers in columnIndex_ share one position per column, and
// other methods use a position found in one to read another. Members that are not columns are
// skipped without using up a position: a wall followed by two columns gives positions 0 and 1.
void WallScanner::SetColumns(MemberSpan members)
{
    columns_.RemoveAll();
    columnOutlines_.clear();
    columnIndex_ = {};
    for (QoObject* member : members) {
        if (!AsColumn(member))
            continue;
        const int index = static_cast<int>(columnOutlines_.size());
        columns_.Add(member);
        columnOutlines_.push_back(member->GetOutline().points);
        columnIndex_.Set(index, GetExtents(columnOutlines_.back()));
    }
}

// The box must be in member coordinates. The pointers lead into columnOutlines_ and hold only
// until SetColumns runs again.
std::vector<const PointList*> WallScanner::GetColumnOutlinesNear(const Extents& box) const
{
    std::vector<const PointList*> near;
    for (int index : columnIndex_.FindOverlapping(box, kSegmentTolerance))
        near.push_back(&columnOutlines_[index]);
    return near;
}

// Gathering.

int WallScanner::ScanSelection(UcCadLink& link, const QoWall& templateWall, NewWalls& out,
                               MemberSpan existing)
{
    const EntKinds kinds{EntKind::Text, EntKind::Line, EntKind::Arc, EntKind::LwPolyline, EntKind::Hatch};
    ReadOptions read;
    read.application = kXDataApplication.toString();
    UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectObjects), kinds, read);
    // Giving up the selection is told nothing; an empty one is.
    if (!picked && !link.WasCancelled())
        MessageBox(link, QString::fromUtf16(kNothingSelectedNotice));
    if (!picked)
        return 0;
    // The question about the floor is passed as a callback, so ScanEntities can also run without a
    // link to ask through. The callback refers to `link` and is needed only during this call.
    return ScanEntities(std::move(picked.ents), templateWall, out, existing, [&link] {
        return AskYesNo(link, GetMessageText(Message::AskColumnNotOfCurrentFloor));
    });
}

// Uses up its own copy of the selection, then fills the candidates and segments, checks the floor
// of the columns, recognises, and publishes a report on the marks that led to no wall.
int WallScanner::ScanEntities(UcEntList selected, const QoWall& templateWall, NewWalls& out,
                              MemberSpan existing, const std::function<bool()>& askOtherFloor)
{
    const TakenSelection taken = TakeSelection(selected, options);
    // Room for a candidate of each mark and a segment of each curve, taken at once: a floor's lists would
    // otherwise be moved to fresh memory as they grow.
    candidates_.reserve(candidates_.size() + taken.marks.size());
    segments_.reserve(segments_.size() + taken.curves.size());
    segmentIndex_.Reserve(static_cast<int>(segments_.size() + taken.curves.size()));
    std::vector<MemberScanReport::UnusedMark> marks;
    marks.reserve(taken.marks.size());
    for (const TakenMark& mark : taken.marks) {
        // Each mark text is noted for the report, even when FindOrAddCandidate finds that it
        // repeats an earlier candidate.
        marks.push_back({.text = mark.text, .at = mark.anchor, .handle = mark.handle});
        FindOrAddCandidate(mark.text, mark.anchor, mark.angle, mark.size);
    }
    std::vector<Extents> onExisting;
    for (const UcCurve& segment : taken.curves) {
        // A line that is already a face of a wall on the floor must not form a second wall. Its
        // box is kept so that the report can explain a mark standing beside it.
        if (!IsOnExistingWall(segment, existing))
            AddSegment(segment, kSegmentTolerance);
        else
            onExisting.push_back(GetCurveBox(segment));
    }
    const std::set<int>& columnFloors = taken.columnFloors;
    // The question comes up only when there are columns, the hatches name floors, and none of
    // these is the floor of the first column. With no callback the answer counts as no, and `out`
    // is left as it was.
    if (!columns_.IsEmpty() && !columnFloors.empty() && !columnFloors.contains(columns_[0]->GetFloor()) &&
        !(askOtherFloor && askOtherFloor()))
        return 0;
    const int lines = static_cast<int>(segments_.size());
    // The list may hold walls from before and Recognize returns its whole size, so the report
    // counts only the growth from here.
    const std::size_t before = out.size();
    const int found = Recognize(templateWall, out, existing);
    MemberScanReport report = MakeReport(std::move(marks), lines, static_cast<int>(out.size() - before));
    // Faces of the floor's walls never reach the scan: a mark beside them stands on a wall already.
    const BoxIndex existingFaces(onExisting);
    // Only marks that found nothing are looked at again; a mark refused for another reason keeps
    // it.
    for (MemberScanReport::UnusedMark& mark : report.unusedMarks) {
        if (mark.why == ScanRefusal::NothingNear &&
            !existingFaces.FindOverlapping(GetPointBox(mark.at, 0), options.searchRange).empty())
            mark.why = ScanRefusal::OnExistingMember;
    }
    PublishMemberScanReport(std::move(report));
    return found;
}

namespace {

/// How near a candidate came to a wall: a wall, then one that failed its check, one on a wall of the floor,
/// one without two faces.
int GetNearness(std::optional<ScanRefusal> why)
{
    // A lower number is nearer. ScanRefusal::Repeated falls to the default 4, the value a mark
    // starts with in MakeReport, so each outcome listed here replaces it.
    if (!why)
        return 0;
    switch (*why) {
    case ScanRefusal::MemberCheck:
        return 1;
    case ScanRefusal::OnExistingMember:
        return 2;
    case ScanRefusal::NothingNear:
        return 3;
    default:
        return 4;
    }
}

} // namespace

// Outcomes name candidates by position, so this has to run before candidates_ changes again after
// Recognize.
MemberScanReport WallScanner::MakeReport(std::vector<MemberScanReport::UnusedMark> marks, int lines,
                                         int made) const
{
    MemberScanReport report{
        .kind = MemberKind::Wall, .marks = static_cast<int>(marks.size()), .outlines = lines, .made = made};
    std::set<int> usedLines;
    for (const CandidateOutcome& outcome : outcomes_) {
        if (outcome.why)
            continue;
        // A set is needed because several walls can share lines, as the pieces cut from one
        // candidate do. With 10 lines and walls that use 6 different ones, 4 are reported as
        // unused.
        for (const int line : candidates_[outcome.candidate].lines)
            usedLines.insert(line);
    }
    report.unusedOutlines = std::max(0, lines - static_cast<int>(usedLines.size()));
    // A mark's outcome is that of the candidate of it that came nearest to a wall; one whose candidates
    // all went as duplicates repeats another. The candidates are found by mark and place, as they were made.
    std::unordered_multimap<CandidateKey, const CandidateOutcome*, CandidateKeyHash> byPlace;
    for (const CandidateOutcome& outcome : outcomes_) {
        const WallCandidate& candidate = candidates_[outcome.candidate];
        byPlace.emplace(GetCandidateKey(candidate.mark, candidate.markPos), &outcome);
    }
    for (MemberScanReport::UnusedMark& mark : marks) {
        std::optional<ScanRefusal> why = ScanRefusal::Repeated;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto [from, to] = byPlace.equal_range(GetCandidateKey(mark.text, mark.at, dx, dy));
                for (auto it = from; it != to; ++it) {
                    const CandidateOutcome& outcome = *it->second;
                    // Pieces cut at columns keep the place of their mark, so one piece that became
                    // a wall is enough for the mark to count as used. Candidates made by following
                    // sit on a line's middle instead and do not normally speak for a mark.
                    if (IsSamePoint(candidates_[outcome.candidate].markPos, mark.at, kSameFaceTolerance) &&
                        GetNearness(outcome.why) < GetNearness(why))
                        why = outcome.why;
                }
            }
        }
        if (why) {
            mark.why = *why;
            report.unusedMarks.push_back(std::move(mark));
        }
    }
    return report;
}

// Compares the segment's ends with those of whole faces, in member coordinates. Arcs must also
// agree in the size of their bulge; its sign is ignored because it changes when the same arc is
// drawn the other way.
bool WallScanner::IsOnExistingWall(const UcCurve& segment, MemberSpan existing) const
{
    // The walls of the floor are in member coordinates.
    UcCurve moved = segment;
    moved.Move(-offset);
    for (const QoObject* member : existing) {
        const UcDblLine* line = member->GetKind() == MemberKind::Wall ? member->GetDblLine() : nullptr;
        if (!line)
            continue;
        for (const UcCurve* face : {&line->first, &line->second}) {
            if (!face->HasEnds(moved.start, moved.end, kSegmentTolerance))
                continue;
            if (!moved.IsArc() || std::abs(std::abs(face->GetBulge()) - std::abs(moved.GetBulge())) < 1e-6)
                return true;
        }
    }
    return false;
}

// Keeps segments_ free of repeats, so that one drawn face is one entry. An entry may be replaced
// or lengthened in place but is never removed, so positions already handed out stay valid. Each
// change of an entry must be followed by setting its box in segmentIndex_.
void WallScanner::AddSegment(const UcCurve& segment, double tolerance)
{
    const UcPoint& a = segment.start;
    const UcPoint& b = segment.end;
    if (IsSamePoint(a, b, tolerance))
        return;
    Extents box = GetCurveBox(segment);
    const std::vector<int> near = segmentIndex_.FindOverlapping(box, tolerance);
    for (int index : near) {
        UcCurve& held = segments_[index];
        if (held.HasEnds(a, b, kSameFaceTolerance))
            return;
        // A line within a held one adds nothing, and a line that covers a held one takes its
        // place: with 0 to 1000 held, 200 to 500 is dropped; with 200 to 500 held, 0 to 1000
        // replaces it.
        if (held.IsLine() && segment.IsLine()) {
            if (IsPointOnSegment(a, held.start, held.end, tolerance) &&
                IsPointOnSegment(b, held.start, held.end, tolerance))
                return;
            if (IsPointOnSegment(held.start, a, b, tolerance) &&
                IsPointOnSegment(held.end, a, b, tolerance)) {
                held = segment;
                segmentIndex_.Set(index, GetCurveBox(held));
                return;
            }
        }
    }
    // Arcs are only compared by their ends above and are never joined with others.
    if (segment.IsArc()) {
        segments_.push_back(segment);
        segmentIndex_.Set(static_cast<int>(segments_.size()) - 1, box);
        return;
    }
    const double direction = Direction(segment);
    for (int index : near) {
        UcCurve& held = segments_[index];
        if (!held.IsLine() || !AreParallel(Direction(held), direction, kAngleTolerance))
            continue;
        if (!AreSegmentsCollinear(held.start, held.end, a, b, tolerance) ||
            !GetSegmentOverlap(held.start, held.end, a, b, tolerance))
            continue;
        // Overlapping lines are joined into one: 0 to 600 and 400 to 1000 become 0 to 1000. All
        // four ends are first projected onto the held line, so the result stays on it even when
        // the new line lies slightly to one side.
        std::vector<UcPoint> ends{ProjectPointOnLine(held.start, held.start, held.end),
                                  ProjectPointOnLine(held.end, held.start, held.end),
                                  ProjectPointOnLine(a, held.start, held.end),
                                  ProjectPointOnLine(b, held.start, held.end)};
        const UcPoint origin = held.start;
        const double angle = Direction(held);
        auto along = [&](const UcPoint& p) {
            // The signed distance from the held start along its direction puts the four ends in
            // order, so the joined line keeps the held line's direction.
            return (p.x - origin.x) * std::cos(angle) + (p.y - origin.y) * std::sin(angle);
        };
        const auto [low, high] =
            std::ranges::minmax_element(ends, {}, [&](const UcPoint& p) { return along(p); });
        held = UcCurve(*low, *high);
        segmentIndex_.Set(index, GetCurveBox(held));
        return;
    }
    segments_.push_back(segment);
    segmentIndex_.Set(static_cast<int>(segments_.size()) - 1, box);
}

// Returns the position of a candidate with the same mark, place and angle, or adds one. The size
// is not compared, so a candidate that is found keeps the size it was made with.
int WallScanner::FindOrAddCandidate(const QString& mark, const UcPoint& anchor, double angle, double size)
{
    // The first in list order.
    std::optional<int> found;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const auto [from, to] = candidatesByMark_.equal_range(GetCandidateKey(mark, anchor, dx, dy));
            for (auto it = from; it != to; ++it) {
                const WallCandidate& each = candidates_[it->second];
                // The map gives its entries in no useful order, so the lowest position is sought
                // among all the matches.
                if ((!found || it->second < *found) &&
                    IsSamePoint(each.markPos, anchor, kSameFaceTolerance) &&
                    std::abs(GetAngleDiff(each.markAngle, angle)) < kAngleTolerance)
                    found = it->second;
            }
        }
    }
    if (found)
        return *found;
    WallCandidate made;
    made.mark = mark;
    made.markPos = anchor;
    made.markAngle = angle;
    made.markSize = size;
    candidates_.push_back(std::move(made));
    const int index = static_cast<int>(candidates_.size()) - 1;
    // The map must learn of each new candidate, or the next mark at this place would be added a
    // second time.
    candidatesByMark_.emplace(GetCandidateKey(mark, anchor), index);
    return index;
}

// Only a candidate with two lines has faces. `mark` is written only when faces are returned.
std::optional<UcDblLine> WallScanner::GetCandidateFaces(int index, QString* mark) const
{
    if (index < 0 || index >= static_cast<int>(candidates_.size()) || candidates_[index].lines.size() != 2)
        return std::nullopt;
    if (mark)
        *mark = candidates_[index].mark;
    return candidates_[index].faces;
}

// Measuring.

std::vector<int> WallScanner::FindSegmentsNear(const UcPoint& point, double range) const
{
    // This is a box search, so it can return segments that lie beyond `range`; callers have to
    // measure what they get.
    return segmentIndex_.FindOverlapping(GetPointBox(point, range));
}

// Gives the mark's distance from a segment, or nothing when the segment cannot be a face for this
// mark because of its angle, its position or its distance. Both line assignments rely on it.
std::optional<double> WallScanner::MeasureSegment(const WallCandidate& candidate, int index, Fit fit) const
{
    const UcCurve& segment = segments_[index];
    const UcPoint& anchor = candidate.markPos;
    double distance = 0;
    if (segment.IsArc()) {
        const UcPoint center = segment.GetCenter();
        const double radius = segment.GetRadius();
        const double fromCenter = GetDistance(center, anchor);
        // A mark at the very centre of an arc points to no place on the circle.
        if (fromCenter <= 0)
            return std::nullopt;
        // The mark must lie opposite the arc itself and not just its circle. The distance is then
        // radial: with a radius of 5000 and a mark 5150 from the centre it is 150.
        const UcPoint onCircle = GetPolarPoint(center, GetAngle(center, anchor), radius);
        if (!segment.IsPointOnCurve(onCircle, kSegmentTolerance))
            return std::nullopt;
        distance = std::abs(fromCenter - radius);
    } else {
        const double tolerance = OptionAngle(options) * kFirstLineAngleFactor;
        const double direction = Direction(segment);
        // Once a first line is known, the second is compared with that line and not with the mark,
        // whose angle may differ from the wall's by up to three tolerances.
        if (fit == Fit::WithFirstLine && !candidate.lines.empty()) {
            if (!AreParallel(direction, Direction(segments_[candidate.lines[0]]), tolerance))
                return std::nullopt;
        } else if (!AreParallel(direction, candidate.markAngle, tolerance) &&
                   !(fit == Fit::ParallelOrSquare &&
                     AreParallel(direction, candidate.markAngle + kHalfPi, tolerance))) {
            return std::nullopt;
        }
        const UcPoint markStart = GetPolarPoint(anchor, candidate.markAngle, -candidate.markSize / 2);
        const UcPoint markEnd = GetPolarPoint(anchor, candidate.markAngle, candidate.markSize / 2);
        // It is enough that the middle or one end of the mark lies opposite the segment. The last
        // test lets in a short segment beside a long text, where none of these three points does.
        const bool faces = IsProjectionOnSegment(anchor, segment.start, segment.end, kSegmentTolerance) ||
                           IsProjectionOnSegment(markStart, segment.start, segment.end, kSegmentTolerance) ||
                           IsProjectionOnSegment(markEnd, segment.start, segment.end, kSegmentTolerance) ||
                           (candidate.markSize > 0 && IsProjectionOnSegment(segment.GetMidPoint(), markStart,
                                                                            markEnd, kLengthTolerance));
        if (!faces)
            return std::nullopt;
        distance = GetNearestPointOnSegment(anchor, segment.start, segment.end).distance;
    }
    // The callers search a box of this same reach, whose corners lie farther away than the reach
    // itself.
    if (distance > options.maxSize + options.searchRange)
        return std::nullopt;
    return distance;
}

// The first line that measures is taken at once. Another replaces it only if it is nearer and also
// shares more than a quarter of the mark's length. bestDist always belongs to lines[0], so the two
// are set together.
void WallScanner::AssignFirstLines(Fit fit)
{
    const double reach = options.maxSize + options.searchRange;
    for (WallCandidate& candidate : candidates_) {
        for (int index : FindSegmentsNear(candidate.markPos, reach)) {
            const std::optional<double> distance = MeasureSegment(candidate, index, fit);
            if (!distance)
                continue;
            const UcCurve& segment = segments_[index];
            if (candidate.lines.empty()) {
                candidate.lines.push_back(index);
                candidate.bestDist = *distance;
            } else if (*distance < candidate.bestDist &&
                       candidate.GetMarkOverlapRatio(segment.start, segment.end) > kMarkOverlapRatio) {
                candidate.lines[0] = index;
                candidate.bestDist = *distance;
            }
        }
    }
}

void WallScanner::AssignSecondLine(WallCandidate& candidate, const std::vector<bool>& firstLines)
{
    if (candidate.lines.empty())
        return;
    const UcCurve& first = segments_[candidate.lines[0]];
    const double reach = options.maxSize + options.searchRange;
    for (int index : FindSegmentsNear(candidate.markPos, reach)) {
        // A line that serves as the first line of any candidate is left alone, so a mark cannot
        // take the face that a neighbouring mark stands beside.
        if (firstLines[index] || index == candidate.lines[0])
            continue;
        const UcCurve& segment = segments_[index];
        // Both faces must be straight or both must be arcs.
        if (segment.IsLine() != first.IsLine())
            continue;
        if (segment.IsLine() && !AreParallel(Direction(segment), Direction(first), OptionAngle(options)))
            continue;
        const std::optional<double> distance = MeasureSegment(candidate, index, Fit::WithFirstLine);
        if (!distance)
            continue;
        if (candidate.lines.size() == 1) {
            const bool sameSide = GetPointSide(first.start, first.end, candidate.markPos) ==
                                  GetPointSide(segment.start, segment.end, candidate.markPos);
            if (*distance <= options.searchRange ||
                (sameSide && *distance - candidate.bestDist <= options.maxSize))
                candidate.lines.push_back(index);
        } else if (first.IsLine()) {
            const UcCurve& second = segments_[candidate.lines[1]];
            const double now = GetDistanceToLine(second.start, first.start, first.end);
            const double offered = GetDistanceToLine(segment.start, first.start, first.end);
            if (offered < now &&
                candidate.GetMarkOverlapRatio(segment.start, segment.end) > kMarkOverlapRatio)
                candidate.lines[1] = index;
        }
    }
}

void WallScanner::AssignSecondLines()
{
    // Taken once, before any second line is chosen, so the result for one candidate does not
    // change what the next may use.
    std::vector<bool> firstLines(segments_.size(), false);
    for (const WallCandidate& candidate : candidates_)
        if (!candidate.lines.empty())
            firstLines[candidate.lines[0]] = true;
    // The second round offers each line again to candidates that found their second line late in
    // the first one. Lines that were passed over before it can now replace it if they lie closer
    // to the first line.
    for (int round = 0; round < 2; ++round)
        for (WallCandidate& candidate : candidates_)
            AssignSecondLine(candidate, firstLines);
}

// Faces.

void WallScanner::BuildFaces(WallCandidate& candidate) const
{
    const UcPoint& anchor = candidate.markPos;
    // These are copies, because the steps below reverse and move them while the segments may still
    // serve other candidates.
    UcCurve a = segments_[candidate.lines[0]];
    UcCurve b = segments_[candidate.lines[1]];
    const bool firstIsArc = a.IsArc();
    auto distanceTo = [&](const UcCurve& curve) {
        return GetDistance(anchor, curve.GetClosestPoint(anchor));
    };
    // The face nearer to the mark becomes face1.
    if (distanceTo(b) < distanceTo(a))
        std::swap(a, b);
    UcCurve& face1 = a;
    UcCurve& face0 = b;
    // Turns face1 so that the mark is not on its right.
    if (GetPointSide(face1.start, face1.end, anchor) == LineSide::Right)
        ReverseFace(face1);
    // If the lines from start to start and from end to end cross, the faces run in opposite
    // directions, and turning one of them makes their ends correspond.
    if (DoSegmentsIntersect(face1.start, face0.start, face1.end, face0.end, kLengthTolerance))
        ReverseFace(face0);
    if (!firstIsArc && !(face1.IsPolyline() && face0.IsPolyline())) {
        // Levels the ends of straight faces. Where one face's end lies outside the other's band,
        // the other's end moves to its closest point. The second test is tried only if the first
        // finds nothing to move, so at most one face changes at each end.
        for (CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
            const UcPoint p0 = face0.GetEnd(end);
            const UcPoint p1 = face1.GetEnd(end);
            if (!face1.IsPointInBand(p0, kLengthTolerance)) {
                const UcPoint foot = face1.GetClosestPoint(p0);
                end == CurveEnd::Start ? face1.SetStartPoint(foot) : face1.SetEndPoint(foot);
            } else if (!face0.IsPointInBand(p1, kLengthTolerance)) {
                const UcPoint foot = face0.GetClosestPoint(p1);
                end == CurveEnd::Start ? face0.SetStartPoint(foot) : face0.SetEndPoint(foot);
            }
        }
    }
    UcDblLine faces;
    faces.SetFaces(face1, face0);
    const double division = faces.GetLength() / kOutlineDivisions;
    // Faces without length have no outline to judge. Otherwise both are reversed unless the
    // outline runs counter-clockwise.
    if (division > 0 && !IsPolygonCCW(faces.GetDividedOutline(division))) {
        faces.first.Reverse();
        faces.second.Reverse();
    }
    // Reversing both faces alone would turn the outline clockwise again; swapping the sides as
    // well keeps its sense.
    if (IsAngleReadReversed(Direction(faces.first))) {
        faces.first.Reverse();
        faces.second.Reverse();
        faces.SwapSides();
    }
    faces.Normalize();
    candidate.faces = faces;
    // Measured last, on the finished faces, since FollowAtEnd compares other lines with this
    // width.
    candidate.width = faces.GetWidth(true);
}

// Recognition.

void WallScanner::ExtendToNeighbours()
{
    std::vector<Extents> boxes;
    // Candidates without two lines get an empty box, so that positions in the index match those in
    // candidates_.
    for (const WallCandidate& candidate : candidates_)
        boxes.push_back(candidate.lines.size() == 2 ? GetDblLineBox(candidate.faces) : Extents{});
    const BoxIndex index(boxes);
    for (int i = 0; i < static_cast<int>(candidates_.size()); ++i) {
        WallCandidate& candidate = candidates_[i];
        if (candidate.lines.size() != 2)
            continue;
        for (int j : index.FindOverlapping(boxes[i], kSegmentTolerance)) {
            if (j == i)
                continue;
            const UcDblLine& other = candidates_[j].faces;
            for (CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
                UcDblLine& faces = candidate.faces;
                for (int side = 0; side < 2; ++side) {
                    const UcCurve& f = side == 0 ? other.first : other.second;
                    const UcCurve& g = side == 0 ? other.second : other.first;
                    // Both faces must end on the same face of the neighbour, and a wall that
                    // already crosses the far face is left as it is.
                    if (!f.IsPointOnCurve(faces.first.GetEnd(end), kSegmentTolerance) ||
                        !f.IsPointOnCurve(faces.second.GetEnd(end), kSegmentTolerance) ||
                        CurvesCross(g, faces.first, kSegmentTolerance))
                        continue;
                    for (UcCurve* face : {&faces.first, &faces.second}) {
                        const std::optional<UcPoint> far =
                            g.IntersectSegment(face->GetMidPoint(), face->GetEnd(end), kSegmentTolerance);
                        if (far)
                            end == CurveEnd::Start ? face->SetStartPoint(*far) : face->SetEndPoint(*far);
                    }
                    // The moved ends now lie on the other face, so trying the second side would
                    // test the same junction again from there.
                    break;
                }
            }
        }
    }
}

void WallScanner::DeleteDuplicates()
{
    std::vector<Extents> boxes;
    for (const WallCandidate& candidate : candidates_)
        boxes.push_back(candidate.lines.size() == 2 ? GetDblLineBox(candidate.faces) : Extents{});
    const BoxIndex index(boxes);
    std::vector<bool> deleted(candidates_.size(), false);
    // Going from the last to the first and passing over deleted ones keeps the earliest of a
    // group. If candidates 2 and 5 are equal, 5 is deleted, and when 2 is visited 5 no longer
    // counts against it.
    for (int i = static_cast<int>(candidates_.size()) - 1; i >= 0; --i) {
        const WallCandidate& candidate = candidates_[i];
        if (candidate.lines.size() != 2)
            continue;
        for (int j : index.FindOverlapping(boxes[i], kSameFaceTolerance)) {
            const WallCandidate& other = candidates_[j];
            if (j == i || deleted[j] || other.mark != candidate.mark ||
                !AreParallel(other.markAngle, candidate.markAngle, kAngleTolerance))
                continue;
            // The faces may match in either order, so a wall found from its other side is still a
            // duplicate. A different mark on the same faces is not.
            auto same = [&](const UcCurve& face) {
                return face.IsSameCurve(other.faces.first, kSameFaceTolerance) ||
                       face.IsSameCurve(other.faces.second, kSameFaceTolerance);
            };
            if (same(candidate.faces.first) && same(candidate.faces.second)) {
                deleted[i] = true;
                break;
            }
        }
    }
    std::vector<WallCandidate> kept;
    for (std::size_t i = 0; i < candidates_.size(); ++i)
        if (!deleted[i])
            kept.push_back(std::move(candidates_[i]));
    candidates_ = std::move(kept);
    IndexCandidates();
}

// Divides the plane into cells one unit wide. Points at x = 9.95 and 10.02 are close but fall into
// cells 9 and 10, so lookups pass dx and dy from -1 to 1 to cover the neighbours too.
WallScanner::CandidateKey WallScanner::GetCandidateKey(const QString& mark, const UcPoint& anchor, int dx, int dy)
{
    return {.mark = mark,
            .x = static_cast<qint64>(std::floor(anchor.x)) + dx,
            .y = static_cast<qint64>(std::floor(anchor.y)) + dy};
}

std::size_t WallScanner::CandidateKeyHash::operator()(const CandidateKey& key) const noexcept
{
    return qHashMulti(0, key.mark, key.x, key.y);
}

// The map holds positions, so it must be rebuilt after each step that removes or reorders
// candidates.
void WallScanner::IndexCandidates()
{
    candidatesByMark_.clear();
    for (int i = 0; i < static_cast<int>(candidates_.size()); ++i)
        candidatesByMark_.emplace(GetCandidateKey(candidates_[i].mark, candidates_[i].markPos), i);
}

void WallScanner::CutAtColumns()
{
    if (columns_.IsEmpty())
        return;
    // The pieces follow the candidates that were not cut, in the order of those they came from.
    std::vector<WallCandidate> kept;
    std::vector<WallCandidate> pieces;
    for (int i = static_cast<int>(candidates_.size()) - 1; i >= 0; --i) {
        WallCandidate& candidate = candidates_[i];
        std::optional<UcDblLineArray> cut;
        if (candidate.lines.size() == 2) {
            // Column outlines are in member coordinates, so the faces are moved there for the cut
            // and the pieces are moved back.
            const UcDblLine local = MovedDblLine(candidate.faces, -offset);
            std::vector<PointList> near;
            for (const PointList* outline : GetColumnOutlinesNear(GetDblLineBox(local)))
                near.push_back(*outline);
            if (!near.empty())
                cut = SplitDblLineAtSupports(near, local);
        }
        // Having no cut differs from having a cut without pieces: the first keeps the candidate,
        // the second lets it disappear.
        if (!cut) {
            kept.push_back(std::move(candidate));
            continue;
        }
        for (const UcDblLine& piece : *cut) {
            // A piece keeps the mark, its place and the two lines of the whole, and only its faces
            // and width are its own.
            WallCandidate made = candidate;
            made.faces = MovedDblLine(piece, offset);
            made.width = made.faces.GetWidth(true);
            pieces.push_back(std::move(made));
        }
    }
    // The uncut candidates were gathered from the last to the first, and this restores their
    // order.
    std::ranges::reverse(kept);
    for (WallCandidate& piece : pieces)
        kept.push_back(std::move(piece));
    candidates_ = std::move(kept);
    IndexCandidates();
}

// Looks for an unused line that touches either face at this end and for a second one parallel to
// it at the wall's width. Together they become a candidate with the same mark. Without such a
// partner nothing is marked as used, so the line stays free for others.
bool WallScanner::FollowAtEnd(int index, CurveEnd end, std::vector<bool>& used)
{
    // Faces and width are copied because adding a candidate below can move the list.
    const UcDblLine faces = candidates_[index].faces;
    const double width = candidates_[index].width;
    const UcPoint ends[2] = {faces.first.GetEnd(end), faces.second.GetEnd(end)};
    std::optional<int> taken;
    for (const UcPoint& p : ends) {
        for (int s : FindSegmentsNear(p, kSegmentTolerance)) {
            if (!used[s] && segments_[s].WhichEnd(p, kSegmentTolerance)) {
                taken = s;
                break;
            }
        }
        if (taken)
            break;
    }
    if (!taken)
        return false;
    const UcCurve s = segments_[*taken];
    const UcPoint middle = s.GetMidPoint();
    const double direction = Direction(s);
    std::optional<int> partner;
    for (int other : FindSegmentsNear(middle, width + kSegmentTolerance)) {
        const UcCurve& q = segments_[other];
        if (other == *taken || used[other] || !AreParallel(Direction(q), direction, kAngleTolerance) ||
            !q.IsPointInBand(middle, kLengthTolerance))
            continue;
        // The distance is rounded before the comparison: for a width of 200, 200.4 counts as 200
        // and passes, while 201.4 becomes 201, differs by a full unit and fails.
        const double distance = std::round(GetDistance(middle, q.GetClosestPoint(middle)));
        if (std::abs(distance - width) < 1) {
            partner = other;
            break;
        }
    }
    if (!partner)
        return false;
    const int made = FindOrAddCandidate(candidates_[index].mark, middle, direction, 0);
    WallCandidate& candidate = candidates_[made];
    // FindOrAddCandidate may return an existing candidate, whose lines are then replaced by this
    // pair.
    candidate.lines = {*taken, *partner};
    // Each step uses up two segments, so following walls from one to the next must come to an end.
    used[*taken] = used[*partner] = true;
    BuildFaces(candidate);
    return true;
}

void WallScanner::FollowContinuations()
{
    std::vector<bool> used(segments_.size(), false);
    // Lines of candidates that found only one also count as used.
    for (const WallCandidate& candidate : candidates_)
        for (int line : candidate.lines)
            used[line] = true;
    for (int s = 0; s < static_cast<int>(segments_.size()); ++s) {
        if (used[s] || segments_[s].IsArc())
            continue;
        const UcPoint middle = segments_[s].GetMidPoint() - offset;
        for (int c : columnIndex_.FindOverlapping(GetPointBox(middle, kSegmentTolerance))) {
            const QoColumn* column = AsColumn(columns_[c]);
            if (column && column->ContainsPoint(middle, kSegmentTolerance) ==
                              static_cast<int>(PointLocation::OnOutline)) {
                // A line whose middle lies on a column's outline is taken for the column's edge,
                // and marking it as used keeps it from being followed as a wall.
                used[s] = true;
                break;
            }
        }
    }
    // Candidates made here are visited in their turn.
    for (int i = 0; i < static_cast<int>(candidates_.size()); ++i) {
        // Walls with arc faces are not followed. The list grows inside this loop, so it is walked
        // by position and its size is read afresh each time.
        if (candidates_[i].lines.size() != 2 || segments_[candidates_[i].lines[0]].IsArc())
            continue;
        FollowAtEnd(i, CurveEnd::Start, used);
        FollowAtEnd(i, CurveEnd::End, used);
    }
}

// An end is closed if a drawn segment passes its middle within the tolerance, or if the end line
// crosses a column's outline. The columns need the points in member coordinates.
bool WallScanner::IsEndLineClosed(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    const UcPoint middle = GetMidPoint(a, b);
    Extents box;
    UpdateExtents(box, a);
    UpdateExtents(box, b);
    for (int s : segmentIndex_.FindOverlapping(box, tolerance))
        if (segments_[s].IsPointOnCurve(middle, tolerance))
            return true;
    if (columns_.IsEmpty())
        return false;
    const UcPoint from = a - offset;
    const UcPoint to = b - offset;
    Extents local;
    UpdateExtents(local, from);
    UpdateExtents(local, to);
    return std::ranges::any_of(GetColumnOutlinesNear(local), [&](const PointList* outline) {
        return DoesSegmentCrossPolyline(from, to, *outline, kSegmentTolerance);
    });
}

// Pairing start with start and end with end relies on both faces running the same way, as
// BuildFaces arranges.
bool WallScanner::AreEndsClosed(const UcDblLine& faces, double tolerance) const
{
    return IsEndLineClosed(faces.first.start, faces.second.start, tolerance) &&
           IsEndLineClosed(faces.first.end, faces.second.end, tolerance);
}

std::unique_ptr<QoWall> WallScanner::MakeWall(const QoWall& templateWall, const UcDblLine& faces,
                                              const QString& mark) const
{
    auto wall = std::make_unique<QoWall>(templateWall);
    wall->faces = faces;
    // The limit itself is refused: a wall 50 wide gives no result, one 51 wide does. Testing first
    // means that a refused wall takes no new id.
    if (!wall->CheckMemberDB(MemberCheckMode::Plain).passed || wall->GetWidth() <= kMinWallWidth)
        return nullptr;
    wall->faces.first.NormalizeArcDirection();
    wall->faces.second.NormalizeArcDirection();
    // The copy still carries the template's id until here.
    wall->NewId();
    wall->SetName(mark);
    wall->SyncLayerType();
    return wall;
}

// The order matters: faces need both lines, extending and removing duplicates need faces, and
// following needs the final faces and widths. New walls are appended to `out`, and the result is
// the size of the whole list.
int WallScanner::Recognize(const QoWall& templateWall, NewWalls& out, MemberSpan existing)
{
    AssignFirstLines(Fit::Parallel);
    // The second pass also admits lines square to the mark, for marks written across their wall.
    // Such a line has almost no overlap with the mark, so in practice it serves candidates still
    // without a line.
    AssignFirstLines(Fit::ParallelOrSquare);
    AssignSecondLines();
    for (WallCandidate& candidate : candidates_)
        if (candidate.lines.size() == 2)
            BuildFaces(candidate);
    ExtendToNeighbours();
    DeleteDuplicates();
    CutAtColumns();
    FollowContinuations();
    // Outcomes refer to positions in candidates_, so they are recorded only after the last step
    // that changes that list.
    outcomes_.clear();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const WallCandidate& candidate = candidates_[i];
        if (candidate.lines.size() != 2) {
            outcomes_.push_back({i, ScanRefusal::NothingNear});
            continue;
        }
        // Only members parallel to the new wall count, so a wall that meets or crosses an existing
        // one at an angle is still made.
        if (WallOverlapsExisting(candidate.faces, existing, true, offset)) {
            outcomes_.push_back({i, ScanRefusal::OnExistingMember});
            continue;
        }
        std::unique_ptr<QoWall> wall = MakeWall(templateWall, candidate.faces, candidate.mark);
        outcomes_.push_back({i, wall ? std::nullopt : std::optional(ScanRefusal::MemberCheck)});
        if (!wall)
            continue;
        if (markEnds)
            wall->SetFlag(QoWall::kEndsClosed, AreEndsClosed(candidate.faces, kEndClosedTolerance));
        out.push_back(std::move(wall));
    }
    return static_cast<int>(out.size());
}

// One wall.

int WallScanner::SplitWall(const QoWall& wall, NewWalls& out, MemberSpan existing)
{
    segments_ = {wall.faces.first, wall.faces.second};
    segmentIndex_ = {};
    segmentIndex_.Set(0, GetCurveBox(segments_[0]));
    segmentIndex_.Set(1, GetCurveBox(segments_[1]));
    candidates_.clear();
    candidatesByMark_.clear();
    WallCandidate candidate;
    candidate.mark = wall.GetName();
    candidate.markPos = wall.faces.GetMidPoint();
    candidate.lines = {0, 1};
    candidate.faces = wall.faces;
    candidate.faces.Normalize();
    candidate.width = candidate.faces.GetWidth(true);
    candidates_.push_back(candidate);
    IndexCandidates();
    CutAtColumns();
    // The comparison uses the normalised faces, because those went into the cut; the wall's own
    // faces could run the other way and look changed.
    if (candidates_.size() == 1 && candidates_[0].faces.first.start == candidate.faces.first.start &&
        candidates_[0].faces.first.end == candidate.faces.first.end)
        return 0;
    if (candidates_.empty())
        return 0;
    int made = 0;
    for (const WallCandidate& piece : candidates_) {
        if (piece.lines.size() != 2 || WallOverlapsExisting(piece.faces, existing, false))
            continue;
        auto each = std::make_unique<QoWall>(wall);
        each->faces = piece.faces;
        each->faces.first.NormalizeArcDirection();
        each->faces.second.NormalizeArcDirection();
        each->NewId();
        each->SetName(wall.GetName());
        out.push_back(std::move(each));
        ++made;
    }
    return made;
}

// Returns whether an end of the wall lies in or on a column, which can be true even if the faces
// stay the same. The wall is written only in that case.
bool WallScanner::TrimToColumns(QoWall& wall) const
{
    UcDblLine faces = MovedDblLine(wall.faces, -offset);
    bool met = false;
    for (CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
        // Computed anew for each end, since trimming the start changes the centre line on which
        // the other end is judged.
        const UcCurve centre = faces.GetCenterCurve();
        const UcPoint tip = centre.GetEnd(end);
        const UcPoint middle = centre.GetPointAtLength(centre.GetLength() / 2);
        for (int c = 0; c < columns_.GetCount(); ++c) {
            const QoColumn* column = AsColumn(columns_[c]);
            if (!column || column->ContainsPoint(tip, kSegmentTolerance) == 0)
                continue;
            met = true;
            const std::optional<DblLineCut> cut = faces.CutByRegionAlongCentre(columnOutlines_[c]);
            if (cut) {
                for (const UcDblLine* piece : {&cut->before, &cut->after}) {
                    // The piece that holds the middle of the wall is the wall itself; the one
                    // beyond the column is dropped.
                    if (piece->GetLength() > 0 && piece->ContainsPoint(middle, kSegmentTolerance)) {
                        faces = *piece;
                        break;
                    }
                }
            }
            // Only the first column that holds the tip is used for this end.
            break;
        }
    }
    if (met)
        wall.faces = MovedDblLine(faces, offset);
    return met;
}

// Splits a wall with polyline faces at its corners. A stretch with a single side goes through
// recognition as a pair of lines, and a longer one, which holds a smooth joint, is copied directly
// as a polyline wall.
int WallScanner::SplitPolylineWall(const QoWall& wall, NewWalls& out, MemberSpan existing)
{
    if (!wall.faces.HasPolylineFaces())
        return 0;
    const BulgePolyline face1 = wall.faces.first.GetVertices();
    const BulgePolyline face0 = wall.faces.second.GetVertices();
    const int count = face1.points.GetCount();
    // Vertices of the two faces are paired by position, so the counts must agree, and without an
    // inner vertex there is nothing to split.
    if (count < 3 || face0.points.GetCount() != count)
        return 0;
    std::vector<int> corners;
    for (int i = 1; i + 1 < count; ++i) {
        const double before = face1.bulges[i - 1];
        const double after = face1.bulges[i];
        // Two straight sides always meet at a corner, and two arcs never do. Between a line and an
        // arc the turn decides: 5 or 175 degrees is smooth, 45 is a corner.
        if (before == 0 && after == 0) {
            corners.push_back(i);
            continue;
        }
        if (before != 0 && after != 0)
            continue;
        const double turn = GetVertexTurnAngle(face1, i);
        if (turn > kCornerAngle && std::abs(turn - kPi) > kCornerAngle)
            corners.push_back(i);
    }
    if (corners.empty())
        return 0;
    // The last vertex ends the last stretch: five points with a corner at 2 give the stretches 0
    // to 2 and 2 to 4.
    corners.push_back(count - 1);
    const std::size_t before = out.size();
    int from = 0;
    for (int corner : corners) {
        if (corner - from == 1) {
            const UcPoint a1 = face1.points[from], b1 = face1.points[corner];
            const UcPoint a0 = face0.points[from], b0 = face0.points[corner];
            const UcCurve s1 =
                face1.bulges[from] != 0 ? UcCurve::Arc(a1, b1, face1.bulges[from]) : UcCurve(a1, b1);
            const UcCurve s0 =
                face0.bulges[from] != 0 ? UcCurve::Arc(a0, b0, face0.bulges[from]) : UcCurve(a0, b0);
            for (const UcCurve& s : {s1, s0})
                if (!IsOnExistingWall(s, existing))
                    AddSegment(s, kSegmentTolerance);
            // The candidate sits on the middle of face 1 with size 0, so its distance to that line
            // is 0.
            FindOrAddCandidate(wall.GetName(), s1.GetMidPoint(), Direction(s1), 0);
        } else {
            auto piece = std::make_unique<QoWall>(wall);
            const double s1 =
                GetDistanceAlongPolyline(face1.points[from], face1.points, face1.bulges, kSegmentTolerance)
                    .distance;
            const double e1 =
                GetDistanceAlongPolyline(face1.points[corner], face1.points, face1.bulges, kSegmentTolerance)
                    .distance;
            const double s0 =
                GetDistanceAlongPolyline(face0.points[from], face0.points, face0.bulges, kSegmentTolerance)
                    .distance;
            const double e0 =
                GetDistanceAlongPolyline(face0.points[corner], face0.points, face0.bulges, kSegmentTolerance)
                    .distance;
            // The stretch is taken from each face by its own distances, because the two faces
            // differ in length around a bend.
            piece->faces.first.SetFromBulgePolyline(face1.points, face1.bulges, s1, e1);
            piece->faces.second.SetFromBulgePolyline(face0.points, face0.bulges, s0, e0);
            piece->faces.first.NormalizeArcDirection();
            piece->faces.second.NormalizeArcDirection();
            piece->NewId();
            piece->SetName(wall.GetName());
            out.push_back(std::move(piece));
        }
        from = corner;
    }
    Recognize(wall, out, existing);
    // Counts both the pieces copied here and the walls that Recognize added.
    return static_cast<int>(out.size() - before);
}

// Without a kind, every member that has a double line is tested. The members are moved by `offset`
// to where `faces` lie, so the default fits callers whose faces are already in the members'
// coordinates.
bool WallOverlapsExisting(const UcDblLine& faces, MemberSpan members, bool parallelOnly,
                          const UcPoint& offset, std::optional<MemberKind> kind)
{
    const Extents box = GetDblLineBox(faces);
    for (const QoObject* member : members) {
        const UcDblLine* line = !kind || member->GetKind() == *kind ? member->GetDblLine() : nullptr;
        if (!line)
            continue;
        // Both faces of the member must be within one degree of the new wall's first face.
        if (parallelOnly && !(line->first.IsParallelTo(faces.first, kDegree) &&
                              line->second.IsParallelTo(faces.first, kDegree)))
            continue;
        const UcDblLine moved = MovedDblLine(*line, offset);
        const Extents other = GetDblLineBox(moved);
        // Boxes that lie apart by more than the tolerance cannot overlap, which spares most
        // members the costlier crossing test.
        if (other.min.x > box.max.x + kSegmentTolerance || other.max.x < box.min.x - kSegmentTolerance ||
            other.min.y > box.max.y + kSegmentTolerance || other.max.y < box.min.y - kSegmentTolerance)
            continue;
        if (moved.Crosses(faces, CrossMode::Through))
            return true;
    }
    return false;
}

} // namespace kestrane
