/*
 * Answers questions about wall types by mark, floor and thickness, and reshapes their entries.
 * Unlike the general look-ups, these take the floors from the bar entries of each type. Where a
 * foundation floor is resolved here, it goes through GetWallLowestFloor, which draws on the range
 * over all walls when no type of the mark is found.
 */
#include "schedule/wall_list.h"

#include "base/floor_code.h"
#include "settings/settings_context.h"

namespace kestrane {
QStringList MbWallList::CollectWallMarks(int floor, const MarkFilter& mark, bool firstOnly) const
{
    QStringList marks;
    for (const MbWallType& type : *this) {
        if (floor != kAllFloors && !type.HasFloor(floor, true))
            continue;
        // In this mode the list gets one mark at most, the first match in list order; the filter
        // on the mark counts only here.
        if (firstOnly) {
            if (!mark || type.mark.compare(*mark, Qt::CaseInsensitive) == 0) {
                marks.append(type.mark);
                break;
            }
            continue;
        }
        if (marks.contains(type.mark))
            continue;
        // The new mark goes before the first greater one, so W2 lands between W1 and W3. The
        // comparison is plain text, which puts W10 before W2.
        const auto place = std::ranges::find_if(marks, [&](const QString& m) { return m > type.mark; });
        marks.insert(place - marks.begin(), type.mark);
    }
    return marks;
}

QString MbWallList::GetFirstWallMark(int floor) const
{
    if (floor == kFoundationFloor)
        floor = GetWallLowestFloor({}, floor);
    for (const MbWallType& type : *this) {
        if (floor == kAllFloors || type.HasFloor(floor, true))
            return type.mark;
    }
    return {};
}

const MbWallType* MbWallList::FindWallType(QStringView mark, int floor) const
{
    const MbWallType* type = FindMark(mark.trimmed());
    // Only the first type of the mark is asked; without an entry on the floor the answer is null.
    return type && type->FindRebarForFloor(floor, true) ? type : nullptr;
}

MbWallType* MbWallList::FindWallType(QStringView mark, int floor)
{
    // The cast is valid because the list is not const here; going through as_const picks the other
    // overload and avoids endless recursion.
    return const_cast<MbWallType*>(std::as_const(*this).FindWallType(mark, floor));
}

const MbWallType* MbWallList::FindWallTypeByPrefix(QStringView prefix, int floor, int thickness) const
{
    for (const MbWallType& type : *this) {
        if (!type.mark.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // A type with the prefix but another thickness does not end the search.
        if (const MbWallRebar* entry = type.FindRebarForFloor(floor, true); entry && entry->thickness == thickness)
            return &type;
    }
    return nullptr;
}

bool MbWallList::HasWallMark(const MarkFilter& mark, int floor) const
{
    if (mark && floor != kAllFloors)
        return FindWallType(*mark, floor) != nullptr;
    if (floor == kFoundationFloor)
        floor = GetWallLowestFloor({}, floor);
    return !CollectWallMarks(floor, mark, true).isEmpty();
}

int MbWallList::GetWallLowestFloor(const MarkFilter& mark, int floor) const
{
    if (floor != kFoundationFloor)
        return floor;
    if (mark) {
        if (const MbWallType* type = FindMark(*mark))
            return type->GetLowestFloor();
    }
    return GetFirstWallFloor(GetWallFloorRange().first);
}

std::pair<int, int> MbWallList::GetWallFloorRange() const
{
    std::optional<std::pair<int, int>> range;
    for (const MbWallType& type : *this) {
        const auto [low, high] = type.GetFloorRange();
        WidenFloorRange(range, low, high);
    }
    // The range stays unset until a type widens it, so the zeros stand for an empty list and never
    // mix with real floors.
    return range.value_or(std::pair{0, 0});
}

void MbWallList::CompactWallEntries()
{
    for (MbWallType& type : *this) {
        // The merged type only carries the joined entries; the mark and other settings of the
        // listed type stay.
        MbWallType merged;
        type.MergeEntriesInto(merged, WallBars::Both, true);
        type.rebars = std::move(merged.rebars);
    }
}

void MbWallList::SplitWallEntries(bool byBuildingOrder)
{
    for (MbWallType& type : *this)
        type.SplitEntriesByFloor(byBuildingOrder);
}

bool MbWallList::HasMultiFloorWallEntry() const
{
    return std::ranges::any_of(*this, [](const MbWallType& type) { return type.HasMultiFloorEntry(); });
}

bool MbWallList::AllWallRangesPlain() const
{
    // An empty list counts as plain.
    return std::ranges::all_of(*this, [](const MbWallType& type) { return type.AllRangesPlain(); });
}

} // namespace kestrane
