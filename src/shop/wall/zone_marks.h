/// The height band of a parapet's bar group: "a,b" on the group's marker circles under the key "TZ", a the
/// band's bottom above the floor level and b its height, in millimetres. The wall engine writes it when it
/// draws a balcony's bars; the parapet elevation reads it to place each group in its band.
#pragma once

#include <optional>

namespace kestrane {

struct UcEnt;
class UcEntList;

inline constexpr auto kZoneMarkKey = u"TZ";

struct ZoneMark {
    int bottom = 0;
    int height = 0;

    bool operator==(const ZoneMark&) const = default;
};

void WriteZoneMark(UcEnt& marker, const ZoneMark& band);
/// Nothing when the marker carries no band, or its text is not two whole numbers.
std::optional<ZoneMark> ReadZoneMark(const UcEnt& marker);
/// The band taken off every circle of the list; answers how many lost it.
int RemoveZoneMarks(UcEntList& list);

} // namespace kestrane
