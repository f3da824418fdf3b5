/*
 * Compares the bar layers of a stair type and turns the type into a record and back. Write and
 * Read walk the same tables of groups and positions and name the other fields in the same order,
 * so a change to one needs the same change in the other.
 */
#include "schedule/stair_type.h"

namespace kestrane {
namespace {

constexpr int kRecordVersion = 1;
constexpr std::array kStoredGroups = {&MbStairType::diaA, &MbStairType::spacingA, &MbStairType::diaB,
                                      &MbStairType::spacingB};
// Each group stores position 1 first, then 3, 0 and 2. Another order would put the values of
// existing records into the wrong layers.
constexpr int kStoredPositions[] = {1, 3, 0, 2};

bool IsPairEqual(const MbStairType::Positions& diameters, const MbStairType::Positions& spacings, bool upper)
{
    const int first = upper ? 2 : 0;
    return diameters[first] == diameters[first + 1] && spacings[first] == spacings[first + 1];
}

} // namespace

bool MbStairType::IsGroupAPairEqual(int pair) const
{
    return (pair != 0 && pair != 1) || IsPairEqual(diaA, spacingA, pair == 1);
}

bool MbStairType::IsGroupBPairEqual(bool upper) const
{
    return IsPairEqual(diaB, spacingB, upper);
}

bool MbStairType::IsGroupsEqual(std::optional<int> which) const
{
    if (!which)
        return IsGroupsEqual(0) && IsGroupsEqual(1);
    const int position = *which == 0 ? 3 : 2;
    return diaA[position] == diaB[position] && spacingA[position] == spacingB[position];
}

void MbStairType::Write(UcTypedBuffer& out) const
{
    out.Write(kRecordVersion, GetKeyText(), slabThickness, setting2, setting3);
    for (const auto group : kStoredGroups) {
        for (const int position : kStoredPositions)
            out.WriteInt((this->*group)[position]);
    }
    out.Write(endDia[0], endDia[1], endCount[0], endCount[1]);
}

bool MbStairType::Read(TypedReader& in)
{
    // The version has to be consumed to reach the key text, but no step depends on its value.
    in.ReadInt();
    SetKeyText(in.ReadString());
    in.Read(slabThickness, setting2, setting3);
    for (const auto group : kStoredGroups) {
        for (const int position : kStoredPositions)
            (this->*group)[position] = in.ReadInt();
    }
    in.Read(endDia[0], endDia[1], endCount[0], endCount[1]);
    // Fields are filled while reading, so after false the type may hold part of a record.
    return in.IsOk();
}

} // namespace kestrane
