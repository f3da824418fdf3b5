#include "settings/floor_set.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "records/typed_reader.h"
#include "settings/settings_context.h"

namespace kestrane {
namespace {

/// A range cannot end below this, and so need not be counted from further down.
constexpr int kDeepestBasement = -999;

bool Passes(int floor, FloorFilter filter)
{
    return filter == FloorFilter::All || (filter == FloorFilter::AboveGround ? floor > 0 : floor < 0);
}

/// The ends of a typed range, lowest first; nothing when they cannot bound a range.
std::optional<std::pair<int, int>> OrderRange(int start, int end)
{
    if (start == kRoofFloor && !IsAboveRoof(end))
        std::swap(start, end);
    if (end == kFoundationFloor)
        std::swap(start, end);
    if (start == kPitFloor || end == kPitFloor)
        return std::nullopt;
    if (IsNumberedPitFloor(start) || IsNumberedPitFloor(end))
        return std::pair(start, end);
    if ((IsAboveRoof(start) && !IsAboveRoof(end)) || start == kAllFloors || end == kAllFloors)
        return std::nullopt;
    return std::pair(start, end);
}

/// The stretch of the current building's floor list from `start` to `end`, which it need not have.
std::span<const int> FindBuildingFloors(int start, int end)
{
    const std::span<const int> floors = GetCurrentFloorList();
    if (start == kAllFloors && end == kAllFloors)
        return floors;

    const auto isNumbered = [](int floor) { return floor < kLastOrdinaryFloor; };
    const auto first = std::ranges::find_if(floors, [&](int floor) {
        return floor == start || start == kFoundationFloor ||
               (isNumbered(end) && start < floor && floor <= end);
    });
    const bool hasEnd = std::ranges::find(floors, end) != floors.end();
    auto last = first;
    while (last != floors.end()) {
        const int floor = *last;
        if (!hasEnd && (floor == kRoofFloor || floor == kPenthouseRoofFloor))
            break;
        if (isNumbered(end) && isNumbered(floor) && floor > end)
            break;
        ++last;
        if (floor == end)
            break;
    }
    return {first, last};
}

/// Offers the floors of a range to `isWanted` until it takes one.
template <class Predicate>
bool AnyFloorOfRange(int start, int end, bool viaBuilding, Predicate isWanted)
{
    if (viaBuilding || IsSpecialFloor(start) || IsSpecialFloor(end))
        return std::ranges::any_of(FindBuildingFloors(start, end), isWanted);
    for (int floor = std::max(start, kDeepestBasement); floor <= end; ++floor) {
        if (floor != 0 && isWanted(floor))
            return true;
    }
    return false;
}

/// Offers the floors of a set to `isWanted` until it takes one.
template <class Predicate>
bool AnyFloor(const FloorSet& set, bool viaBuilding, Predicate isWanted)
{
    const UcArrayTemplate<int>& codes = set.codes;
    if (set.IsAll())
        return isWanted(kAllFloors);
    if (set.IsRange())
        return AnyFloorOfRange(codes[0], codes[1], viaBuilding, isWanted);

    for (int i = 0; i < codes.GetCount();) {
        const int start = codes[i++];
        std::optional<int> end;
        while (i < codes.GetCount() && IsRangeEnd(codes[i]))
            end = FloorOfCode(codes[i++]);
        if (end ? AnyFloorOfRange(start, *end, viaBuilding, isWanted) : isWanted(start))
            return true;
    }
    return false;
}

} // namespace

FloorSet FloorSet::FromText(QStringView text)
{
    FloorSet set;
    set.Parse(text);
    return set;
}

void FloorSet::SetSingle(int floor)
{
    *this = {{floor}};
}

void FloorSet::SetRange(int start, int end)
{
    if (start != end) {
        start = start == kAllFloors ? 1 : start;
        end = end == kAllFloors ? 1 : end;
    }
    *this = start == end ? FloorSet{{start}} : FloorSet{{start, end}, 1};
}

bool FloorSet::Parse(QStringView text)
{
    FloorSet parsed{ParseFloorList(text)};
    if (parsed.codes.GetCount() >= 2 && IsRangeEnd(parsed.codes[1])) {
        const auto range = OrderRange(parsed.codes[0], FloorOfCode(parsed.codes[1]));
        if (!range)
            return false;
        parsed = {{range->first, range->second}, 1};
    }
    // Every unknown word reads as all floors, so only the word itself may stand for them.
    if (parsed.IsEmptyOrAll() && text.compare(u"All", Qt::CaseInsensitive) != 0)
        return false;
    *this = std::move(parsed);
    return true;
}

void FloorSet::ParseCode(int index, QStringView text)
{
    const UcArrayTemplate<int> parsed = ParseFloorList(text);
    if (parsed.GetCount() == 1)
        codes.SetAtGrow(index + 1, parsed[0]);
}

QString FloorSet::Format(bool longForm) const
{
    if (IsAll())
        return FormatFloorName(kAllFloors, longForm);
    QString text;
    for (int i = 0; i < codes.GetCount(); ++i) {
        if (i > 0)
            text += IsRange() || IsRangeEnd(codes[i]) ? u'~' : u',';
        text += FormatCode(i, longForm);
    }
    return text;
}

QString FloorSet::FormatCode(int index, bool longForm) const
{
    const int code = codes.IsEmpty() ? kAllFloors : codes[std::clamp(index, 0, codes.GetCount() - 1)];
    return FormatFloorName(FloorOfCode(code), longForm);
}

bool FloorSet::Contains(int floor, bool viaBuilding) const
{
    return IsAll() || AnyFloor(*this, viaBuilding, [floor](int member) { return member == floor; });
}

UcArrayTemplate<int> FloorSet::Expand(FloorFilter filter, bool viaBuilding) const
{
    UcArrayTemplate<int> floors;
    AnyFloor(*this, viaBuilding, [&](int floor) {
        if (Passes(floor, filter))
            floors.Add(floor);
        return false;
    });
    return floors;
}

bool FloorSet::Overlaps(const FloorSet& other, bool viaBuilding) const
{
    return AnyFloor(other, viaBuilding,
                    [&](int floor) { return IsAll() ? floor == kAllFloors : Contains(floor, viaBuilding); });
}

int FloorSet::CompareByFloorOrder(const FloorSet& other, std::span<const int> floorOrder) const
{
    const int own = GetFirstCode();
    const int others = other.GetFirstCode();
    if (own == others)
        return 0;
    if (floorOrder.empty())
        floorOrder = GetCurrentFloorList();
    const auto ownPlace = std::ranges::find(floorOrder, own);
    const auto othersPlace = std::ranges::find(floorOrder, others);
    if (ownPlace != floorOrder.end() && othersPlace != floorOrder.end())
        return othersPlace < ownPlace ? -1 : 1;
    return others < own ? -1 : 1;
}

QString FloorSet::GetStoredText() const
{
    QString text = FormatInt(rangeFlag);
    for (const int code : codes)
        text += u',' + FormatInt(code);
    return text;
}

bool FloorSet::SetStoredText(QStringView text)
{
    const UcArrayTemplate<QString> parts = SplitString(text, u',');
    if (parts.GetCount() < 2)
        return false;
    *this = {{}, ParseInt(parts[0])};
    for (int i = 1; i < parts.GetCount(); ++i)
        codes.Add(ParseInt(parts[i]));
    return true;
}

void FloorSet::Write(UcTypedBuffer& out) const
{
    out.WriteInt(rangeFlag);
    out.WriteIntArray(codes, ArrayForm::OneItem);
}

void FloorSet::Read(TypedReader& in)
{
    rangeFlag = in.ReadInt();
    codes = in.ReadIntArray(ArrayForm::OneItem);
}

UcArrayTemplate<int> ExpandFloorRange(int start, int end)
{
    return UcArrayTemplate<int>(FindBuildingFloors(start, end));
}

} // namespace kestrane
