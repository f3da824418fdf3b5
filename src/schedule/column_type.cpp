/*
 * Keeps a column type's section, bar counts, grades and spacings, and answers counts, lengths and
 * texts from them. What a stored number means depends on `shape`: a box, a circle and a polygon
 * each read `barCounts` and `surfaceCounts` in their own way, so the getters and not the raw lists
 * give the real numbers. A wall side and surface bars alter what the getters answer while the
 * stored lists stay as they are. The setters leave `barItems` alone, so hoops and ties have to be
 * derived again after a change. `Write` and `Read` follow one field order, which the record
 * version governs.
 */
#include "schedule/column_type.h"

#include "base/floor_code.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/bar_storage.h"
#include "rebar/bar_table.h"
#include "rebar/shape_codes.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {
namespace {

// Raise this when `Write` puts out something new, and give `Read` a branch for records below the
// new number.
constexpr int kRecordVersion = 7;
constexpr int kFirstVersionWithTieDiameter = 2;
constexpr int kFirstVersionWithWallColumn = 3;
constexpr int kFirstVersionWithWallOffset = 4;
// Records of versions 2 to 4 do hold a tie diameter. `Read` takes it to keep its place in the
// record, then puts the hoops' diameter over it.
constexpr int kLastVersionWithoutOwnTies = 4;
constexpr int kLastVersionWithOneSurfaceCount = 6;

constexpr int kUsualSize = 800;
constexpr int kUsualMainDiameter = 22;
constexpr int kUsualThinDiameter = 13;
constexpr int kUsualSpacing = 200;
constexpr double kUsualGroupSpacing = 50;
constexpr int kBarsOfAMarkedSide = 4;
constexpr int kCornerBars = 2;
constexpr int kSidesOfABox = 4;
constexpr int kFewestGroupedBars = 4;
/// Shape 4404 once kept three lengths; its fourth equals its first.
constexpr int kOldHoopLengths = 3;

/// `SetGrades`: a grade that is not negative tells what to do.
constexpr int kGradeFromTable = 0;
constexpr int kRefreshOneGrade = 100;
/// More bars than any column holds on a side, a wall end or its surface; the shape editor asks for no more.
constexpr int kMostBarsOnASide = 1000;

// The bar table has the last word on the diameter: where it lacks a 22, its nearest one is taken
// instead.
UcBarSize UngradedBar(int diameter)
{
    return {kGradeAuto, GetBarTable().GetNearestDiameter(diameter)};
}

// The pointers lead into `type` itself, so they hold only as long as it lives and stays in place.
// Ties have no entry, as `GetTieBarSize` gives them the grade of `hoopBar`.
std::vector<UcBarSize*> SelectBars(MbColumnType& type, ColumnBarGroup which)
{
    switch (which) {
    case ColumnBarGroup::Vertical:
        return {&type.mainBar, &type.wallBar, &type.surfaceBar};
    case ColumnBarGroup::Hoops:
        return {&type.hoopBar};
    default:
        return {&type.mainBar, &type.wallBar, &type.surfaceBar, &type.hoopBar};
    }
}

int CountAt(const UcArrayTemplate<int>& counts, int index)
{
    return counts.IsValidIndex(index) ? counts[index] : 0;
}

// Fills the gap with zeros: index 4 in a list of two adds three zeros, then sets the last of them.
// The index must not be negative.
void SetGrown(UcArrayTemplate<int>& counts, int index, int value)
{
    while (counts.GetCount() <= index)
        counts.Add(0);
    counts[index] = value;
}

} // namespace

// Without a mark the column has no main bars. With one it has 4 on each side, which
// `GetTotalBarCount` turns into 2 * 4 + 2 * 4 - 4 = 12. The outline, bar items, extra lines, note
// and side positions stay as they are.
void MbColumnType::Reset(const std::optional<QString>& newMark, int floor)
{
    mark = newMark.value_or(QString()).trimmed();
    floors.SetSingle(floor);
    shape = SectionKind::Rectangle;
    sizeX = sizeY = kUsualSize;
    mainBar = wallBar = UngradedBar(kUsualMainDiameter);
    ResetBarCounts();
    // `ResetBarCounts` has to run first, since it creates the two entries that are set here.
    if (newMark) {
        barCounts[0][kColumnSideX] = kBarsOfAMarkedSide;
        barCounts[0][kColumnSideY] = kBarsOfAMarkedSide;
    }
    cornerGroups = false;
    groupSpacing = kUsualGroupSpacing;
    wallSide = kNoWallSide;
    wallOffset = kSpreadWallBars;
    wallBarCount = 0;
    surfaceBar = hoopBar = UngradedBar(kUsualThinDiameter);
    surfaceCounts.RemoveAll();
    // Taken from `hoopBar` once that is set, so that the ties get the diameter the table gave and
    // not the bare 13.
    tieDiameter = hoopBar.diameter;
    hoopSpacing = mainHoopSpacing = kUsualSpacing;
    hoopEndSpacing = mainHoopEndSpacing = 0;
}

bool MbColumnType::SetSize(int x, int y)
{
    if (IsBox() && (x != sizeX || y != sizeY)) {
        sizeX = x;
        sizeY = y;
        return true;
    }
    if (IsRound() && x != sizeX) {
        sizeX = sizeY = x;
        return true;
    }
    return false;
}

// A row outside 0 to 2 throws from `at`; a negative one does too, as the cast makes it a huge
// index.
void MbColumnType::SetBarCount(int side, int count, int row)
{
    SetGrown(barCounts.at(static_cast<std::size_t>(row)), side, count);
}

void MbColumnType::ResetBarCounts()
{
    // Rows 1 and 2 become empty lists, while row 0 keeps an entry for each side of a box.
    barCounts = {};
    barCounts[0] = {0, 0};
}

// For a box only side 0 counts, because `GetSurfaceCount` reads the total from that entry.
void MbColumnType::SetSurfaceCount(int side, int count)
{
    if (side == kAllColumnSides)
        surfaceCounts.RemoveAll();
    else
        SetGrown(surfaceCounts, side, count);
}

// Cuts from above only: 1500 becomes 1000, and smaller counts stay. `Read` runs it on a record
// before taking it over.
void MbColumnType::LimitCounts()
{
    const auto limit = [](int& count) { count = std::min(count, kMostBarsOnASide); };
    for (UcArrayTemplate<int>& row : barCounts)
        std::ranges::for_each(row, limit);
    limit(wallBarCount);
    std::ranges::for_each(surfaceCounts, limit);
}

// Positions the row had are dropped, also when the count stays the same. Unlike in `SetBarCount`,
// a row out of range is ignored.
void MbColumnType::ResizeSidePositions(int row, int count)
{
    if (row < 0 || row >= kColumnRowCount)
        return;
    sidePositions[row].RemoveAll();
    for (int i = 0; i < count; ++i)
        sidePositions[row].Add({});
}

// `side` is stored as given, be it the possible direction or `kNoWallSide` to end the wall. The
// answer tells the caller which side would fit.
int MbColumnType::SetWallSide(int side)
{
    const int direction = GetWallDirection();
    if (direction != kNoWallSide)
        wallSide = side;
    return direction;
}

void MbColumnType::AddExtraLine(const UcPoint& p, const UcPoint& q, const UcPoint& centre)
{
    // In millimetres. Ends this close count as joined, but neither is moved onto the other.
    constexpr double kTouching = 1;
    constexpr double kSameLine = 0.01;
    const UcPoint from(p.x - centre.x, p.y - centre.y, 0);
    const UcPoint to(q.x - centre.x, q.y - centre.y, 0);
    // A line that touches a stored one is kept beside it, running on from it.
    for (int i = 0; i < extraLines.GetCount(); ++i) {
        const UcCurve& line = extraLines[i];
        // The new line is turned so that the pair reads as one path. With (0,0) to (100,0) stored,
        // a line from (0,0) to (0,50) goes in before it as (0,50) to (0,0). At a stored line's end
        // it goes in after it, pointing away. The first stored line that touches wins.
        if (IsSamePoint(line.start, from, kTouching))
            return extraLines.InsertAt(i, UcCurve(to, from));
        if (IsSamePoint(line.start, to, kTouching))
            return extraLines.InsertAt(i, UcCurve(from, to));
        if (IsSamePoint(line.end, from, kTouching))
            return extraLines.InsertAt(i + 1, UcCurve(from, to));
        if (IsSamePoint(line.end, to, kTouching))
            return extraLines.InsertAt(i + 1, UcCurve(to, from));
    }
    if (!extraLines.IndexOfSegment(from, to, kSameLine))
        extraLines.Add(UcCurve(from, to));
}

// -400 fixes the code 400. The values 0 and 100 change nothing here, and other positive ones, such
// as `kGradesToAuto`, set Auto.
void MbColumnType::SetGrades(int grade, ColumnBarGroup which)
{
    for (UcBarSize* bar : SelectBars(*this, which)) {
        if (grade < 0)
            bar->grade = -grade;
        else if (grade != kGradeFromTable && grade != kRefreshOneGrade)
            bar->grade = kGradeAuto;
    }
}

void MbColumnType::ResetGrades(const StdSettingsDB& settings, ColumnBarGroup which)
{
    for (UcBarSize* bar : SelectBars(*this, which))
        settings.AssignSteelGrade(*bar, MemberKind::Column, kAllFloors);
}

// A size on Auto stays so, since its grade is looked up at the time of use; assigning one here
// would freeze it.
void MbColumnType::RefreshGrade(const StdSettingsDB& settings, UcBarSize MbColumnType::*bar)
{
    if ((this->*bar).grade != kGradeAuto)
        settings.AssignSteelGrade(this->*bar, MemberKind::Column, kAllFloors);
}

bool MbColumnType::GradesAllowed(const StdSettingsDB& settings) const
{
    return settings.IsGradeAllowed(mainBar, MemberKind::Column, kAllFloors) &&
           settings.IsGradeAllowed(hoopBar, MemberKind::Column, kAllFloors);
}

SectionShapeCode MbColumnType::GetSectionShapeCode() const
{
    // The cast needs `SectionKind` to number the rectangle and the circle as `SectionShapeCode`
    // does.
    return IsPolygon() ? outline.GetShapeCode() : static_cast<SectionShapeCode>(shape);
}

// A side without a stored entry has 0 bars, even if it is the wall side. The row must be 0 to 2,
// so `kAllColumnRows` may not be passed on to here.
int MbColumnType::GetBarCount(int side, bool withExtras, int row) const
{
    const UcArrayTemplate<int>& counts = barCounts.at(static_cast<std::size_t>(row));
    if (!counts.IsValidIndex(side))
        return 0;
    int count = counts[side];
    if (!IsBox())
        return count;
    const bool extras = withExtras && row == 0;
    // The stored count gives way to the wall's. With 10 wall bars on both faces together, one face
    // has 5 and the two corners, so 7 with extras and 2 without.
    if (side == wallSide)
        count = extras ? wallBarCount / 2 + kCornerBars : kCornerBars;
    // The total is shared among four faces, and a remainder of 2 or more puts one more on both
    // longer faces. Of 6 bars each face gets 1 and the longer two a second: 2 * 2 + 2 * 1 = 6. A
    // square takes x as the longer.
    if (const int surface = GetSurfaceCount(0); extras && surface > 0) {
        count += surface / kSidesOfABox;
        const bool alongLonger = side == (sizeX >= sizeY ? kColumnSideX : kColumnSideY);
        if (surface % kSidesOfABox >= 2 && alongLonger)
            ++count;
    }
    return count;
}

// Wall bars are not in the total, since the box's sides are asked without extras. The row matters
// to a box only for its surface bars, and to a circle not at all.
int MbColumnType::GetTotalBarCount(bool withSurface, int row) const
{
    if (IsRound())
        return GetBarCount(0);
    if (IsBox()) {
        // Each corner once; a box without bars has none, not minus four.
        const int total =
            std::max(2 * GetBarCount(kColumnSideX) + 2 * GetBarCount(kColumnSideY) - kSidesOfABox, 0);
        return total + (withSurface && row < 1 ? GetSurfaceCount(0) : 0);
    }
    if (row == kAllColumnRows) {
        int total = 0;
        // Each row is asked without surface bars, which belong to no single row and are added once
        // below.
        for (int each = 0; each < kColumnRowCount; ++each)
            total += GetTotalBarCount(false, each);
        return total + (withSurface ? GetSurfaceCount(kAllColumnSides) : 0);
    }
    int total = 0;
    // In the outer row neighbouring sides share a corner, so each gives up one bar: four sides of
    // 3 make 8. Inner rows share none and count in full.
    for (const int count : barCounts.at(static_cast<std::size_t>(row)))
        total += std::max(row == 0 ? count - 1 : count, 0);
    return total;
}

int MbColumnType::GetSurfaceCount(int side) const
{
    if (IsRound())
        return 0;
    if (IsBox())
        return side <= 0 ? CountAt(surfaceCounts, 0) : 0;
    // The list may be longer than the outline has sides, for instance after vertices were removed.
    // Entries past the last side do not count.
    if (side != kAllColumnSides)
        return side < GetSideCount() ? CountAt(surfaceCounts, side) : 0;
    int total = 0;
    for (int each = 0; each < std::min(GetSideCount(), surfaceCounts.GetCount()); ++each)
        total += surfaceCounts[each];
    return total;
}

// A box needs corner groups as well: without them its surface bars are still counted by
// `GetSurfaceCount` but not reported here.
bool MbColumnType::HasSurfaceBars() const
{
    if (IsBox())
        return cornerGroups && GetSurfaceCount(0) > 0;
    return IsPolygon() && GetSurfaceCount(kAllColumnSides) > 0;
}

int MbColumnType::GetSideCount() const
{
    if (IsBox())
        return 2;
    if (IsRound())
        return 1;
    return std::max(outline.GetVertexCount(), 0);
}

int MbColumnType::GetSideLength(int side) const
{
    if (!IsPolygon() || side < 0 || side >= GetSideCount())
        return 0;
    // For the last side `side + 1` equals the vertex count, so this relies on the outline
    // answering that index with the point that closes it.
    return GetRoundedDistance(outline[side], outline[side + 1]);
}

int MbColumnType::GetSideSize(int index) const
{
    if (IsBox())
        return index != 0 ? sizeY : sizeX;
    if (IsRound() || index < 1 || index > GetSideCount())
        return sizeX;
    return GetSideLength(index - 1);
}

int MbColumnType::GetMaxSide() const
{
    if (IsBox())
        return std::max(sizeX, sizeY);
    if (IsRound())
        return sizeX;
    int longest = 0;
    for (int side = 0; side < GetSideCount(); ++side)
        longest = std::max(longest, GetSideLength(side));
    return longest;
}

int MbColumnType::GetRowCount() const
{
    if (!IsPolygon())
        return 1;
    // The outer row counts even when empty. Empty rows between are skipped, so bars in rows 0 and
    // 2 give 2, which is not the index of the last row.
    int rows = 1;
    for (int row = 1; row < kColumnRowCount; ++row)
        rows += GetTotalBarCount(false, row) > 0 ? 1 : 0;
    return rows;
}

// Each side's bars are halved between its corners, so the count must be even and leave at least 2
// for each. The extras stay out of it, or the surface bars between the groups would upset the
// parity.
bool MbColumnType::CanUseCornerGroups() const
{
    const auto even = [&](int side) {
        const int count = GetBarCount(side);
        return count % 2 == 0 && count >= kFewestGroupedBars;
    };
    return IsBox() && even(kColumnSideX) && even(kColumnSideY) && wallSide == kNoWallSide;
}

int MbColumnType::GetWallDirection() const
{
    if (IsBox() && !cornerGroups) {
        // On a box that is not square the wall follows the longer side, whatever the bars.
        if (sizeY != sizeX)
            return sizeY > sizeX ? kColumnSideY : kColumnSideX;
        // A square has only its bars to go by: 2 along y and another count along x point to y,
        // anything else to x. The raw lists are read because `GetBarCount` answers 2 for a side
        // that is already the wall's.
        const bool twoAlongY = CountAt(barCounts[0], kColumnSideY) == kCornerBars &&
                               CountAt(barCounts[0], kColumnSideX) != kCornerBars;
        return twoAlongY ? kColumnSideY : kColumnSideX;
    }
    if (IsFreeShapeRectangle()) {
        const std::optional<int> longest = outline.GetLongestEdge();
        if (!longest)
            return kNoWallSide;
        // The first edge of the outline runs along y when it is upright.
        const bool longestAlongFirst = *longest % 2 == 0;
        // For an axis-aligned outline, edge 0 or 2 as the longest gives y, and edge 1 or 3 gives
        // x. For one that is not, the two answers change places.
        return outline.IsRectangleAxisAligned() == longestAlongFirst ? kColumnSideY : kColumnSideX;
    }
    return kNoWallSide;
}

// Goes by the derived `barItems`, so it answers false until they are built.
bool MbColumnType::HasTwoMainHoops() const
{
    if (IsPolygon())
        return false;
    const int mains = static_cast<int>(std::ranges::count_if(
        barItems, [](const SectionBarItem& item) { return item.letter == bar_letter::kMain; }));
    return mains >= 2;
}

QString MbColumnType::GetSizeText(bool prefix) const
{
    if (IsBox())
        return u"%1X%2"_s.arg(sizeX).arg(sizeY);
    if (IsRound())
        return (prefix ? u"\u00F8"_s : QString()) + QString::number(sizeX);
    return u"-"_s;
}

// The Korean labels read whole column, middle part and end part. Any other zone gets an empty
// text.
QString MbColumnType::GetZoneName(int zone)
{
    switch (zone) {
    case kWholeZone:
        return u"기둥전체"_s;
    case kColumnMiddleZone:
        return u"중앙부"_s;
    case kColumnEndsZone:
        return u"단부"_s;
    default:
        return {};
    }
}

// With spacings 200 and 100, `Middle` ends in "@200", `WithEnds` in "@200(@100)" and `Ends` in
// "@100". Without an end spacing all three show the ordinary one.
QString MbColumnType::GetHoopText(HoopTextMode mode) const
{
    const QString name = FormatBarSizeName(hoopBar);
    if (mode == HoopTextMode::Ends)
        return u"%1 @%2"_s.arg(name).arg(hoopEndSpacing >= 1 ? hoopEndSpacing : hoopSpacing);
    if (mode != HoopTextMode::Middle && hoopEndSpacing > 0)
        return u"%1 @%2(@%3)"_s.arg(name).arg(hoopSpacing).arg(hoopEndSpacing);
    return u"%1 @%2"_s.arg(name).arg(hoopSpacing);
}

QString MbColumnType::GetMainBarText() const
{
    return u"%1 - %2"_s.arg(GetTotalBarCount(false, kAllColumnRows)).arg(FormatBarSizeName(mainBar));
}

// The order here is the record's format and `Read` has to match it. Each list of varying length
// has its count in front or goes out as one array item. `scheduleBarCount`, `cover` and
// `barOffsetFactor` are left out, so a type keeps its own through `Read`.
void MbColumnType::Write(UcTypedBuffer& out) const
{
    out.Write(kRecordVersion, GetKeyText(), static_cast<int>(shape), sizeX, sizeY);
    WriteBarSize(out, mainBar);
    for (const UcArrayTemplate<int>& row : barCounts)
        out.WriteIntArray(row, ArrayForm::OneItem);
    out.Write(cornerGroups ? 1 : 0, groupSpacing, wallSide);
    WriteBarSize(out, wallBar);
    out.WriteInt(wallBarCount);
    WriteBarSize(out, surfaceBar);
    out.WriteIntArray(surfaceCounts, ArrayForm::OneItem);
    WriteBarSize(out, hoopBar);
    out.Write(hoopSpacing, hoopEndSpacing, mainHoopSpacing, mainHoopEndSpacing, tieDiameter, wallOffset);
    out.WriteInt(barItems.GetCount());
    for (const SectionBarItem& item : barItems)
        item.Write(out);
    out.WriteString(note);
    out.WritePointArray(outline, ArrayForm::OneItem);
    out.WriteInt(extraLines.GetCount());
    for (const UcCurve& line : extraLines) {
        out.Write(line.start, line.end);
        out.WritePointArray(line.vertices, ArrayForm::OneItem);
    }
    for (const SidePositions& row : sidePositions) {
        out.WriteInt(row.GetCount());
        for (const UcArrayTemplate<double>& side : row)
            out.WriteDoubleArray(side, ArrayForm::OneItem);
    }
}

bool MbColumnType::Read(TypedReader& in)
{
    // Into a copy, so that a record that breaks off leaves this type as it was.
    MbColumnType stored = *this;
    const int version = in.ReadInt();
    stored.SetKeyText(in.ReadString());
    stored.shape = static_cast<SectionKind>(in.ReadInt());
    in.Read(stored.sizeX, stored.sizeY);
    stored.mainBar = ReadBarSize(in);
    for (UcArrayTemplate<int>& row : stored.barCounts)
        row = in.ReadIntArray(ArrayForm::OneItem);
    stored.cornerGroups = in.ReadBool();
    in.Read(stored.groupSpacing, stored.wallSide);
    stored.wallBar = ReadBarSize(in);
    stored.wallBarCount = in.ReadInt();
    stored.surfaceBar = ReadBarSize(in);
    // Up to version 6 there was one total, which becomes the entry for side 0.
    if (version <= kLastVersionWithOneSurfaceCount)
        stored.surfaceCounts = {in.ReadInt()};
    else
        stored.surfaceCounts = in.ReadIntArray(ArrayForm::OneItem);
    stored.hoopBar = ReadBarSize(in);
    in.Read(stored.hoopSpacing, stored.hoopEndSpacing, stored.mainHoopSpacing, stored.mainHoopEndSpacing);
    if (version >= kFirstVersionWithTieDiameter)
        stored.tieDiameter = in.ReadInt();
    if (version >= kFirstVersionWithWallOffset)
        stored.wallOffset = in.ReadInt();
    if (version <= kLastVersionWithoutOwnTies)
        stored.tieDiameter = stored.hoopBar.diameter;
    // The older record has both values in place, so they are read above to stay in step and then
    // dropped.
    if (version < kFirstVersionWithWallColumn) {
        stored.wallSide = kNoWallSide;
        stored.wallBarCount = 0;
    }
    // `stored` began as a copy of this type, so a field the record lacks would otherwise keep the
    // former column's value.
    if (version < kFirstVersionWithWallOffset)
        stored.wallOffset = kSpreadWallBars;
    stored.barItems.RemoveAll();
    // Stops at the first failed read, so a count larger than the record does not add empty items.
    // The failure is answered further down.
    for (int left = in.ReadCount(); left > 0 && in.IsOk(); --left) {
        SectionBarItem item;
        item.Read(in);
        if (in.IsOk())
            stored.barItems.Add(std::move(item));
    }
    stored.note = in.ReadString();
    stored.outline = in.ReadPointArray(ArrayForm::OneItem);
    stored.extraLines.RemoveAll();
    // A line takes at least its two ends and its list.
    constexpr int kItemsOfALine = 3;
    for (int left = in.ReadCount(kItemsOfALine); left > 0 && in.IsOk(); --left) {
        UcCurve line;
        in.Read(line.start, line.end);
        line.vertices = in.ReadPointArray(ArrayForm::OneItem);
        stored.extraLines.Add(std::move(line));
    }
    for (SidePositions& row : stored.sidePositions) {
        row.RemoveAll();
        for (int left = in.ReadCount(); left > 0 && in.IsOk(); --left)
            row.Add(in.ReadDoubleArray(ArrayForm::OneItem));
    }
    // The number of lengths, not the version, tells an old item: lengths a, b, c become a, b, c,
    // a.
    for (SectionBarItem& item : stored.barItems) {
        if (item.shapeCode == kShapeHoopUnequalHooks && item.segments.GetCount() == kOldHoopLengths)
            item.segments.Add(item.segments.GetFirst());
    }
    if (!in.IsOk())
        return false;
    // `Write` does not store these positions, so any still here came with the copy and belong to
    // the former items.
    stored.barItems.positions.RemoveAll();
    stored.LimitCounts();
    *this = std::move(stored);
    return true;
}

} // namespace kestrane
