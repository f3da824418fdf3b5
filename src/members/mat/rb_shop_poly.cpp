/*
 * Holds one rebar area: an outline, the mark of a bar type, two bar directions, and lists of
 * end-face ranges that say how bars end along its edges. Ranges name outline vertices by number,
 * so the outline must be set before they are built. The SetRanges methods replace whole lists, and
 * SplitRange cuts one range. The type is looked up by mark at each use, and FillShopLayout
 * combines it with the area's directions into the input for a shop layout.
 */
#include "members/mat/rb_shop_poly.h"

#include "members/mat/end_face_split.h"

#include "geometry/collinear.h"
#include "geometry/crossings.h"
#include "geometry/outlines.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "members/mat/mat_area_types.h"
#include "model/building_object.h"
#include "model/member_link.h"
#include "model/project_object.h"
#include "records/end_face_items.h"
#include "records/ent_list.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "shop/member/rb_shop_info.h"

namespace kestrane {

namespace {

constexpr int kFirstVersionWithSlabLengths = 2;
// The position is the index that SetKind and IsKind take, so reordering changes what their
// callers' numbers mean. General is absent, and SetKind cannot set it.
constexpr std::array kKindsByIndex{AreaKind::StripX, AreaKind::StripY, AreaKind::Crossing};
/// An edge runs along the boundary when its middle lies this near one of the boundary's segments.
constexpr double kBoundaryTolerance = 10;
/// An edge shares an area's side with a segment only over more than this.
constexpr double kSharedEdgeLength = 1000;
// The direction arrows: from one pick size behind the centre to three ahead, drawn three pick sizes long.
constexpr double kArrowScale = 3;
constexpr int kArrowOnColorLx = 1;
constexpr int kArrowOnColorLy = 3;
constexpr int kArrowOffColor = 250;
// The fixed values of a bar set of an area: strip parameters and the set's mode.
constexpr int kAreaMinApplyLength = 250;
constexpr int kAreaMaxVariableLength = 2000;
constexpr double kAreaMinVariableRatio = 1.05;

constexpr int Code(EndLengthCode code)
{
    return static_cast<int>(code);
}

struct EdgeRun {
    int first = 0;
    int last = 0;
    bool onBoundary = false;
};

/// Runs of consecutive edges that lie on the boundary or off it; a run through the closing vertex is one.
std::vector<EdgeRun> FindBoundaryRuns(PointSpan outline, PointSpan boundary)
{
    const int edgeCount = static_cast<int>(outline.size()) - 1;
    std::vector<EdgeRun> runs;
    for (int i = 1; i <= edgeCount; ++i) {
        // Only the middle is tested, so an edge that leaves the boundary partway goes by where its
        // middle lies.
        const UcPoint middle =
            GetMidPoint(outline[static_cast<std::size_t>(i - 1)], outline[static_cast<std::size_t>(i)]);
        const bool on = FindSegmentAtPoint(middle, boundary, kBoundaryTolerance).has_value();
        if (!runs.empty() && runs.back().onBoundary == on &&
            runs.back().last % edgeCount == (i - 1) % edgeCount)
            runs.back().last = i;
        else
            runs.push_back({i - 1, i, on});
    }
    // Joins the last run to the first across the closing vertex. Four edges on, on, off, on give
    // 0-2, 2-3 and 3-4, which become 3-2 and 2-3: a first greater than last means the run passes
    // the closing vertex.
    if (runs.size() >= 2 && runs.front().onBoundary == runs.back().onBoundary &&
        runs.back().last % edgeCount == runs.front().first % edgeCount) {
        runs.front().first = runs.back().first;
        runs.pop_back();
    }
    return runs;
}

const UcBarSize& BarOf(const MbFootType& type, BarFace face, bool isLy)
{
    if (face == BarFace::Top)
        return isLy ? type.topBarLy : type.topBarLx;
    return isLy ? type.bottomBarLy : type.bottomBarLx;
}

int SpacingOf(const MbFootType& type, BarFace face, bool isLy)
{
    if (face == BarFace::Top)
        return isLy ? type.topSpacingLy : type.topSpacingLx;
    return isLy ? type.bottomSpacingLy : type.bottomSpacingLx;
}

int SecondDiameterOf(const MbFootType& type, BarFace face, bool isLy)
{
    if (face == BarFace::Top)
        return isLy ? type.topBarLy2 : type.topBarLx2;
    return isLy ? type.bottomBarLy2 : type.bottomBarLx2;
}

bool AlternatesOn(const MbFootType& type, BarFace face)
{
    return face == BarFace::Top ? type.topAlternate : type.bottomAlternate;
}

void WriteIndexTag(UcEnt& entity, QStringView key, int index)
{
    entity.SetXDataInt(kXDataApplication.toString(), key.toString(), index);
}

} // namespace

void RbShopPoly::SetKind(int index)
{
    if (index >= 0 && index < static_cast<int>(kKindsByIndex.size()))
        areaKind = kKindsByIndex[static_cast<std::size_t>(index)];
}

// Answers two questions: with -1 it returns the kind's own enum value, otherwise 1 or 0 for
// whether the area is of that kind.
int RbShopPoly::IsKind(int index) const
{
    if (index == -1)
        return static_cast<int>(areaKind);
    return index >= 0 && index < static_cast<int>(kKindsByIndex.size()) &&
           areaKind == kKindsByIndex[static_cast<std::size_t>(index)];
}

PointLocation RbShopPoly::TestPoint(const UcPoint& p, double tolerance) const
{
    return TestPointInPolygon(p, outline.points, tolerance);
}

UcPoint RbShopPoly::GetInnerPoint(bool moveInside) const
{
    return outline.GetInnerPoint(moveInside);
}

bool RbShopPoly::IsOnOutline(const UcPoint& p, double tolerance) const
{
    return FindSegmentAtPoint(p, outline.points, tolerance).has_value();
}

bool RbShopPoly::IsOnOutlineSegment(const UcPoint& p, double tolerance) const
{
    const PointList& points = outline.points;
    for (int i = 1; i < points.GetCount(); ++i) {
        if (IsPointOnSegment(p, points[i - 1], points[i], tolerance))
            return true;
    }
    return false;
}

// Returns the first edge that shares more than 1000 with the segment, counted from 1 so that 0 can
// mean none; FindCrossedEdge uses -1 for none.
int RbShopPoly::FindSharedEdge(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    const PointList& points = outline.points;
    for (int i = 1; i < points.GetCount(); ++i) {
        if (GetOverlapLength(points[i - 1], points[i], a, b, tolerance) > kSharedEdgeLength)
            return i;
    }
    return 0;
}

// Looks for the edge crossed at the b end. The segment is lengthened by extend at both ends, so an
// outline up to that far past b is still met.
int RbShopPoly::FindCrossedEdge(const UcPoint& a, const UcPoint& b, int extend, double tolerance) const
{
    UcPoint start = a;
    UcPoint end = b;
    if (extend != 0) {
        const double angle = GetAngle(a, b);
        start = GetPolarPoint(a, angle, -extend);
        end = GetPolarPoint(b, angle, extend);
    }
    for (const UcPoint& crossing : GetPolylineIntersections(start, end, outline.points, tolerance)) {
        // Crossings nearer to a belong to the other end. One equally far from both passes, and the
        // first that passes ends the search.
        if (GetDistance(crossing, a) < GetDistance(crossing, b))
            continue;
        return FindSegmentAtPoint(crossing, outline.points, tolerance).value_or(-1);
    }
    return -1;
}

// Tries the two lines of the bar in turn, at the end nearer to the given point. The first line
// whose end lies on the outline moves end there and drops second square onto that line; with no
// hit both points stay as they were.
bool RbShopPoly::SnapBarEnd(const UcDblLine& bar, UcPoint& second, UcPoint& end, double tolerance) const
{
    const bool atStart = GetDistance(end, bar.first.start) < GetDistance(end, bar.first.end);
    for (const UcCurve* line : {&bar.first, &bar.second}) {
        const UcPoint& candidate = atStart ? line->start : line->end;
        if (!IsOnOutline(candidate, tolerance))
            continue;
        second = ProjectPointOnLine(second, line->start, line->end);
        end = candidate;
        return true;
    }
    return false;
}

// The range comes from the Bottom() list. Steps are counted round the outline: with four edges a
// range from 3 to 1 takes 2 steps and gives vertices 3, 0, 1, while one from 0 to 4 comes to 0
// steps and is read as the full four.
PointList RbShopPoly::GetRangeVertices(int rangeIndex) const
{
    PointList vertices;
    const EndFaceRangeList& list = Bottom();
    const int count = outline.points.GetCount() - 1;
    if (!list.IsValidIndex(rangeIndex) || count <= 0)
        return vertices;
    const EndFaceRange& range = list[rangeIndex];
    // A range whose ends coincide runs round every edge.
    int steps = ((range.lastVertex - range.firstVertex) % count + count) % count;
    if (steps == 0)
        steps = count;
    for (int k = 0; k <= steps; ++k)
        vertices.Add(outline.points[(((range.firstVertex + k) % count) + count) % count]);
    return vertices;
}

const EndFaceRange* RbShopPoly::GetRange(int index, BarFace face, bool outside) const
{
    const EndFaceRangeList& list = Get(face, outside);
    return list.IsValidIndex(index) ? &list[index] : nullptr;
}

bool RbShopPoly::HasFace(BarFace face, MemberKind rbKind) const
{
    const MbFootType* type = GetAreaType(rbKind);
    return type && type->HasBarsOn(face);
}

// Without a type on either side the answer is false, even for two areas with the same mark. Second
// diameters are compared only when both alternate, since FillShopLayout ignores them otherwise.
bool RbShopPoly::SameBarsAs(const RbShopPoly& other, BarFace face, MemberKind rbKind) const
{
    const MbFootType* mine = GetAreaType(rbKind);
    const MbFootType* theirs = other.GetAreaType(rbKind);
    if (!mine || !theirs)
        return false;
    for (bool isLy : {false, true}) {
        if (BarOf(*mine, face, isLy) != BarOf(*theirs, face, isLy) ||
            SpacingOf(*mine, face, isLy) != SpacingOf(*theirs, face, isLy))
            return false;
    }
    if (AlternatesOn(*mine, face) != AlternatesOn(*theirs, face))
        return false;
    return !AlternatesOn(*mine, face) ||
           (SecondDiameterOf(*mine, face, false) == SecondDiameterOf(*theirs, face, false) &&
            SecondDiameterOf(*mine, face, true) == SecondDiameterOf(*theirs, face, true));
}

// Returns 0 when this area lays no bars for the face and direction, 1 for a single diameter, and
// the second diameter when two alternate. On 0 info is left untouched.
int RbShopPoly::FillShopLayout(RbShopInfo& info, int value, BarFace face, AreaBarDirection direction,
                                     MemberKind rbKind) const
{
    const MbFootType* type = GetAreaType(rbKind);
    if (!type || !type->HasBarsOn(face))
        return 0;
    const bool crossingDirection =
        direction == AreaBarDirection::CrossingLx || direction == AreaBarDirection::CrossingLy;
    // Crossing areas answer only to the crossing directions, and the other kinds only to the plain
    // ones.
    if ((areaKind == AreaKind::Crossing) != crossingDirection)
        return 0;
    if ((direction == AreaBarDirection::Lx && lxOn == 0) || (direction == AreaBarDirection::Ly && lyOn == 0))
        return 0;
    // Direction values that are multiples of 100 mean Lx and others Ly, so the enum's numbers
    // matter here.
    const bool isLy = static_cast<int>(direction) % 100 != 0;
    info.name.clear();
    info.face = static_cast<int>(face == BarFace::Top ? ShopFace::Top : ShopFace::Bottom);
    info.drawKind = static_cast<int>(direction);
    info.endState = 0;
    info.pourArea = value;
    info.barAngle = isLy ? angleLy : angleLx;
    info.barSize = BarOf(*type, face, isLy);
    info.spacing = SpacingOf(*type, face, isLy);
    info.startLength = info.endLength = 0;
    info.startHook = info.endHook = 0;
    info.startLeg = info.endLeg = 0;
    info.firstBarOn = info.lastBarOn = 1;
    // A plain pointer to this area, which must outlive the use of info.
    info.region = this;
    info.optionA = 1;
    info.optionB = 0;
    info.setMode = static_cast<int>(ShopSetMode::Single);
    info.noRounding = shortBarException;
    info.stripParams = {};
    info.stripParams.minBarLength = kAreaMinApplyLength;
    info.stripParams.maxLengthSpread = kAreaMaxVariableLength;
    // Taken from the type's spacing before the doubling below: 150 gives 157 after the fraction is
    // cut, even when the spacing then becomes 300.
    info.stripParams.callerLength = static_cast<int>(info.spacing * kAreaMinVariableRatio);
    info.stripParams.callerValues = {0, 0, 0};
    const int second = SecondDiameterOf(*type, face, isLy);
    if (AlternatesOn(*type, face) && second > 0) {
        // The two diameters alternate, each at twice the spacing.
        info.spacing *= 2;
        return second;
    }
    return 1;
}

// The outline is cut once into runs on and off the boundary, and every list gets the same ranges,
// so the faces start out alike.
void RbShopPoly::SetRangesFromBoundary(PointSpan boundary)
{
    const std::vector<EdgeRun> runs = FindBoundaryRuns(outline.points, boundary);
    for (EndFaceRangeList& list : endFaces) {
        list.RemoveAll();
        for (const EdgeRun& run : runs) {
            EndFaceRange& range =
                list.Add(run.first, run.last,
                         static_cast<int>(run.onBoundary ? EndFaceType::EndHook : EndFaceType::Protrusion));
            // On the boundary a hook and the cover; inside the mat the bars run on by their development.
            range.l1 = run.onBoundary ? Code(EndLengthCode::StandardHook) : 0;
            range.l2 = 0;
            range.lf =
                run.onBoundary ? Code(EndLengthCode::CoverThickness) : Code(EndLengthCode::DevelopmentLength);
        }
    }
}

void RbShopPoly::SetRangesAuto(int lastVertex)
{
    for (EndFaceRangeList& list : endFaces) {
        list.RemoveAll();
        list.Add(0, lastVertex, static_cast<int>(EndFaceType::Automatic));
    }
}

void RbShopPoly::SetRangesEndLine(int lastVertex)
{
    // Only these two lists are filled, where SetRangesAuto fills every list in endFaces.
    for (EndFaceRangeList* list : {&Bottom(), &Top()}) {
        list->RemoveAll();
        EndFaceRange& range = list->Add(0, lastVertex, static_cast<int>(EndFaceType::EndLine));
        // Cut at the end line with no length of the type's.
        range.l1 = range.l2 = range.lf = 0;
    }
}

void RbShopPoly::DrawDirections(UcEntList& out, double pickSize) const
{
    const std::optional<UcPoint> centre = GetPolygonCentroid(outline.points);
    if (!centre)
        return;
    // With a pick size of 10 this is 30, so the arrow runs from 30 behind the centre to 90 ahead.
    const double size = kArrowScale * pickSize;
    const auto arrow = [&](double angle, bool on, int onColor) {
        const UcPoint from = GetPolarPoint(*centre, angle, -size);
        const UcPoint to = GetPolarPoint(*centre, angle, 3 * size);
        out.AddPolyline(MakeSymbolOutline(from, to, SymbolType::OpenArrow, size), false,
                        on ? onColor : kArrowOffColor, -1);
    };
    arrow(angleLx, lxOn != 0, kArrowOnColorLx);
    arrow(angleLy, lyOn != 0, kArrowOnColorLy);
}

void SetRbShopPolyXData(UcEnt& entity, int index)
{
    WriteIndexTag(entity, RbShopPoly::kXDataKey, index);
}

std::optional<int> GetRbShopPolyXData(const UcEnt& entity)
{
    return entity.GetXDataInt(kXDataApplication, RbShopPoly::kXDataKey);
}

// Read takes the fields in this same order. A new field needs a higher kVersion and a version
// check in Read, as useSlabLengths has.
void RbShopPoly::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, areaKind, QStringView(typeMark), angleLx, angleLy, lxOn, lyOn, shortBarException,
              overlay);
    out.WritePointArray(outline.points, ArrayForm::OneItem);
    for (const EndFaceRangeList& list : endFaces)
        AddEndFaceRangeList(out, list);
    out.WriteInt(useSlabLengths);
}

bool RbShopPoly::Read(TypedReader& in)
{
    // A fresh area takes the values, so a failed read leaves this one untouched and an older
    // record leaves useSlabLengths at its default.
    RbShopPoly read;
    const int version = in.ReadInt();
    in.Read(read.areaKind, read.typeMark, read.angleLx, read.angleLy, read.lxOn, read.lyOn,
            read.shortBarException, read.overlay);
    read.outline = XBoundPoly(in.ReadPointArray(ArrayForm::OneItem));
    for (EndFaceRangeList& list : read.endFaces)
        ReadEndFaceRangeList(in, list);
    if (version >= kFirstVersionWithSlabLengths)
        read.useSlabLengths = in.ReadInt();
    if (!in.IsOk())
        return false;
    *this = std::move(read);
    return true;
}

// Looked up anew at each call, with blanks round the mark ignored. The result can be null, as when
// the member kind has no list, so callers check it.
const MbFootType* RbShopPoly::GetAreaType(MemberKind rbKind) const
{
    const MbFootList* list = GetAreaTypeList(rbKind);
    return list ? list->FindMark(typeMark.trimmed()) : nullptr;
}

// The vertex runs from 0 to one less than the edge count: for five points 0 to 3 are accepted, and
// the closing vertex 4 is refused as it repeats 0.
std::optional<int> RbShopPoly::GetOffsetInRange(int rangeIndex, int vertex) const
{
    const int edges = outline.points.GetCount() - 1;
    if (edges < 1 || rangeIndex < 0 || rangeIndex >= Bottom().GetCount() || vertex < 0 || vertex >= edges)
        return std::nullopt;
    // Qualified because the plain name would find this method.
    return kestrane::GetOffsetInRange(Bottom()[rangeIndex], vertex, edges);
}

// Checks both vertices against the Bottom() range and cuts that one, then puts the pieces at the
// same position in each list that has it. No value means a vertex was refused or the cut gave no
// pieces, and nothing has changed.
std::optional<int> RbShopPoly::SplitRange(int rangeIndex, int a, int b)
{
    if (!GetOffsetInRange(rangeIndex, a) || !GetOffsetInRange(rangeIndex, b))
        return std::nullopt;
    const std::vector<EndFaceRange> pieces =
        SplitEndFaceRange(Bottom()[rangeIndex], a, b, outline.points.GetCount() - 1);
    if (pieces.empty())
        return std::nullopt;
    int middle = 0;
    for (EndFaceRangeList& list : endFaces) {
        if (rangeIndex >= list.GetCount())
            continue;
        // The cuts come from the bottom range but the values from each list's own, so faces with
        // different end lengths keep them.
        const int first = ReplaceEndFaceRange(list, rangeIndex, WithValuesOf(list[rangeIndex], pieces));
        if (&list == &Bottom())
            middle = first;
    }
    return middle;
}

} // namespace kestrane
