/*
 * Recognises girders in a drawing by pairing text marks with two parallel lines beside them.
 * Entities are sorted into marks, outline lines and drawn columns; then the marks in turn look for
 * their faces, which are lengthened, made to end alike, split at the columns and fitted to them.
 * Found lines and naming marks are struck off in one shared Recognition, so the order of the marks
 * decides who gets a line. SetColumns has to run before a scan or a split, because the columns
 * come from there alone.
 */
#include "members/girder/girder_scan.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/collinear.h"
#include "geometry/crossings.h"
#include "geometry/dynamic_box_index.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polyline_search.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_standards.h"
#include "model/member_link.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <unordered_map>

namespace kestrane {

namespace {

/// A mark is a text box: more points than a bare insertion point.
constexpr int kMinMarkPoints = 3;
constexpr char16_t kNothingRecognisedNotice[] =
    u"선택한 객체에서 보를 찾지 못했습니다. 자동스캔의 부재인식 색상과 큰보, 작은보 부호 문자가 도면의 보와 "
    u"같은지, 보의 양면이 선이나 폴리선이고 부재명이 한 줄 문자(TEXT)인지 확인하십시오.";
constexpr double kBandTolerance = tolerance::kDrawing;
constexpr double kSameSegment = 0.01;
// Half the length of the line laid through a mark's centre to tell left from right. It gives a
// direction and does not limit the search.
constexpr double kTextLineHalf = 100;
constexpr double kEndTestRatio = 1.2;
constexpr double kOutwardStep = 2;
constexpr double kFitTolerance = tolerance::kJoin;
// A piece of exactly this width is dropped too; a girder has to be wider.
constexpr double kLeastGirderWidth = 50;
// Two, because trimming the longer face can leave the other one longer, and the second pass then
// trims that one.
constexpr int kCompletionPasses = 2;
/// A mark beside the found one counts when it runs within this many times the angle tolerance.
constexpr double kMarkAngleFactor = 3;

double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The mean of the points, not the centre of the area, so a corner given twice pulls it over. An
// empty list gives the untouched sum instead of a division by zero.
UcPoint Centroid(PointSpan points)
{
    UcPoint sum;
    for (const UcPoint& p : points)
        sum += p;
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

// Subtracts `by` and leaves z alone: (1500, 200) moved by (1000, 0) is (500, 200).
UcPoint Moved(const UcPoint& p, const UcPoint& by)
{
    return {p.x - by.x, p.y - by.y, p.z};
}

// Looks along a-b and not across it: with a at (0, 0) and b at (100, 0), the point (50, 900) is in
// the band. How far off the line a point lies has to be tested separately.
bool InBand(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    return IsProjectionOnSegment(p, a, b, kBandTolerance);
}

bool ContainsAnyPoint(const Extents& box, double widen, PointSpan points)
{
    return std::ranges::any_of(points, [&](const UcPoint& p) {
        return p.x >= box.min.x - widen && p.x <= box.max.x + widen && p.y >= box.min.y - widen &&
               p.y <= box.max.y + widen;
    });
}

// Empty groups are dropped because QString::contains finds an empty string in any text, so a stray
// comma would turn each text into a mark. "G, kg,," gives G and KG.
QStringList SplitLetters(const QString& letters)
{
    QStringList groups;
    for (const QString& group : letters.split(u','))
        if (!group.trimmed().isEmpty())
            groups << group.trimmed().toUpper();
    return groups;
}

bool HoldsAny(const QString& upper, const QStringList& groups)
{
    return std::ranges::any_of(groups, [&](const QString& g) { return upper.contains(g); });
}

/// The letter groups of both kinds of mark, split once for the many texts of a scan.
struct GirderMarkLetters {
    QStringList large;
    QStringList small;

    explicit GirderMarkLetters(const MemberScanOptions& options)
        : large(SplitLetters(options.nameKeywords)), small(SplitLetters(options.beamKeywords))
    {
    }

    // Large letters are tried first and may stand anywhere in the text, so with G as large and B
    // as small, "GB1" is Large. The text is put in capitals because the groups are.
    GirderMarkClass Classify(const QString& text) const
    {
        const QString upper = text.trimmed().toUpper();
        if (HoldsAny(upper, large))
            return GirderMarkClass::Large;
        if (HoldsAny(upper, small))
            return GirderMarkClass::Small;
        return GirderMarkClass::None;
    }
};

} // namespace

GirderMarkClass ClassifyGirderMark(const MemberScanOptions& options, const QString& text)
{
    return GirderMarkLetters(options).Classify(text);
}

/// A face found for a mark: a straight piece of a drawn line, and where it came from.
struct GirderScanFace {
    UcPoint start;
    UcPoint end;
    // Index into the scan's lines, by which FindFaces strikes the line off; lengthening the face
    // does not change it.
    int line = -1;
    int color = 0;
    double distance = 0;
    // The side of the mark's reading direction on which the line lies. Entries of `setAside` and
    // `nearLines` leave this and the distance at their defaults.
    bool left = false;

    double Length() const { return PlaneDistance(start, end); }
    UcCurve Curve() const { return {start, end}; }
};

namespace {

/// Lengthens a face by a touching piece p-q; false when it does not touch.
bool LengthenFace(GirderScanFace& face, const UcPoint& p, const UcPoint& q, double samePoint)
{
    const double angle = GetAngle(face.start, face.end);
    // The step tells the two ends apart. Take a face from 0 to 100 and a piece from 100 to 150:
    // the far end is moved out to 102, so 100 is not between 102 and 150 and the start stays;
    // between -2 and 150 it is, and the end becomes 150. This needs a band tolerance smaller than
    // the step.
    const UcPoint outward(std::cos(angle) * kOutwardStep, std::sin(angle) * kOutwardStep);
    const UcPoint s2 = face.start - outward;
    const UcPoint e2 = face.end + outward;
    // The piece may touch the corner or overlap the face. The distance across is not looked at in
    // the overlap, so the caller has to make sure that the two are collinear.
    const auto at = [&](const UcPoint& x, const UcPoint& corner) {
        return IsSamePoint(x, corner, samePoint) || InBand(x, face.start, face.end);
    };
    if (at(p, face.start) && InBand(p, e2, q))
        face.start = q;
    else if (at(q, face.start) && InBand(q, e2, p))
        face.start = p;
    else if (at(p, face.end) && InBand(p, s2, q))
        face.end = q;
    else if (at(q, face.end) && InBand(q, s2, p))
        face.end = p;
    else
        return false;
    return true;
}

/// Whether two closed outlines have the same corners, in any order of their start.
bool IsSameOutline(PointSpan a, PointSpan b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    // Direction and starting corner play no part, so an outline drawn the other way round still
    // counts as the same.
    return std::ranges::all_of(a, [&](const UcPoint& p) {
        return std::ranges::any_of(b, [&](const UcPoint& q) { return IsSamePoint(p, q, tolerance); });
    });
}

} // namespace

/// What one scan works on.
struct GirderScanContext::Recognition {
    OutlineEntityList lines;
    std::vector<UcEnt> marks;
    // Parallel to `marks`: set for a mark that was chosen as a name, which keeps it from searching
    // for faces or naming a girder later.
    std::vector<bool> used;
    /// Pieces that lengthened no face of the mark at hand.
    std::vector<Face> setAside;
    /// Lines near the faces of the mark at hand, parallel to them.
    std::vector<Face> nearLines;
    /// Faces of the floor's girders, in drawing coordinates.
    std::vector<std::array<UcPoint, 2>> floorFaces;
    // Its ids are positions in `floorFaces`, so a face has to be added to both together.
    DynamicBoxIndex floorFaceIndex;

    /// Whether the segment, in member coordinates, is one of those faces.
    bool IsFloorFace(const UcPoint& a, const UcPoint& b, double tolerance) const
    {
        return std::ranges::any_of(floorFaceIndex.FindOverlapping(GetExtents(PointList{a, b}), tolerance),
                                   [&](int id) {
                                       const auto& face = floorFaces[static_cast<std::size_t>(id)];
                                       return IsSameSegment(face[0], face[1], a, b, tolerance);
                                   });
    }
    /// The girders made so far.
    DynamicBoxIndex madeIndex;
    /// The marks by their boxes.
    BoxIndex markIndex;
    /// Set when a line near the mark at hand was left out as a face of one of the floor's girders.
    mutable bool metFloorFace = false;
    /// The marks that made no girder at their turn, and why; told unless a later girder took them.
    std::vector<std::pair<std::size_t, ScanRefusal>> refused;
    // Set for a mark that found faces, even when ChooseMark gave the name to another. A mark that
    // is served but not used may still name a later girder.
    std::vector<bool> served;
};

GirderScanContext::GirderScanContext(const UcPoint& atOrigin) : origin(atOrigin)
{
    const StdSettingsDB& settings = GetGirderStandards();
    options = settings.girderScan;
    columnColor = settings.columnScan.markColor;
}

// The option is in tenths of a degree and the answer in radians: 5 gives 0.5 degrees, about
// 0.0087.
double GirderScanContext::SameAngle() const
{
    return options.angleTolerance / 10.0 * kDegree;
}

// Adds to the columns already set and builds the index again over the lot, so that an index hit is
// a position in both `columns_` and `columnOutlines_`. The answer counts the columns of this call;
// supports of other kinds are passed over.
int GirderScanContext::SetColumns(MemberSpan supports)
{
    int count = 0;
    for (QoObject* member : supports) {
        if (member->GetKind() == MemberKind::Column) {
            columns_.push_back(member);
            columnOutlines_.push_back(member->GetOutlinePoints());
            ++count;
        }
    }
    std::vector<Extents> boxes;
    for (const PointList& outline : columnOutlines_)
        boxes.push_back(GetExtents(outline));
    columnIndex_ = BoxIndex(boxes);
    return count;
}

// Compares boxes, so a hit is a candidate and no more; a round or turned column needs an exact
// test afterwards.
std::vector<int> GirderScanContext::FindColumnsNear(const Extents& box, double tolerance) const
{
    return columnIndex_.FindOverlapping(box, tolerance);
}

std::vector<PointList> GirderScanContext::GetColumnOutlinesNear(const UcDblLine& line) const
{
    std::vector<PointList> near;
    for (const int i : FindColumnsNear(GetExtents(line.GetDividedOutline()), kFitTolerance))
        near.push_back(columnOutlines_[static_cast<std::size_t>(i)]);
    return near;
}

bool GirderScanContext::IsOnColumnOutline(const OutlineLine& line) const
{
    for (const int i : FindColumnsNear(line.GetBox(), kFitTolerance)) {
        // Closed by repeating the first corner, so that the side from the last corner back to the
        // first is tested too. The whole line has to lie on one column: a line running from one
        // column to the next does not count.
        PointList closed = columnOutlines_[static_cast<std::size_t>(i)];
        if (closed.IsEmpty())
            continue;
        closed.Add(closed[0]);
        if (std::ranges::all_of(line.points,
                                [&](const UcPoint& p) { return IsPointOnPolyline(closed, p, kFitTolerance); }))
            return true;
    }
    return false;
}

int GirderScanContext::Scan(UcCadLink& link, const QoGirder& pattern, NewGirders& out,
                            MemberSpan floorMembers)
{
    ReadOptions read;
    read.application = QStringLiteral("Kestrane");
    UserSelection picked =
        SelectEnts(link, GetMessageText(Message::SelectObjects),
                   {EntKind::Text, EntKind::Line, EntKind::LwPolyline, EntKind::Polyline, EntKind::Hatch}, read);
    // A selection that holds nothing of those kinds is told as one without girders; giving up is not.
    if (!picked && link.WasCancelled())
        return 0;
    // ScanEntities answers 0 both when it finds nothing and when the user says no to the column
    // question. The flag tells the two apart, so that a refusal is not followed by the notice.
    bool declined = false;
    const std::size_t before = out.size();
    const int found = ScanEntities(std::move(picked.ents), pattern, out, floorMembers, [&link, &declined] {
        declined = !AskYesNo(link, GetMessageText(Message::AskColumnNotOfLowerFloor));
        return !declined;
    });
    if (out.size() == before && !declined)
        MessageBox(link, QString::fromUtf16(kNothingRecognisedNotice));
    return found;
}

// Small marks come first in the drawing's order, then the large ones from last to first: b1, b2,
// G1, G2 become b1, b2, G2, G1. Recognize works through `marks` in this order, so a small mark
// gets the first go at a line that both could use. Texts that fit neither letter group and lines
// of a colour other than `markColor` are left out.
void GirderScanContext::Classify(UcEntList& selected, Recognition& scan, std::vector<int>& columnFloors) const
{
    const GirderMarkLetters letters(options);
    // Both met from the last entity to the first: the small marks are taken back in the drawing's order.
    std::vector<UcEnt> small;
    std::vector<UcEnt> large;
    for (int i = selected.GetCount() - 1; i >= 0; --i) {
        UcEnt& ent = selected[i];
        // Hatches serve to learn the floors of the columns drawn in the selection, with each floor
        // listed once. A hatch without column data is passed over.
        if (ent.kind == EntKind::Hatch) {
            MemberLink link;
            if (ReadMemberXData(ent, &link) == MemberKind::Column &&
                std::ranges::find(columnFloors, link.floor) == columnFloors.end())
                columnFloors.push_back(link.floor);
        } else if (IsTextKind(ent.kind)) {
            if (static_cast<int>(ent.points.size()) < kMinMarkPoints)
                continue;
            ent.text = ent.text.trimmed();
            switch (letters.Classify(ent.text)) {
            case GirderMarkClass::Large:
                large.push_back(std::move(ent));
                break;
            case GirderMarkClass::Small:
                small.push_back(std::move(ent));
                break;
            case GirderMarkClass::None:
                break;
            }
        } else if (ent.color == options.markColor) {
            // Lines and marks are shifted once, here and in `take`; the searches and the girders
            // made from them then work in the shifted coordinates.
            ent.Move(-origin);
            scan.lines.AddOutlineEntity(ent);
        }
    }
    scan.marks.reserve(small.size() + large.size());
    const auto take = [&](UcEnt& mark) {
        mark.Move(-origin);
        scan.marks.push_back(std::move(mark));
    };
    std::ranges::for_each(small | std::views::reverse, take);
    std::ranges::for_each(large, take);
}

int GirderScanContext::ScanEntities(UcEntList selected, const QoGirder& pattern, NewGirders& out,
                                    MemberSpan floorMembers, const std::function<bool()>& askOtherFloor)
{
    Recognition scan;
    std::vector<int> columnFloors;
    Classify(selected, scan, columnFloors);
    // The question comes up when the selection shows columns and none of them is on the floor of
    // the first set column. With columns set from floor 2, hatches of floors 2 and 3 raise no
    // question. A missing callback counts as a no.
    if (!columns_.IsEmpty() && !columnFloors.empty() &&
        std::ranges::find(columnFloors, columns_[0]->GetFloor()) == columnFloors.end() &&
        !(askOtherFloor && askOtherFloor()))
        return 0;
    for (const QoObject* member : floorMembers) {
        if (member->GetKind() != MemberKind::Girder || !member->GetDblLine())
            continue;
        for (const UcCurve* face : {&member->GetDblLine()->first, &member->GetDblLine()->second}) {
            const int id = static_cast<int>(scan.floorFaces.size());
            // Taken as the members hold them, without a shift, because the drawn lines compared
            // with them have already been moved by the origin.
            scan.floorFaces.push_back({face->start, face->end});
            scan.floorFaceIndex.Set(id, GetExtents(PointList{face->start, face->end}));
        }
    }
    scan.used.assign(scan.marks.size(), false);
    scan.served.assign(scan.marks.size(), false);
    std::vector<Extents> markBoxes;
    for (const UcEnt& mark : scan.marks)
        markBoxes.push_back(GetExtents(mark.points));
    scan.markIndex = BoxIndex(markBoxes);
    QoGirderPtrArray order;
    NewGirders made;
    const int lines = scan.lines.GetCount();
    Recognize(pattern, scan, order, made);
    PublishMemberScanReport(MakeReport(scan, lines, static_cast<int>(made.size())));
    // What the caller had in `out` is dropped here, after recognition; the early return above
    // leaves it as it was.
    out.clear();
    // `order` knows the sequence of the girders, while `made` owns them in the order of making.
    // The map points at the owners inside `made`, so `made` must not grow until the last one has
    // been moved out.
    std::unordered_map<const QoGirder*, std::unique_ptr<QoGirder>*> owners;
    for (auto& girder : made)
        owners.emplace(girder.get(), &girder);
    for (QoGirder* girder : order)
        out.push_back(std::move(*owners.at(girder)));
    return static_cast<int>(out.size());
}

// Takes a and b before the shift and moves them by the origin itself. Both ends have to match
// those of one face, so a short stretch of a longer face is no match.
bool GirderScanContext::LiesOnGirderFace(const UcPoint& a, const UcPoint& b, MemberSpan floorMembers,
                                         double tolerance) const
{
    const UcPoint p = Moved(a, origin);
    const UcPoint q = Moved(b, origin);
    for (const QoObject* member : floorMembers) {
        const UcDblLine* line = member->GetKind() == MemberKind::Girder ? member->GetDblLine() : nullptr;
        if (line && (line->first.HasEnds(p, q, tolerance) || line->second.HasEnds(p, q, tolerance)))
            return true;
    }
    return false;
}

void GirderScanContext::Recognize(const QoGirder& pattern, Recognition& scan, QoGirderPtrArray& order,
                                  NewGirders& made) const
{
    for (std::size_t m = 0; m < scan.marks.size(); ++m) {
        if (scan.used[m] || static_cast<int>(scan.marks[m].points.size()) < kMinMarkPoints)
            continue;
        // Cleared for each mark that searches, since WhyNoFaces reads it to explain this mark's
        // failure and not an earlier one's.
        scan.metFloorFace = false;
        const std::optional<UcDblLine> faces = FindFaces(scan.marks[m], scan);
        if (!faces) {
            scan.refused.emplace_back(m, WhyNoFaces(scan.marks[m], scan, made));
            continue;
        }
        // The name can go to a later mark, which is then skipped at its turn, or to one that
        // failed earlier, whose refusal MakeReport then leaves out.
        const int mark = ChooseMark(*faces, static_cast<int>(m), scan);
        // The mark that found the faces has served its girder, whichever mark names it.
        scan.served[m] = true;
        scan.used[static_cast<std::size_t>(mark)] = true;
        UcDblLineArray pieces =
            SplitDblLineAtSupports(GetColumnOutlinesNear(*faces), *faces).value_or(UcDblLineArray{*faces});
        // The pieces of one mark go in running order; the marks follow each other.
        QoGirderPtrArray pieceOrder;
        for (UcDblLine& piece : pieces) {
            // Fitted before the duplicate test, so that finished outlines are compared. A piece is
            // a repeat when its middle lies in a girder already made or when the corners agree,
            // and this includes the pieces made just before from the same mark.
            FitIntoColumns(piece);
            const UcPoint middle = piece.GetMidPoint();
            const PointList outline = piece.GetDividedOutline();
            const bool duplicate = std::ranges::any_of(
                scan.madeIndex.FindOverlapping(GetExtents(outline), kFitTolerance), [&](int id) {
                    const QoGirder& other = *made[static_cast<std::size_t>(id)];
                    return other.faces.ContainsPoint(middle, kFitTolerance) ||
                           IsSameOutline(other.faces.GetDividedOutline(), outline, kFitTolerance);
                });
            if (duplicate)
                continue;
            auto girder = std::make_unique<QoGirder>(pattern);
            girder->SetName(scan.marks[static_cast<std::size_t>(mark)].text);
            girder->faces = piece;
            if (!girder->HasValidFaces() || girder->GetWidth() <= kLeastGirderWidth)
                continue;
            girder->NewId();
            InsertInChainOrder(pieceOrder, girder.get());
            // The id has to be the position that the girder is about to get in `made`, so this
            // goes before the push_back.
            scan.madeIndex.Set(static_cast<int>(made.size()), GetExtents(outline));
            made.push_back(std::move(girder));
        }
        // Filed under the mark that gave the name, not the one that found the faces. That mark is
        // already flagged as used, which is why MakeReport makes an exception for this refusal.
        if (pieceOrder.IsEmpty())
            scan.refused.emplace_back(static_cast<std::size_t>(mark), ScanRefusal::Repeated);
        order.Append(std::move(pieceOrder));
    }
}

// A floor face met on the way decides first, then a girder of this scan under the mark's centre.
// NothingNear is what remains, so it also stands for lines that were found but made no pair.
ScanRefusal GirderScanContext::WhyNoFaces(const UcEnt& mark, const Recognition& scan,
                                          const NewGirders& made) const
{
    if (scan.metFloorFace)
        return ScanRefusal::OnExistingMember;
    // A mark that stands on a girder of this scan lost its faces to the mark that names it.
    const UcPoint z = Centroid(mark.points);
    const bool onMade = std::ranges::any_of(
        scan.madeIndex.FindOverlapping(GetExtents(PointList{z}), kFitTolerance), [&](int id) {
            return made[static_cast<std::size_t>(id)]->faces.ContainsPoint(z, kFitTolerance);
        });
    return onMade ? ScanRefusal::TakenByAnother : ScanRefusal::NothingNear;
}

MemberScanReport GirderScanContext::MakeReport(const Recognition& scan, int lines, int made) const
{
    MemberScanReport report{.kind = MemberKind::Girder,
                      .marks = static_cast<int>(scan.marks.size()),
                      .outlines = lines,
                      .made = made};
    // Starts from the count of all the lines and sorts those left over. With 10 lines, 4 struck
    // off and 1 of the other 6 on a column, the report has 9 outlines, 5 of them unused.
    for (int i = 0; i < scan.lines.GetCount(); ++i) {
        if (scan.lines.IsRemoved(i))
            continue;
        if (IsOnColumnOutline(scan.lines[i]))
            --report.outlines;
        else
            ++report.unusedOutlines;
    }
    for (const auto& [index, why] : scan.refused) {
        // A mark that a later girder took as its name is no longer unused.
        if (why != ScanRefusal::Repeated && (scan.used[index] || scan.served[index]))
            continue;
        const UcEnt& mark = scan.marks[index];
        report.unusedMarks.push_back(
            {.text = mark.text, .at = Moved(Centroid(mark.points), origin), .handle = mark.handle, .why = why});
    }
    return report;
}

std::vector<GirderScanContext::Face> GirderScanContext::FindCandidates(const UcEnt& mark,
                                                                       const Recognition& scan) const
{
    const UcPoint z = Centroid(mark.points);
    const double d = GetAngle(mark.points[0], mark.points[1]);
    const UcPoint t1 = z - UcPoint(std::cos(d), std::sin(d)) * kTextLineHalf;
    const UcPoint t2 = z + UcPoint(std::cos(d), std::sin(d)) * kTextLineHalf;
    const double range = options.searchRange;
    std::vector<Face> left;
    std::vector<Face> right;
    for (const int index : scan.lines.FindNear(GetExtents(mark.points), range)) {
        const OutlineLine& line = scan.lines[index];
        if (!ContainsAnyPoint(line.GetBox(), range, mark.points))
            continue;
        const UcPoint& a = line.points[0];
        const UcPoint& b = line.points[1];
        if (CompareDirections(GetAngle(a, b), d, SameAngle()) == DirectionMatch::None || !InBand(z, a, b))
            continue;
        const double distance = GetDistanceToLine(z, a, b);
        if (distance > range)
            continue;
        // Comes after the tests of direction, position and distance, so that `metFloorFace` is set
        // just by a line that would otherwise have been a candidate.
        if (scan.IsFloorFace(a, b, kFitTolerance)) {
            scan.metFloorFace = true;
            continue;
        }
        // One end is enough to tell the side, as the line is already known to run along the mark.
        const bool onLeft = GetPointSide(t1, t2, a) == LineSide::Left;
        std::vector<Face>& side = onLeft ? left : right;
        const bool listed = std::ranges::any_of(
            side, [&](const Face& f) { return IsSameSegment(f.start, f.end, a, b, kSameSegment); });
        if (listed)
            continue;
        const Face face{a, b, index, line.color, distance, onLeft};
        // Keeps each side sorted from near to far, which the merge below needs. ChooseFaces in
        // turn takes the first face of the merged list as the nearest.
        const auto place = std::ranges::find_if(side, [&](const Face& f) { return f.distance >= distance; });
        side.insert(place, face);
    }
    std::vector<Face> merged;
    std::ranges::merge(left, right, std::back_inserter(merged),
                       [](const Face& a, const Face& b) { return a.distance < b.distance; });
    return merged;
}

std::optional<UcDblLine> GirderScanContext::FindFaces(const UcEnt& mark, Recognition& scan) const
{
    std::vector<Face> faces = FindCandidates(mark, scan);
    LengthenByTouchingPieces(faces, scan);
    const UcPoint z = Centroid(mark.points);
    std::optional<std::array<Face, 2>> pair = ChooseFaces(faces, z);
    if (!pair || !CompleteFaces(*pair, z, scan))
        return std::nullopt;
    // Reached with a complete pair; after a failure the lines stay for later marks. The candidates
    // that were not chosen go as well, since ChooseFaces works on a copy of the list, while pieces
    // that merely lengthened a face stay available.
    for (const Face& face : faces)
        scan.lines.Remove(face.line);
    QoGirder shaped;
    shaped.SetFaces((*pair)[0].Curve(), (*pair)[1].Curve());
    return shaped.faces;
}

void GirderScanContext::LengthenByTouchingPieces(std::vector<Face>& faces, Recognition& scan) const
{
    scan.setAside.clear();
    scan.nearLines.clear();
    if (faces.empty())
        return;
    PointList ends;
    for (const Face& f : faces) {
        ends.push_back(f.start);
        ends.push_back(f.end);
    }
    const double d = GetAngle(faces[0].start, faces[0].end);
    for (const int index : scan.lines.FindNear(GetExtents(ends), SamePoint())) {
        if (std::ranges::any_of(faces, [index](const Face& f) { return f.line == index; }))
            continue;
        const OutlineLine& line = scan.lines[index];
        const UcPoint& p = line.points[0];
        const UcPoint& q = line.points[1];
        if (CompareDirections(GetAngle(p, q), d, SameAngle()) == DirectionMatch::None)
            continue;
        // Kept whether or not the piece lengthens a face, because TryColumnSides looks here for
        // lines that run along a whole face.
        scan.nearLines.push_back({p, q, index, line.color});
        bool lengthened = false;
        for (const bool leftSide : {true, false}) {
            for (Face& face : faces) {
                // Left faces come first and `lengthened` stops after one, so a piece goes to a
                // single face. That face is longer from then on, and later pieces are measured
                // against its new ends.
                if (lengthened || face.left != leftSide || face.color != line.color ||
                    GetOverlapLength(face.start, face.end, p, q, kBandTolerance) < 0 ||
                    !AreSegmentsCollinear(face.start, face.end, p, q, kBandTolerance))
                    continue;
                const bool pAcross = InBand(p, face.start, face.end);
                const bool qAcross = InBand(q, face.start, face.end);
                // Exactly one end may lie beside the face. Against a face from 0 to 100, a piece
                // from 80 to 150 lengthens it; one from 20 to 80 adds nothing and one from -10 to
                // 110 has no end to join at, so both are set aside.
                if (pAcross != qAcross)
                    lengthened = LengthenFace(face, p, q, SamePoint());
            }
        }
        if (!lengthened)
            scan.setAside.push_back({p, q, index, line.color});
    }
}

std::optional<std::array<GirderScanFace, 2>> GirderScanContext::ChooseFaces(std::vector<Face> faces,
                                                                            const UcPoint& z) const
{
    const auto across = [&](const Face& f) { return InBand(z, f.start, f.end); };
    if (std::ranges::count_if(faces, across) > 1)
        std::erase_if(faces, [&](const Face& f) { return !across(f); });
    if (faces.size() < 2)
        return std::nullopt;
    // Two faces are a pair here whatever their width or colour; the choice below is for three and
    // more.
    if (faces.size() == 2)
        return std::array{faces[0], faces[1]};
    const Face& c0 = faces[0];
    // A line as long as the nearest one becomes its partner without a test of width. As the faces
    // run from near to far, the closest such line wins.
    for (std::size_t i = 1; i < faces.size(); ++i) {
        if (std::abs(faces[i].Length() - c0.Length()) <= SamePoint())
            return std::array{c0, faces[i]};
    }
    // The nearest line is measured against the girder faces beyond it, so it is not one of them.
    std::vector<const Face*> girderLines;
    for (std::size_t i = 1; i < faces.size(); ++i) {
        if (faces[i].color != columnColor)
            girderLines.push_back(&faces[i]);
    }
    if (girderLines.empty())
        return std::nullopt;
    // Fractions are cut off, so a gap of 299.9 is tested as 299.
    const auto width = [](const Face& a, const Face& b) {
        return static_cast<int>(a.Curve().GetMidDistanceTo(b.Curve(), true));
    };
    // Gives the face the ends of the other one, on its own line and in the other's direction. The
    // second projection uses the moved start, which is still on that line.
    const auto fitted = [](Face face, const Face& to) {
        face.start = ProjectPointOnLine(to.start, face.start, face.end);
        face.end = ProjectPointOnLine(to.end, face.start, face.end);
        return face;
    };
    const Face& m = *girderLines[0];
    if (girderLines.size() == 1) {
        if (IsWidthAllowed(width(c0, m)))
            return std::array{fitted(c0, m), m};
        return std::nullopt;
    }
    const Face& n = *girderLines[1];
    // Say `minSize` is 200. With gaps of 100 from c0 to m and 300 from m to n, the pair is m and n
    // if 300 is an allowed width. With gaps of 250 and 400 the mark gets no faces, as 400 is not
    // more than twice 250; with 250 and 600 the pair is c0 and n.
    if (width(c0, m) < options.minSize && IsWidthAllowed(width(m, n)))
        return std::array{m, n};
    if (width(m, n) <= 2 * width(c0, m))
        return std::nullopt;
    return std::array{fitted(c0, n), n};
}

namespace {

/// The end test: the feet of one face's ends on the other's line lie near the other's ends.
bool EndsAgree(std::array<GirderScanFace, 2>& pair)
{
    GirderScanFace& a = pair[0];
    GirderScanFace& b = pair[1];
    // Turns b so that its start lies opposite the start of a. The turn stays in the pair even when
    // the answer is false.
    if (DoSegmentsIntersect(a.start, b.start, b.end, a.end, kBandTolerance))
        std::swap(b.start, b.end);
    const UcPoint footStart = ProjectPointOnLine(a.start, b.start, b.end);
    const UcPoint footEnd = ProjectPointOnLine(a.end, b.start, b.end);
    // The offsets are judged by the gap between the faces: when they are 300 apart, each end may
    // be off by less than 360. Faces on one line have a gap of 0 and fail.
    const double w = PlaneDistance(a.start, footStart);
    return PlaneDistance(footStart, b.start) < kEndTestRatio * w &&
           PlaneDistance(footEnd, b.end) < kEndTestRatio * w;
}

} // namespace

// Ends the longer face at cross lines that also meet an end of the shorter one. With the longer
// from 0 to 1000, the shorter from 0 to 800, the mark's foot at 400 and a line across both at 800,
// the crossing lies on the end side of the foot, and the longer face then ends at 800.
void GirderScanContext::CompleteToEndLines(std::array<Face, 2>& pair, const UcPoint& z,
                                           const Recognition& scan) const
{
    const bool firstLonger = pair[0].Length() > pair[1].Length();
    Face& longer = firstLonger ? pair[0] : pair[1];
    const Face& shorter = firstLonger ? pair[1] : pair[0];
    const UcPoint foot = ProjectPointOnLine(z, longer.start, longer.end);
    const LineSegment longLine = ExtendSegment(longer.start, longer.end, SamePoint());
    const LineSegment shortLine = ExtendSegment(shorter.start, shorter.end, SamePoint());
    std::optional<UcPoint> newStart;
    std::optional<UcPoint> newEnd;
    PointList box{longer.start, longer.end, shorter.start, shorter.end};
    for (const int index : scan.lines.FindNear(GetExtents(box), SamePoint())) {
        const OutlineLine& line = scan.lines[index];
        const LineSegment piece = ExtendSegment(line.points[0], line.points[1], SamePoint());
        if (!DoSegmentsIntersect(piece.start, piece.end, longLine.start, longLine.end, kBandTolerance))
            continue;
        const std::optional<UcPoint> onShort =
            GetLineIntersection(piece.start, piece.end, shortLine.start, shortLine.end);
        if (!onShort || (!IsSamePoint(*onShort, shorter.start, SamePoint() + kBandTolerance) &&
                         !IsSamePoint(*onShort, shorter.end, SamePoint() + kBandTolerance)))
            continue;
        const std::optional<UcPoint> cross =
            GetLineIntersection(piece.start, piece.end, longer.start, longer.end);
        if (!cross)
            continue;
        // A crossing belongs to the start when it lies between start and foot, or farther from the
        // end than the foot does. The second test takes in a crossing slightly before the start,
        // which the lengthened lines allow.
        const bool startSide = IsPointOnSegment(*cross, longer.start, foot, kBandTolerance) ||
                               GetDistance(*cross, longer.end) > GetDistance(foot, longer.end);
        std::optional<UcPoint>& side = startSide ? newStart : newEnd;
        // Of several crossings on one side, the one nearest the mark's foot wins, whatever order
        // the lines come in.
        if (!side || PlaneDistance(*cross, foot) < PlaneDistance(*side, foot))
            side = *cross;
    }
    if (newStart)
        longer.start = *newStart;
    if (newEnd)
        longer.end = *newEnd;
}

// The attempts go from the mildest to the strongest, and the first success ends them: faces that
// agree are left alone, and pieces are added when nothing simpler holds. EndsAgree also turns the
// faces to run the same way before the last two attempts, which match start with start.
bool GirderScanContext::CompleteFaces(std::array<Face, 2>& pair, const UcPoint& z,
                                      const Recognition& scan) const
{
    const auto agree = [&] { return std::abs(pair[0].Length() - pair[1].Length()) <= SamePoint(); };
    for (int pass = 0; pass < kCompletionPasses && !agree(); ++pass)
        CompleteToEndLines(pair, z, scan);
    // Faces of one length are complete; only others must show that their ends face each other.
    return agree() || EndsAgree(pair) || TrySetAsidePieces(pair, scan) || TryColumnSides(pair, scan);
}

bool GirderScanContext::TrySetAsidePieces(std::array<Face, 2>& pair, const Recognition& scan) const
{
    for (const Face& piece : scan.setAside) {
        for (int side = 0; side < 2; ++side) {
            Face& face = pair[static_cast<std::size_t>(side)];
            const Face& other = pair[static_cast<std::size_t>(1 - side)];
            // Nearness to the line is all that is asked, so a piece beyond a gap can serve. The
            // other face is not tried once the piece has been fitted to one.
            if (GetDistanceToLine(piece.start, face.start, face.end) > kBandTolerance ||
                GetDistanceToLine(piece.end, face.start, face.end) > kBandTolerance)
                continue;
            UcPoint p = piece.start;
            UcPoint q = piece.end;
            if (DoSegmentsIntersect(p, other.start, q, other.end, kBandTolerance))
                std::swap(p, q);
            const Face kept = face;
            // With the face from 200 to 500, its partner from 0 to 500 and a piece from 0 to 100,
            // the piece's far end 100 lies between 0 and 500, so the start moves to 0 and the gap
            // is bridged. A piece from 600 to 700 fails this test and moves the end to 700.
            if (InBand(q, p, face.end))
                face.start = p;
            else
                face.end = q;
            if (EndsAgree(pair))
                return true;
            // Undone before the next piece is tried, so that failed pieces do not add up.
            face = kept;
            break;
        }
    }
    return false;
}

bool GirderScanContext::TryColumnSides(std::array<Face, 2>& pair, const Recognition& scan) const
{
    // The carrier is another line along which both ends of the face lie; the candidates themselves
    // are not in `nearLines`. Both faces need one, or the attempt ends before anything is changed.
    const auto carrier = [&](const Face& face) -> const Face* {
        for (const Face& line : scan.nearLines) {
            if (IsPointOnSegment(face.start, line.start, line.end, SamePoint()) &&
                IsPointOnSegment(face.end, line.start, line.end, SamePoint()))
                return &line;
        }
        return nullptr;
    };
    const Face* firstCarrier = carrier(pair[0]);
    const Face* secondCarrier = carrier(pair[1]);
    if (!firstCarrier || !secondCarrier)
        return false;
    const auto lengthenShort = [&](Face& face, const Face& other, const Face& carrying) {
        const UcPoint footStart = ProjectPointOnLine(other.start, face.start, face.end);
        const UcPoint footEnd = ProjectPointOnLine(other.end, face.start, face.end);
        const double w = PlaneDistance(other.start, footStart);
        // An end is short when the foot of the other face's end lies beyond it by more than the
        // gap between the faces. With a gap of 300, a foot 400 past the end counts and one 200
        // past it does not.
        const bool startShort =
            PlaneDistance(footStart, face.start) > w && !InBand(footStart, face.start, face.end);
        const bool endShort = PlaneDistance(footEnd, face.end) > w && !InBand(footEnd, face.start, face.end);
        if (!startShort && !endShort)
            return;
        for (const Face& line : scan.nearLines) {
            if (line.color != columnColor ||
                !AreSegmentsCollinear(line.start, line.end, carrying.start, carrying.end, kBandTolerance))
                continue;
            // The column line has to cover one end of the carrier and not the other, so that it
            // leads on from the carrier instead of lying within it or spanning it.
            if (InBand(carrying.start, line.start, line.end) == InBand(carrying.end, line.start, line.end))
                continue;
            Face lengthened = face;
            if (!LengthenFace(lengthened, line.start, line.end, SamePoint()))
                continue;
            // The gained length is cut back to the foot opposite the other face's end. The first
            // line that lengthens the face ends the search, so at most one end is cut back in a
            // call.
            if (startShort && InBand(footStart, lengthened.start, lengthened.end))
                lengthened.start = footStart;
            else if (endShort && InBand(footEnd, lengthened.start, lengthened.end))
                lengthened.end = footEnd;
            face = lengthened;
            return;
        }
    };
    // The second call measures against the first face as it may just have been lengthened, so the
    // order matters.
    lengthenShort(pair[0], pair[1], *firstCarrier);
    lengthenShort(pair[1], pair[0], *secondCarrier);
    return EndsAgree(pair);
}

int GirderScanContext::ChooseMark(const UcDblLine& faces, int found, const Recognition& scan) const
{
    const UcEnt& mark = scan.marks[static_cast<std::size_t>(found)];
    const double direction = GetAngle(mark.points[0], mark.points[1]);
    const PointList outline = faces.GetDividedOutline();
    const UcCurve centre = faces.GetCenterCurve();
    int best = found;
    // The finding mark holds the name until another is strictly nearer to the centre line, so a
    // tie leaves it with the finder.
    double bestDistance = PlaneDistance(Centroid(mark.points), centre.GetClosestPoint(Centroid(mark.points)));
    for (const int near : scan.markIndex.FindOverlapping(GetExtents(outline), options.searchRange)) {
        const auto i = static_cast<std::size_t>(near);
        const UcEnt& other = scan.marks[i];
        if (static_cast<int>(i) == found || scan.used[i] || other.points.size() < kMinMarkPoints)
            continue;
        // The other mark's box, widened by the search range, has to contain at least one point of
        // the outline, which rules out marks far from them all even when they lie between the
        // faces.
        if (!ContainsAnyPoint(GetExtents(other.points), options.searchRange, outline) ||
            CompareDirections(GetAngle(other.points[0], other.points[1]), direction,
                              kMarkAngleFactor * SameAngle()) == DirectionMatch::None)
            continue;
        const UcPoint c = Centroid(other.points);
        if (!faces.ContainsPoint(c, 0))
            continue;
        const double distance = PlaneDistance(c, centre.GetClosestPoint(c));
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void GirderScanContext::FitIntoColumns(UcDblLine& piece) const
{
    const UcCurve centre = piece.GetCenterCurve();
    const UcPoint middle = piece.GetMidPoint();
    std::array<bool, 2> done{};
    const double reach = GetGirderOption(GirderOption::GirderColumnEndSearchDistance);
    const std::vector<int> near =
        FindColumnsNear(GetExtents(piece.GetDividedOutline()), reach + kFitTolerance);
    for (const int i : near) {
        for (const CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
            const PointList& outline = columnOutlines_[static_cast<std::size_t>(i)];
            // An end whose centre point already sits on a column's outline is finished and is not
            // moved below.
            if (TestPointInPolygon(centre.GetEnd(end), outline, kFitTolerance) == PointLocation::OnOutline)
                done[end == CurveEnd::Start ? 0 : 1] = true;
        }
    }
    if (done[0] && done[1])
        return;
    UcCurve lengthened = centre;
    lengthened.Extend(reach, reach);
    for (const int i : near) {
        const QoObject* column = columns_[static_cast<std::size_t>(i)];
        const PointList& outline = columnOutlines_[static_cast<std::size_t>(i)];
        if (!DoesSegmentCrossPolyline(lengthened.start, lengthened.end, outline, kFitTolerance))
            continue;
        const std::optional<DblLineCut> overlap = piece.CutByRegionAlongCentre(outline);
        // The column belongs to the end that its centre is closer to. The centre line is the one
        // from before the fitting, so a change at one end does not shift this choice for the
        // other.
        const bool nearStart = PlaneDistance(column->GetExtents().Center(), centre.start) <
                               PlaneDistance(column->GetExtents().Center(), centre.end);
        const int side = nearStart ? 0 : 1;
        if (done[static_cast<std::size_t>(side)])
            continue;
        // With a reach of 300 and an end 100 short of the column, the piece grows by 300 and is
        // then cut at the column, which leaves it 100 longer. An end 150 inside the column also
        // grows by 300, twice the length inside, and the cut takes it back to the column's face.
        const double grow = overlap ? 2 * overlap->inside.GetLength() : reach;
        UcDblLine grown = piece;
        grown.ExtendFaces(nearStart ? grow : 0, nearStart ? 0 : grow);
        const std::optional<DblLineCut> cut = grown.CutByRegionAlongCentre(outline);
        if (!cut)
            continue;
        // The part that holds the piece's middle is the girder; the other part lies across the
        // column. When neither holds it, the end stays open for the next column.
        for (const UcDblLine* part : {&cut->before, &cut->after}) {
            if (part->GetLength() > 0 && part->ContainsPoint(middle, kFitTolerance)) {
                piece = *part;
                done[static_cast<std::size_t>(side)] = true;
                break;
            }
        }
    }
}

// Adds the pieces to `out` behind what is there, each a copy of the girder with its own faces and
// a new id. It answers 0 when the split gives no result and also when each piece is left out.
int GirderScanContext::SplitAtColumns(const QoGirder& girder, NewGirders& out, MemberSpan floorMembers) const
{
    const std::optional<UcDblLineArray> pieces =
        SplitDblLineAtSupports(GetColumnOutlinesNear(girder.faces), girder.faces);
    if (!pieces)
        return 0;
    QoGirderPtrArray order;
    NewGirders made;
    for (const UcDblLine& piece : *pieces) {
        // The origin is added because LiesOnGirderFace takes it off again. One face on a girder of
        // the floor is enough to leave the piece out, so a span that has its girder does not get a
        // second.
        if (LiesOnGirderFace(piece.first.start + origin, piece.first.end + origin, floorMembers,
                             kFitTolerance) ||
            LiesOnGirderFace(piece.second.start + origin, piece.second.end + origin, floorMembers,
                             kFitTolerance))
            continue;
        auto made1 = std::make_unique<QoGirder>(girder);
        made1->faces = piece;
        made1->NewId();
        InsertInChainOrder(order, made1.get());
        made.push_back(std::move(made1));
    }
    // `order` holds bare pointers, so the owner is looked up in `made` and moved out in running
    // order. An entry already moved out is null and cannot match again.
    for (QoGirder* placed : order) {
        const auto owned = std::ranges::find_if(made, [placed](const auto& g) { return g.get() == placed; });
        out.push_back(std::move(*owned));
    }
    return static_cast<int>(order.size());
}

int SplitPickedGirder(const QoGirder& picked, NewGirders& out, MemberSpan floorMembers, MemberSpan supports)
{
    GirderScanContext context;
    // Has to come before the split, which finds its columns in the context and has none to divide
    // at otherwise.
    context.SetColumns(supports);
    return context.SplitAtColumns(picked, out, floorMembers);
}

} // namespace kestrane
