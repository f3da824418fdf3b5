/*
 * Finds schedule types by mark and floor for lists of any kind, reaching the types only through
 * GetCount and HeadAt. The index look-ups share one linear search, IndexIf, and differ in the test
 * they hand it, so the first match in list order wins. Queries about the foundation are turned
 * into queries about a real floor by LowestFloorOfMark, which builds on CollectFloors.
 */
#include "schedule/type_heads.h"

#include "base/floor_code.h"
#include "settings/mark_text.h"
#include "settings/settings_context.h"
#include "settings/sorted_ints.h"

namespace kestrane {
namespace {

bool Passes(const MbType& type, const MarkFilter& text)
{
    return !text || type.mark.compare(*text, Qt::CaseInsensitive) == 0;
}

bool IsOnFloor(const MbType& type, int floor)
{
    return floor == kAllFloors || type.floors.Contains(floor, true);
}

bool TrimAndMatch(MbType& type, QStringView text)
{
    // Trimming comes first so that a stored mark with blanks around it can match. It changes the
    // stored type, even in a const look-up.
    type.TrimMark();
    return type.IsMarked(text);
}

} // namespace

template <class Test>
std::optional<int> MbTypeHeads::IndexIf(Test test) const
{
    for (int i = 0, count = GetCount(); i < count; ++i) {
        if (test(HeadAt(i)))
            return i;
    }
    return std::nullopt;
}

std::optional<int> MbTypeHeads::IndexOfMark(QStringView text) const
{
    return IndexIf([&](MbType& type) { return TrimAndMatch(type, text); });
}

std::optional<int> MbTypeHeads::IndexOfExactMark(QStringView text, int floor) const
{
    return IndexIf([&](const MbType& type) {
        return type.mark == text && (floor == kAllFloors || type.floors.Contains(floor));
    });
}

std::optional<int> MbTypeHeads::IndexOfMarkAndFloor(QStringView text, int floor) const
{
    return IndexIf(
        [&](MbType& type) { return TrimAndMatch(type, text) && type.floors.Contains(floor, true); });
}

std::optional<int> MbTypeHeads::IndexForFloor(QStringView text, int floor) const
{
    const std::optional<int> index = IndexOfMarkAndFloor(text, floor);
    if (index || floor != kFoundationFloor)
        return index;
    // A type that lists the foundation itself has already won above; only then is the mark tried
    // on its lowest floor.
    return IndexOfMarkAndFloor(text, LowestFloorOfMark(text.toString()));
}

std::optional<int> MbTypeHeads::IndexOnFloor(const MarkFilter& text, int floor) const
{
    return IndexIf([&](const MbType& type) { return Passes(type, text) && IsOnFloor(type, floor); });
}

UcArrayTemplate<int> MbTypeHeads::CollectFloors(const MarkFilter& text) const
{
    UcArrayTemplate<int> floors;
    for (int i = 0; i < GetCount(); ++i) {
        if (!Passes(HeadAt(i), text))
            continue;
        // Types may share floors, so each floor goes in at its sorted place once; GetFloorRange
        // relies on that order for its two ends.
        for (const int floor : HeadAt(i).floors.Expand())
            InsertSortedOnce(floors, floor);
    }
    return floors;
}

std::optional<std::pair<int, int>> MbTypeHeads::GetFloorRange(const MarkFilter& text) const
{
    const UcArrayTemplate<int> floors = CollectFloors(text);
    if (floors.IsEmpty())
        return std::nullopt;
    return std::pair(floors.GetFirst(), floors.GetLast());
}

int MbTypeHeads::LowestFloorOfMark(const MarkFilter& text) const
{
    const auto range = GetFloorRange(text);
    const int ofMark = range ? range->first : kAllFloors;
    const std::span<const int> building = GetCurrentFloorList();
    if (building.empty())
        return ofMark;
    const int lowest = building.front();
    // With a mark from -1 up and a building from -3 up, the answer is -1; with a mark from 2 up it
    // is -3. A pit as the building's lowest floor also leaves the mark's own floor.
    return (ofMark < 0 && lowest < ofMark) || IsPitFloor(lowest) ? ofMark : lowest;
}

QStringList MbTypeHeads::CollectMarks(int floor) const
{
    QStringList marks;
    for (int i = 0; i < GetCount(); ++i) {
        if (IsOnFloor(HeadAt(i), floor))
            marks.append(HeadAt(i).mark);
    }
    // Both steps heed case, so marks that differ only in case stay apart.
    marks.sort();
    marks.removeDuplicates();
    return marks;
}

bool MbTypeHeads::HasMark(const MarkFilter& text, int floor) const
{
    return IndexOnFloor(text, floor).has_value();
}

bool MbTypeHeads::HasMarkOnFloor(const MarkFilter& text, int floor) const
{
    // IndexForFloor would pass kAllFloors on as a floor to look for, so that value has to take the
    // path below.
    if (text && floor != kAllFloors)
        return IndexForFloor(*text, floor).has_value();
    return HasMark(text, floor == kFoundationFloor ? LowestFloorOfMark() : floor);
}

QString MbTypeHeads::FirstMarkOnFloor(int floor) const
{
    const std::optional<int> index =
        IndexOnFloor({}, floor == kFoundationFloor ? LowestFloorOfMark() : floor);
    return index ? HeadAt(*index).mark : QString();
}

int MbTypeHeads::GetSortedPlace(const MbType& type, bool byFloor) const
{
    const auto comesAfter = [&](const MbType& listed) {
        const int order = CompareMarks(listed.mark, type.mark);
        return order < 0 || (byFloor && order == 0 && listed.floors.CompareByFloorOrder(type.floors) < 0);
    };
    // A tie does not stop the search, so a new type lands behind its equals, and at the end when
    // nothing stops it. The place is right only in a list already in this order.
    return IndexIf(comesAfter).value_or(GetCount());
}

UcArrayTemplate<FloorSet> MbTypeHeads::SplitMixedFloors(const FloorSet& floors)
{
    UcArrayTemplate<FloorSet> parts;
    const QString text = floors.Format();
    // Text such as 1,3~5 gives the parts 1 and 3~5, while 1,3 or 3~5 alone gives none.
    if (text.contains(u'~') && text.contains(u',')) {
        for (const QString& part : text.split(u','))
            parts.Add(FloorSet::FromText(part));
    }
    return parts;
}

} // namespace kestrane
