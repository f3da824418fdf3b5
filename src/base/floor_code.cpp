/*
 * Names floor codes and ranks them by height. The special codes are large positive numbers
 * whatever their level, so comparisons go through FloorRank and not through the codes themselves.
 */
#include "base/floor_code.h"

#include "base/number_format.h"
#include "platform/strings.h"

namespace kestrane {

QString FormatFloorName(int floor, bool longForm)
{
    // Counts from the start of the range: 983 is PIT3.
    if (floor >= kFirstNumberedPitFloor && floor <= kLastNumberedPitFloor)
        return u"PIT"_s + FormatInt(floor - kFirstNumberedPitFloor + 1);
    if (floor >= kFirstPenthouseFloor && floor <= kLastPenthouseFloor)
        return u"PH"_s + FormatInt(floor - kFirstPenthouseFloor + 1);
    switch (floor) {
    case kAllFloors:
        return u"All"_s;
    case kRoofFloor:
        return longForm ? u"RF"_s : u"R"_s;
    case kPenthouseRoofFloor:
        return u"PHR"_s;
    case kPitFloor:
        return u"PIT"_s;
    case kFoundationFloor:
        return u"BFF"_s;
    default:
        // The minus sign becomes the B: -2 turns into B2 and then B2F, while 3 becomes 3F.
        return longForm ? FormatInt(floor).replace(u'-', u'B').append(u'F') : FormatInt(floor);
    }
}

int FloorRank(int floor)
{
    // Ordinary floors rank as their own number, so these bounds must stay beyond any real floor
    // number.
    constexpr int kBelowAll = -100000;
    constexpr int kAboveAll = 100000;
    if (floor == kFoundationFloor)
        return kBelowAll;
    if (floor == kPitFloor)
        return kBelowAll + 1;
    if (floor >= kFirstNumberedPitFloor && floor <= kLastNumberedPitFloor)
        return kBelowAll + 2 + (floor - kFirstNumberedPitFloor);
    if (floor == kRoofFloor)
        return kAboveAll;
    if (floor >= kFirstPenthouseFloor && floor <= kLastPenthouseFloor)
        return kAboveAll + 1 + (floor - kFirstPenthouseFloor);
    // The penthouses take the ranks 1 to 3 above the roof, so 10 keeps their roof on top.
    if (floor == kPenthouseRoofFloor)
        return kAboveAll + 10;
    return floor;
}

int CompareFloorCodes(int a, int b)
{
    const int rankA = FloorRank(a);
    const int rankB = FloorRank(b);
    return rankA == rankB ? 0 : (rankA > rankB ? 1 : -1);
}

} // namespace kestrane
