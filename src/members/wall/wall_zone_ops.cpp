// The wall's own operations on its zone lists: adding a vertical zone in its place, finding the zones and
// groups beside one, passing ends between faces and to groups, and fitting group zones to openings.

#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// A crossing or counted zone serves a zone that it ends this near to; an end zone within `kEndReach`.
constexpr int kGroupReach = 2;
constexpr int kEndReach = 5;
/// Without `all`, a zone this much beyond the default end cover from a wall end writes one end of its group.
constexpr int kGroupEndReach = 100;

bool IsAnyOf(int digit, std::initializer_list<WallBarKind> kinds)
{
    return std::ranges::any_of(kinds, [digit](WallBarKind kind) { return digit == static_cast<int>(kind); });
}

} // namespace

// Joins the zone to one that it continues, or else inserts it so that the list stays ordered by
// start. The result points at the list's own entry, which after a join is the older, longer zone.
WallBarZone* RbWall::AddVertZone(const WallBarZone& zone)
{
    // Only ordinary vertical zones with a bottom or a height are joined, and not on a balcony.
    // Zones 0 to 1000 and 1000 to 2500 with equal face, slot, kind, bottom and height become 0 to
    // 2500. Only the right end grows, so columns have to arrive from left to right.
    if (!IsBalcony() && zone.IsKind(WallBarKind::Vertical) && (zone.bottom != 0 || zone.height != 0)) {
        for (WallBarZone& other : vertZones) {
            if (other.face == zone.face && other.slot == zone.slot && other.kind == zone.kind &&
                other.end == zone.start && other.bottom == zone.bottom && other.height == zone.height) {
                other.end = zone.end;
                return &other;
            }
        }
    }
    int index = vertZones.GetCount();
    for (int i = 0; i < vertZones.GetCount(); ++i) {
        const WallBarZone& other = vertZones[i];
        // At an equal start a lower kind digit or a lower bottom goes first. A zone that ties on
        // all of these goes after those already there.
        if (other.start > zone.start ||
            (other.start == zone.start &&
             (zone.GetKindDigit() < other.GetKindDigit() || zone.bottom < other.bottom))) {
            index = i;
            break;
        }
    }
    vertZones.InsertAt(index, zone);
    return &vertZones[index];
}

// Side -1 looks for a zone that ends at x, any other side for one that starts there. The match is
// exact, so it works only while neighbouring zones share the same whole station. Kind digit -1
// accepts every kind.
WallBarZone* RbWall::FindZoneAt(int face, int kindDigit, int x, int side)
{
    for (WallBarZone& zone : vertZones) {
        if (zone.face == face && (kindDigit == -1 || zone.GetKindDigit() == kindDigit) &&
            (side == -1 ? zone.end : zone.start) == x)
            return &zone;
    }
    return nullptr;
}

// Finds the first crossing, counted or end zone on the same face that borders this one on the
// given side. Zones with the same range are passed over, as they lie beside it in no direction.
WallBarZone* RbWall::FindNeighbourGroupZone(const WallBarZone& zone, int side)
{
    for (WallBarZone& other : vertZones) {
        if (&other == &zone || other.face != zone.face || other.SameRange(zone))
            continue;
        const int digit = other.GetKindDigit();
        // These zones lie next to the range, so their facing edges are compared: on side -1 a
        // crossing from 200 to 400 serves a zone that starts at 401.
        if (IsAnyOf(digit, {WallBarKind::Crossing, WallBarKind::Counted})) {
            if (side == -1 ? std::abs(other.end - zone.start) <= kGroupReach
                           : std::abs(other.start - zone.end) <= kGroupReach)
                return &other;
        } else if (digit == static_cast<int>(WallBarKind::EndBar)) {
            // An end zone shares the outer edge of the range instead of adjoining it, so start is
            // compared with start and end with end: an end zone from 0 to 200 serves a zone from 0
            // to 3000.
            if (side == -1 ? std::abs(other.start - zone.start) <= kEndReach
                           : std::abs(other.end - zone.end) <= kEndReach)
                return &other;
        }
    }
    return nullptr;
}

// Gives the hooks and legs to the first other zone of the same band that covers this zone's
// middle, then stops. A zone from 0 to 1000 needs one with 500 strictly inside it.
void RbWall::CopyHorzEndToOverlap(const WallBarZone& zone)
{
    const int middle = zone.GetMiddle();
    for (WallBarZone& other : horzZones) {
        if (&other == &zone || other.bottom != zone.bottom || other.height != zone.height ||
            !(other.start < middle && middle < other.end))
            continue;
        other.hookEnd = zone.hookEnd;
        other.hookStart = zone.hookStart;
        other.param1 = zone.param1;
        other.legStart = zone.legStart;
        other.legEnd = zone.legEnd;
        return;
    }
}

// The two faces share their end only when a bar of either one crosses the wall; otherwise each
// face keeps its own.
void RbWall::ApplyEndToTwin(WallBarZone& zone)
{
    WallBarZone* twin = vertZones.FindFaceTwin(zone);
    if (!twin)
        return;
    const bool own = IsAcrossWallShape(zone.shape);
    const bool twins = IsAcrossWallShape(twin->shape);
    if (!own && !twins)
        return;
    // GetEnd gives access to the twin's own record, so this writes into the list. The count and
    // the hooks are copied separately.
    twin->GetEnd() = zone.GetEnd();
    twin->count = zone.count;
    twin->hookEnd = zone.hookEnd;
    twin->hookStart = zone.hookStart;
    // A twin that crossed the wall alone now ends as this face does, and is laid again.
    if (!own)
        FinishVertZones(twin);
}

// The group keeps the ends of face 0 first and those of face 1 after them. With counts 3 and 2,
// face 0 owns entries 0 to 2 and face 1 entries 3 and 4.
void RbWall::CopyEndToGroup(const WallBarZone& zone, bool all)
{
    WallBarGroup* group = zone.group;
    if (!group)
        return;
    const int first = zone.face == 0 ? 0 : std::max(group->count1, 0);
    const int count = std::max(zone.face == 0 ? group->count1 : group->count2, 0);
    if (count == 0)
        return;
    int from = first;
    int to = first + count - 1;
    // Near the wall's start only the last entry of the face is written, near its end only the
    // first, and elsewhere the whole run. With three bars on face 0 that is entry 2, entry 0, or 0
    // to 2.
    if (!all) {
        const int reach = GetEndCover(0) + kGroupEndReach;
        if (zone.start < reach)
            from = to;
        else if (zone.end > GetChainLength() - kGroupEndReach)
            to = from;
    }
    for (int i = from; i <= to; ++i) {
        // Entries past the list are skipped and the list is not grown, so it must have its length
        // beforehand.
        if (group->ends.IsValidIndex(i))
            group->ends[i] = zone.GetEnd();
    }
}

// Cuts surplus ends from the back or fills up with copies of the first one: two ends grown to four
// repeat entry 0 twice.
void RbWall::ResizeGroupEnds(WallBarGroup& group)
{
    const int bars = group.GetBarNumber();
    while (group.ends.GetCount() > bars)
        group.ends.RemoveAt(group.ends.GetCount() - 1);
    // A group without a record takes plain straight ends.
    const WallBarEnd pattern = group.ends.IsEmpty() ? WallBarEnd{} : group.ends.GetFirst();
    while (group.ends.GetCount() < bars)
        group.ends.Add(pattern);
}

// A zero grade or diameter leaves that value as it is. GetCommonGroupBarSize gives zero for mixed
// values, so its result can be passed back without levelling them. Several zones may share a
// group; writing it again changes nothing.
void RbWall::SetGroupBarSize(const UcBarSize& size)
{
    for (WallBarZone& zone : vertZones) {
        if (!zone.group || !zone.IsCrossingOrEnd())
            continue;
        if (size.grade != 0)
            zone.group->barSize.grade = size.grade;
        if (size.diameter != 0)
            zone.group->barSize.diameter = size.diameter;
    }
}

// Grade and diameter are judged apart: equal grades with diameters 12 and 16 give that grade and
// diameter 0. Without any group both are 0.
UcBarSize RbWall::GetCommonGroupBarSize() const
{
    std::optional<UcBarSize> common;
    for (const WallBarZone& zone : vertZones) {
        if (!zone.group || !zone.IsCrossingOrEnd())
            continue;
        const UcBarSize& bar = zone.group->barSize;
        if (!common) {
            common = UcBarSize{bar.grade, bar.diameter};
            continue;
        }
        if (common->grade != bar.grade)
            common->grade = 0;
        if (common->diameter != bar.diameter)
            common->diameter = 0;
    }
    return common.value_or(UcBarSize{0, 0});
}

// Holds the edge at the opening and moves the far edge to the group's width. For an opening zone
// that starts at 2000 and a width of 150, a group zone from 1800 to 2000 becomes 1850 to 2000, and
// the vertical zone that ended at 1800 now ends at 1850. With `keep` the neighbour stays put.
void RbWall::FitGroupZonesToOpening(WallBarGroup& group, bool keep)
{
    for (WallBarZone& zone : vertZones) {
        if (zone.group != &group)
            continue;
        // The old stations are saved because the neighbour still lies at the old edge when it is
        // looked up, after this zone has moved.
        const int oldStart = zone.start;
        const int oldEnd = zone.end;
        if (FindZoneAt(zone.face, static_cast<int>(WallBarKind::Opening), oldEnd, 1)) {
            zone.start = oldEnd - group.zoneWidth;
            if (WallBarZone* before =
                    FindZoneAt(zone.face, static_cast<int>(WallBarKind::Vertical), oldStart, -1);
                before && !keep)
                before->end = zone.start;
        } else if (FindZoneAt(zone.face, static_cast<int>(WallBarKind::Opening), oldStart, -1)) {
            // The mirror case, with the opening on the left: the start stays and the end moves.
            zone.end = oldStart + group.zoneWidth;
            if (WallBarZone* after =
                    FindZoneAt(zone.face, static_cast<int>(WallBarKind::Vertical), oldEnd, 1);
                after && !keep)
                after->start = zone.end;
        }
    }
}

// The face's ends as the option pages read and set them.

WallBarZone* RbWall::FindFaceZone(int face, int shape, int category)
{
    // The first matching vertical zone speaks for the whole face on the option pages. Shape -1
    // sets no condition on the shape.
    const std::array kinds{static_cast<int>(WallBarKind::Vertical)};
    const UcArrayTemplate<WallBarZone*> zones =
        vertZones.Select(kinds, face != 0 ? 1 : 0, -1, shape, category);
    return zones.IsEmpty() ? nullptr : zones.GetFirst();
}

// An edit buffer has no single wall to read, so it answers with the mixed value. A face without a
// matching zone gives the fallback.
int RbWall::ReadFaceZone(int face, int shape, int WallBarZone::*field, int fallback, int category)
{
    if (IsEditBuffer())
        return kMixedValue;
    const WallBarZone* zone = FindFaceZone(face, shape, category);
    return zone ? zone->*field : fallback;
}

int RbWall::GetFaceHookLength(int face)
{
    const StdSettingsDB* settings = GetSettings();
    return settings ? settings->GetMainBarHookLength(GetVertBar(face).diameter) : 0;
}

// Without settings each option reads as 0, so callers need no test of their own.
int RbWall::GetWallOption(WallOption key) const
{
    const StdSettingsDB* settings = GetSettings();
    return settings ? settings->Get(key) : 0;
}

int RbWall::GetTopEndType(int face)
{
    return ReadFaceZone(face, -1, &WallBarZone::shape, static_cast<int>(WallBarShape::I));
}

int RbWall::GetCrankRise(int face)
{
    return ReadFaceZone(face, static_cast<int>(WallBarShape::S), &WallBarZone::param1, kDefaultCrankRise);
}

int RbWall::GetCrankTopLeg(int face)
{
    return ReadFaceZone(face, static_cast<int>(WallBarShape::S), &WallBarZone::legEnd, 0);
}

int RbWall::GetCrankOffset(int face)
{
    // The offset may be stored with either sign, and the page gets its size. The mixed value is
    // let through first, because taking its size could turn it into an ordinary number.
    const int value =
        ReadFaceZone(face, static_cast<int>(WallBarShape::S), &WallBarZone::param2, kDefaultCrankOffset);
    return value == kMixedValue ? value : std::abs(value);
}

int RbWall::GetFootLength(int face, int category)
{
    // A face without such a zone offers the hook length for its own bar diameter.
    return ReadFaceZone(face, static_cast<int>(WallBarShape::L), &WallBarZone::legStart,
                        GetFaceHookLength(face), category);
}

int RbWall::GetTopHookLength(int face)
{
    return ReadFaceZone(face, static_cast<int>(WallBarShape::T), &WallBarZone::legEnd,
                        GetFaceHookLength(face));
}

int RbWall::GetTopHookDrop(int face)
{
    // The drop is stored as a negative extension, so the fallback is negated too, and both come
    // out positive below.
    const int value = ReadFaceZone(face, static_cast<int>(WallBarShape::T), &WallBarZone::extEnd,
                                   -GetWallOption(WallOption::WallOption11));
    return value == kMixedValue ? value : std::abs(value);
}

int RbWall::GetFootHeight(int face)
{
    return ReadFaceZone(face, static_cast<int>(WallBarShape::L), &WallBarZone::extStart,
                        GetWallOption(WallOption::WallVertBarBottomClearance));
}

const WallBarZone* RbWall::GetTopAddedBar(int face)
{
    if (IsEditBuffer())
        return nullptr;
    const std::array kinds{static_cast<int>(WallBarKind::Dowel)};
    const UcArrayTemplate<WallBarZone*> zones = vertZones.Select(kinds, face != 0 ? 1 : 0);
    return zones.IsEmpty() ? nullptr : zones.GetFirst();
}

// 0 means that there is no such bar; SetTopAddedBar takes the same 0 as the order to remove it.
int RbWall::GetTopAddedBarShape(int face)
{
    const WallBarZone* zone = GetTopAddedBar(face);
    return zone ? zone->shape : 0;
}

// Applies `set` to each matching vertical zone and finishes it at once, so that derived data
// follows the new value. The pointers refer to entries of the list, so `set` must not add or
// remove zones. False means that nothing matched or that this is an edit buffer.
bool RbWall::SetFaceZones(int face, int shape, int category, const std::function<void(WallBarZone&)>& set)
{
    if (IsEditBuffer())
        return false;
    const std::array kinds{static_cast<int>(WallBarKind::Vertical)};
    const UcArrayTemplate<WallBarZone*> zones =
        vertZones.Select(kinds, face != 0 ? 1 : 0, -1, shape, category);
    for (WallBarZone* zone : zones) {
        set(*zone);
        FinishVertZones(zone);
    }
    return !zones.IsEmpty();
}

// Zones of another shape are left alone, so on a face without cranked bars this changes nothing
// and returns false.
bool RbWall::SetCrankRise(int face, int value)
{
    return SetFaceZones(face, static_cast<int>(WallBarShape::S), -1,
                        [value](WallBarZone& z) { z.param1 = value; });
}

bool RbWall::SetCrankTopLeg(int face, int value)
{
    return SetFaceZones(face, static_cast<int>(WallBarShape::S), -1,
                        [value](WallBarZone& z) { z.legEnd = value; });
}

bool RbWall::SetCrankOffset(int face, int value)
{
    return SetFaceZones(face, static_cast<int>(WallBarShape::S), -1,
                        [value](WallBarZone& z) { z.param2 = value; });
}

bool RbWall::SetFootLength(int face, int category, int value)
{
    return SetFaceZones(face, static_cast<int>(WallBarShape::L), category,
                        [value](WallBarZone& z) { z.legStart = value; });
}

bool RbWall::SetTopHookLength(int face, int value)
{
    return SetFaceZones(face, static_cast<int>(WallBarShape::T), -1,
                        [value](WallBarZone& z) { z.legEnd = value; });
}

bool RbWall::SetTopHookDrop(int face, int value)
{
    // Stored negated to match GetTopHookDrop: 150 is kept as -150 and read back as 150.
    return SetFaceZones(face, static_cast<int>(WallBarShape::T), -1,
                        [value](WallBarZone& z) { z.extEnd = -value; });
}

bool RbWall::SetFootHeight(int face, int value)
{
    return SetFaceZones(face, static_cast<int>(WallBarShape::L), -1,
                        [value](WallBarZone& z) { z.extStart = value; });
}

// Shape 0 removes the face's dowels. Any other shape first makes them from the face's zones if
// there are none, and then gives the end to every dowel on the face.
bool RbWall::SetTopAddedBar(int face, const WallBarEnd& end)
{
    const int side = face != 0 ? 1 : 0;
    if (end.shape == 0) {
        for (int i = vertZones.GetCount() - 1; i >= 0; --i) {
            if (vertZones[i].face == side && vertZones[i].IsKind(WallBarKind::Dowel))
                vertZones.RemoveAt(i);
        }
        return true;
    }
    if (!GetTopAddedBar(side)) {
        // The copies are gathered first, because AddVertZone inserts into the list that this loop
        // is walking.
        std::vector<WallBarZone> dowels;
        for (const WallBarZone& zone : vertZones) {
            // Only zones that start at or below level 0 are copied, so upper tiers give no dowels;
            // added, crossing and end zones give none either.
            if (zone.face == side && zone.bottom <= 0 && !zone.IsAdded() && !zone.IsCrossingOrEnd()) {
                WallBarZone dowel = zone;
                dowel.kind = static_cast<int>(WallBarKind::Dowel);
                dowels.push_back(dowel);
            }
        }
        for (const WallBarZone& dowel : dowels)
            AddVertZone(dowel);
    }
    for (WallBarZone& zone : vertZones) {
        if (zone.face != side || !zone.IsKind(WallBarKind::Dowel))
            continue;
        zone.shape = end.shape;
        // The defaults for the shape come first and the given values replace them. A value not
        // copied below, such as `legEnd`, is not taken from `end`.
        ApplyVertShapeDefaults(zone);
        zone.extEnd = end.extEnd;
        zone.extStart = end.extStart;
        zone.legStart = end.legStart;
        zone.param2 = end.param2;
        zone.param1 = end.param1;
        FinishVertZones(&zone);
    }
    return true;
}

} // namespace kestrane
