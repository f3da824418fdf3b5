/*
 * Answers questions about the bars of a section and turns them into rebars for columns and
 * girders. Positions are numbered through all rows in one sequence, which the lookups by number
 * and by point share. Both builders start from `MakeRebar`, which strips the signs of the lengths;
 * the column builder then sums equal ties into one rebar, while the girder builder keeps one rebar
 * per item for a single section. Reading and writing put a count before the items' own records.
 */
#include "schedule/section_bar_list.h"

#include "geometry/plane.h"
#include "rebar/rebar.h"
#include "records/typed_reader.h"

namespace kestrane {
namespace {

// The middle one of a girder's sections 0 to 2.
constexpr int kCentreSection = 1;

UcRebar MakeRebar(const SectionBarItem& item, const UcBarSize& size, int count)
{
    UcRebar bar({}, size, item.shapeCode, count);
    // Copies just the geometry part of the item over the new bar. This must come before
    // `MakeAbsolute`, since the copied segments still carry the signs that tell user lengths from
    // derived ones.
    static_cast<UcBarGeo&>(bar) = item;
    UcBarGeo::MakeAbsolute(bar.segments);
    return bar;
}

// A zone count of 0 means not given and is replaced by a share of `count`. With 10 hoops and
// nothing given, the middle gets 5 and the ends 2 + 2 = 4, as each division rounds down. Other
// zones get the full count.
int CountInZone(int zone, int count, const HoopZoneCounts& zones)
{
    const auto given = [](int own, int usual) { return own != 0 ? own : usual; };
    if (zone == kColumnMiddleZone)
        return given(zones.middle, count / 2);
    if (zone == kColumnEndsZone)
        return given(zones.firstEnd, count / 4) + given(zones.secondEnd, count / 4);
    return count;
}

} // namespace

const PointList& SectionBarList::GetRow(SectionRow row) const
{
    // The result is a reference, so a row that does not exist needs an empty list that outlives
    // the call.
    static const PointList none;
    const int index = static_cast<int>(row);
    return positions.IsValidIndex(index) ? positions[index] : none;
}

PointList SectionBarList::GetNumberedPositions() const
{
    PointList points;
    for (int row = 0; row < positions.GetCount(); ++row) {
        // Every row after the first leaves out its first point: rows of 4, 4 and 3 points give 4 +
        // 3 + 2 = 9 numbers. Stored item positions depend on this numbering.
        for (int i = row == 0 ? 0 : 1; i < positions[row].GetCount(); ++i)
            points.Add(positions[row][i]);
    }
    return points;
}

std::optional<UcPoint> SectionBarList::GetPositionPoint(int number) const
{
    const PointList points = GetNumberedPositions();
    return points.IsValidIndex(number) ? std::optional(points[number]) : std::nullopt;
}

std::optional<int> SectionBarList::FindNearestPosition(const UcPoint& point, double tolerance) const
{
    const PointList points = GetNumberedPositions();
    std::optional<int> nearest;
    for (int i = 0; i < points.GetCount() - 1; ++i) {
        // At equal distance the lower number stays, because a later point must be strictly nearer.
        // Nothing within the tolerance gives an empty result.
        if (IsSamePoint(points[i], point, tolerance) &&
            (!nearest || GetDistance(points[i], point) < GetDistance(points[*nearest], point)))
            nearest = i;
    }
    return nearest;
}

std::optional<int> SectionBarList::FindByType(char16_t letter, int start) const
{
    // A negative start searches from the beginning. To find the next item of a letter, pass the
    // last index found plus one.
    for (int i = std::max(start, 0); i < GetCount(); ++i) {
        if (GetAt(i).letter == letter)
            return i;
    }
    return std::nullopt;
}

int SectionBarList::CountHoopItems() const
{
    return static_cast<int>(std::ranges::count_if(*this, &SectionBarItem::IsHoop));
}

int SectionBarList::GetWidthFixingSpacing() const
{
    const auto item = std::ranges::find_if(*this, &SectionBarItem::IsWidthFixing);
    // Takes the first width-fixing item only. A negative result is a count, and 0 also stands for
    // no such item.
    return item == end() ? 0 : item->spacing;
}

bool SectionBarList::HasShape4405MainItem() const
{
    const std::optional<int> main = FindByType(bar_letter::kMain);
    return main && GetAt(*main).IsShape4405Or4406();
}

bool SectionBarList::IsUnset() const
{
    return std::ranges::all_of(*this, &SectionBarItem::IsUnset);
}

void SectionBarList::SetSegmentSigns(LengthOrigin origin)
{
    for (SectionBarItem& item : *this)
        item.SetSegmentSigns(origin);
}

UcArrayTemplate<UcRebar> SectionBarList::BuildColumnRebars(const UcBarSize& size, int count,
                                                           HoopZoneCounts zones) const
{
    UcArrayTemplate<UcRebar> bars;
    for (const SectionBarItem& item : *this) {
        // Main hoops and caps are left out of the result.
        if (item.IsHoop())
            continue;
        // `zones.added` goes on top of every item's count, whatever its zone.
        UcRebar bar = MakeRebar(item, size, zones.added + CountInZone(item.zone, count, zones));
        // Ties of equal lengths but other hooks are bent differently, so they stay apart.
        const auto same = std::ranges::find_if(bars, [&](const UcRebar& listed) {
            return listed.shapeCode == bar.shapeCode && listed.SameShape(bar);
        });
        // Two equal ties with counts of 10 and 5 become one rebar with 15. Signs no longer matter
        // here, so a user length and an equal derived one can be merged.
        if (same != bars.end())
            same->count += bar.count;
        else
            bars.Add(std::move(bar));
    }
    return bars;
}

UcArrayTemplate<UcRebar> SectionBarList::BuildGirderRebars(FixedCounts mode, int section,
                                                           const UcBarSize& size) const
{
    UcArrayTemplate<UcRebar> bars;
    for (const SectionBarItem& item : *this) {
        if (!item.InSection(section))
            continue;
        UcRebar bar = MakeRebar(item, size, 1);
        // The letter travels on as the bar kind, so code that receives the rebar can still tell
        // the item's role.
        bar.head.barKind = static_cast<BarKind>(item.letter);
        if (item.IsWidthFixing()) {
            // A fixed count for the whole girder must not be repeated in each section: with
            // `CentreOnly`, a spacing of -3 stays -3 in section 1 and becomes 0 in sections 0 and
            // 2. Real spacings and items of a single zone are unaffected.
            const bool countedElsewhere = mode == FixedCounts::CentreOnly && item.spacing < 0 &&
                                          item.zone == kWholeZone && section != kCentreSection;
            // A width-fixing bar has its own diameter, which replaces the one from `size`.
            bar.barSize.diameter = item.diameter;
            bar.spacing = countedElsewhere ? 0 : item.spacing;
        }
        bars.Add(std::move(bar));
    }
    return bars;
}

void SectionBarList::Write(UcTypedBuffer& out, ArrayForm form) const
{
    out.WriteInt(GetCount());
    for (const SectionBarItem& item : *this)
        item.Write(out, form);
}

void SectionBarList::Read(TypedReader& in, ArrayForm form)
{
    // Old items are dropped even if reading then fails. An item that fails midway is not added,
    // but those before it stay, so the caller has to check the reader's state.
    RemoveAll();
    for (int left = in.ReadCount(); left > 0; --left) {
        SectionBarItem item;
        item.Read(in, form);
        if (!in.IsOk())
            return;
        Add(std::move(item));
    }
}

} // namespace kestrane
