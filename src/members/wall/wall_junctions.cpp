// The junctions of a wall's chain: crossing walls, joints between its members, doors and windows.

#include "geometry/rounding.h"
#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// Wall option 15: how the bars beside a door are counted.
constexpr int kDoorBarsBySpacing = 2;
constexpr int kDoorBarsNone = 0;
constexpr int kDefaultDoorSide = 2;
/// The window bars' last three values.
constexpr int kWindowCountFirst = 11;
// A station just under this far outside the range still finds the junction.
constexpr double kStationReach = 1;

} // namespace

// The returned index is the place in station order, not necessarily the end of the list. Only
// doors gain end bars in the second step.
int RbWall::AddJunction(double a, double b, int bottom, int top, bool door)
{
    const int index = MakeJunction(ClipAtStations(barLines, a, b), bottom, top, door);
    InitJunctionEndBars(junctions[index]);
    return index;
}

int RbWall::MakeJunction(const UcDblLine& lines, int param1, int param2, bool door)
{
    const auto station = [](const UcCurve& face, const UcPoint& p) {
        return RoundAbsToInt(GetCurveStation(face, p));
    };
    // Two zero levels mean a crossing wall, even when `door` is set. A door has bottom 0 and a top
    // above it, so at least one level must differ from zero for an opening.
    const WallJunctionType type = param1 == 0 && param2 == 0 ? WallJunctionType::CrossingWall
                                  : door                     ? WallJunctionType::Door
                                                             : WallJunctionType::Window;
    return InsertJunction(type, station(wallLines.first, lines.first.start),
                          station(wallLines.first, lines.first.end),
                          station(wallLines.second, lines.second.start),
                          station(wallLines.second, lines.second.end), param1, param2);
}

// Keeps the list sorted by start on face 1, then by the first parameter. A junction equal in both
// goes after those already there. The zones are not rebuilt here, unlike in RemoveJunction.
int RbWall::InsertJunction(WallJunctionType type, int start, int end, int start0, int end0, int param1,
                           int param2)
{
    WallJunction junction{.start = start,
                          .end = end,
                          .start0 = start0,
                          .end0 = end0,
                          .type = type,
                          .junctionParam1 = param1,
                          .junctionParam2 = param2};
    junction.group.barSize = GetDefaultBar();
    junction.bars = InitJunctionBars();
    // This overrides whatever the bars were initialised with: a door has all side and corner
    // switches off, every other type has them on.
    for (int i = WallJunctionBars::kFirstSwitch; i <= WallJunctionBars::kLastSwitch; ++i)
        junction.bars.values[i] = type == WallJunctionType::Door ? 0 : 1;
    int index = junctions.GetCount();
    for (int i = 0; i < junctions.GetCount(); ++i) {
        const WallJunction& other = junctions[i];
        if (other.start > start || (other.start == start && other.junctionParam1 > param1)) {
            index = i;
            break;
        }
    }
    // The zones name their groups by index while the list moves.
    std::vector<std::pair<WallBarZone*, int>> refs;
    // The references are taken before the insertion because it can move the junctions in memory
    // and leave the zones' group pointers dangling.
    for (WallBarZoneList* zones : {&vertZones, &horzZones}) {
        for (WallBarZone& zone : *zones) {
            if (zone.group)
                refs.emplace_back(&zone, GetGroupRef(zone.group));
        }
    }
    junctions.InsertAt(index, junction);
    // Inserting at 1 leaves reference 0 alone and turns 1 into 2 and 2 into 3, so each zone finds
    // the group it had before.
    for (auto [zone, ref] : refs)
        zone->group = ResolveGroupRef(ref >= index ? ref + 1 : ref);
    return index;
}

// An index outside the list changes nothing and returns false. Otherwise all zones are rebuilt
// once the references are consistent again.
bool RbWall::RemoveJunction(int index)
{
    if (!junctions.IsValidIndex(index))
        return false;
    // The zones name their groups by index while the list moves.
    std::vector<std::pair<WallBarZone*, int>> refs;
    for (WallBarZoneList* zones : {&vertZones, &horzZones}) {
        for (WallBarZone& zone : *zones) {
            if (zone.group)
                refs.emplace_back(&zone, GetGroupRef(zone.group));
        }
    }
    junctions.RemoveAt(index);
    // Zones of the removed junction lose their group, so the rebuild meets no stale pointer.
    // Removing 1 turns reference 2 into 1 and leaves 0 alone.
    for (auto [zone, ref] : refs)
        zone->group = ref == index ? nullptr : ResolveGroupRef(ref > index ? ref - 1 : ref);
    RebuildZones(-1);
    return true;
}

// Without settings or scheduled rebar the built-in sizes and lengths are returned unchanged.
WallJunctionBars RbWall::InitJunctionBars() const
{
    WallJunctionBars bars;
    const StdSettingsDB* settings = GetSettings();
    if (!settings || !scheduleRebar)
        return bars;
    bars.bars[0] = GetVertBar(1);
    bars.bars[1] = bars.bars[2] = GetHorzBar(1);
    const int fck = GetFck();
    const auto dev = [&](UcBarSize bar) {
        return settings->GetDevLength(MemberKind::Wall, LapPosition::WallVertical, bar, fck);
    };
    // A length of 0 or less in the settings means none is given, and the development length takes
    // its place.
    const auto orElse = [](int length, int fallback) { return length > 0 ? length : fallback; };
    // The first length falls back to twice the development length, the others to one: 350 gives
    // 700 here.
    bars.values[0] = orElse(settings->GetOpeningBarLength(true, bars.bars[0]), 2 * dev(bars.bars[0]));
    bars.values[1] = orElse(settings->GetOpeningBarLength(false, bars.bars[0]), dev(bars.bars[0]));
    bars.values[2] = orElse(settings->GetOpeningBarLength(false, bars.bars[1]), dev(bars.bars[1]));
    for (int i = kWindowCountFirst; i < WallJunctionBars::kValueCount; ++i)
        bars.values[i] = 2;
    return bars;
}

void RbWall::InitJunctionEndBars(WallJunction& junction) const
{
    const StdSettingsDB* settings = GetSettings();
    if (junction.type != WallJunctionType::Door || !scheduleRebar || !settings)
        return;
    UcBarSize bar = settings->GetWallEndBarSize(GetVertBar(1));
    // The grade depends on the floor and is assigned after the size has been chosen.
    settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    WallBarGroup& group = junction.group;
    group.barSize = bar;
    const int mode = settings->Get(WallOption::WallEndBarMode);
    // Counting by spacing gives all four counts 2 and the vertical spacing as width. In the other
    // modes the width is 1 and the first two counts are 0 or 1, while the last two stay 2.
    if (mode == kDoorBarsBySpacing) {
        group.zoneWidth = GetVertSpacing(1);
        group.count1 = group.count2 = group.count3 = group.count4 = kDefaultDoorSide;
        return;
    }
    group.zoneWidth = 1;
    group.count1 = group.count2 = mode == kDoorBarsNone ? 0 : 1;
    group.count3 = group.count4 = kDefaultDoorSide;
}

// Looks along face 1 only. With a range of 1000 to 1200, station 999.5 is found and 999 is not.
// Where ranges overlap, the first in the list wins.
WallJunction* RbWall::FindJunctionAtStation(double x)
{
    for (WallJunction& junction : junctions) {
        if (junction.start - kStationReach < x && x < junction.end + kStationReach)
            return &junction;
    }
    return nullptr;
}

WallJunction* RbWall::FindJunctionOfGroup(const WallBarGroup* group)
{
    for (WallJunction& junction : junctions) {
        // Compares addresses, so a copy of a group with equal contents is not found.
        if (&junction.group == group)
            return &junction;
    }
    return nullptr;
}

WallJunction* RbWall::FindJunctionContaining(double x, int which)
{
    for (WallJunction& junction : junctions) {
        if (junction.Contains(x, which))
            return &junction;
    }
    return nullptr;
}

// The result -1 means no junction, since 0 is already the crossing wall.
int RbWall::GetJunctionTypeAt(double x, int which)
{
    const WallJunction* junction = FindJunctionContaining(x, which);
    return junction ? static_cast<int>(junction->type) : -1;
}

void SetSpliceDigit(int& field, int value, bool tens)
{
    // With field 12 and value 3, the tens case gives 32 and the other gives 13. The value must be
    // a single digit, or it spills into the other place.
    field = tens ? field % 10 + value * 10 : value + field / 10 * 10;
}

WallJunction* RbWall::GetJunction(int index)
{
    // Index -1 asks for the last junction. In an empty list it stays -1, fails the range check and
    // gives null.
    if (index == -1)
        index = junctions.GetCount() - 1;
    return junctions.IsValidIndex(index) ? &junctions[index] : nullptr;
}

// With 0 the doors are selected, with 1 the windows, with any other value both. Crossing walls and
// joints are never included. The pointers lead into the junction list, so they must not be kept
// across an insertion or removal.
UcArrayTemplate<WallJunction*> RbWall::SelectCrossJunctions(int which)
{
    UcArrayTemplate<WallJunction*> selected;
    for (WallJunction& junction : junctions) {
        const bool door = junction.type == WallJunctionType::Door;
        const bool window = junction.type == WallJunctionType::Window;
        if ((door && which != 1) || (window && which != 0))
            selected.Add(&junction);
    }
    return selected;
}

} // namespace kestrane
