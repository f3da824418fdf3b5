// The values of a wall horizontal-bar record that come from the building and from the member list.
#include "base/floor_code.h"
#include "base/messages.h"
#include "cadlink/window_requests.h"
#include "geometry/bar_count.h"
#include "schedule/member_schedules.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/wall_shop_settings.h"

namespace kestrane {
namespace {

/// The base of the offsets when the member list counts the levels.
constexpr int kFixedCountOffsetBase = 200;

// Modes of `UpdateOffsets`: the units digit 2 sets the offsets, these set one of them only.
constexpr int kCoversAndOffsets = 0;
constexpr int kCoversOnly = 1;
constexpr int kOffsetsDigit = 2;
// This mode and the next both end in 2, so they pass the units-digit test in `UpdateOffsets`; each
// is then named there to leave out the other offset.
constexpr int kBottomOffsetOnly = 12;
constexpr int kTopOffsetOnly = 102;

// Modes of `LoadFromMemberDb`.
constexpr int kSecondOfAlternate = 2;

// Two option values stand for a whole or half `base`; other values are the offset itself. Half is
// a whole-number division, so a base of 175 gives 87.
int ReadOffset(int option, int base)
{
    if (option == kOneSpacing)
        return base;
    if (option == kHalfSpacing)
        return base / 2;
    return option;
}

// Grade 0 is a valid grade, so only a negative one means that no bar is set.
bool HasSize(const UcBarSize& bar)
{
    return bar.grade >= 0 && bar.diameter > 0;
}

int CountLevels(int height, int spacing)
{
    return GetBarCountBetween(height, spacing, true, true);
}

} // namespace

// Without current settings the covers and offsets stay as they are.
void VyShopWallHorzType::UpdateOffsets(int mode)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return;
    if (mode == kCoversAndOffsets || mode == kCoversOnly) {
        cover1 = cover2 = settings->covers[Cover::WallS1];
        endCoverStart = endCoverEnd = settings->covers[Cover::WallS2];
    }
    if (mode != kCoversAndOffsets && mode % 10 != kOffsetsDigit)
        return;
    // A record with a fixed number of levels takes its offsets from a set base instead of from its
    // spacing.
    const int base = fixedCount != 0 ? kFixedCountOffsetBase : spacing1;
    if (mode != kBottomOffsetOnly)
        topOffset = ReadOffset(settings->Get(WallOption::WallHorzBarTopClearance), base);
    if (mode != kTopOffsetOnly)
        bottomOffset = ReadOffset(settings->Get(WallOption::WallHorzBarBottomClearance), base);
}

// A fixed count comes from the member list and must not be recalculated. Otherwise the bars share
// the storey height less both offsets and the top depth: 3000 with offsets of 100 and a top depth
// of 500 leaves 2300.
void VyShopWallHorzType::UpdateCounts()
{
    if (fixedCount != 0)
        return;
    const int height = storeyHeight - topOffset - bottomOffset - topDepth;
    count1 = CountLevels(height, spacing1);
    count2 = sameFaces != 0 ? count1 : CountLevels(height, spacing2);
}

// Sets the laps of face `which`, and the overhangs of both faces when it is 2. `fck` and both bars
// must be current; if either bar has no size, the old values stay.
void VyShopWallHorzType::UpdateLaps(int which)
{
    if (!HasSize(bar1) || !HasSize(bar2))
        return;
    const StdSettingsDB& settings = GetWallShopSettings();
    // In a basement wall one face takes the top lap length, and `swapLabels` decides whether that
    // is face 2 or face 1.
    const bool outerTopLap = basementWall != 0 && swapLabels == 0;
    const bool innerTopLap = basementWall != 0 && swapLabels != 0;
    if (which == 2) {
        UcBarSize bar = bar2;
        lap2 = lap2Db = outerTopLap
                            ? settings.GetTopLapLength(MemberKind::Wall, LapPosition::General, bar, fck)
                            : settings.GetLapLength(MemberKind::Wall, LapPosition::General, bar, fck);
    }
    if (which == 1 || sameFaces != 0) {
        UcBarSize bar = bar1;
        lap1 = lap1Db = innerTopLap
                            ? settings.GetTopLapLength(MemberKind::Wall, LapPosition::General, bar, fck)
                            : settings.SelectBarLapLength(MemberKind::Wall, bar1, false, fck);
    }
    if (which == 2) {
        overhang1Start = overhang1End = settings.GetBarDevLength(MemberKind::Wall, bar1, fck);
        overhang2Start = overhang2End = settings.GetBarDevLength(MemberKind::Wall, GetFace2Bar(), fck);
    }
    // Equal faces share one lap, so this replaces the `lap2` set above. `lap2Db` keeps the value
    // it got there.
    if (sameFaces != 0)
        lap2 = lap1;
}

// Writes one length, found from `bar1`, to both legs at both ends, so legs set earlier are lost.
// The B widths are not touched.
int VyShopWallHorzType::SetStdCapLegs()
{
    const int leg = GetWallShopSettings().GetWallHorzUBarLength(bar1);
    startA = startC = endA = endC = leg;
    return leg;
}

// Null stands for an unlinked record, absent settings, a mark the list does not hold or a floor
// without an entry; callers treat these alike.
const MbWallRebar* VyShopWallHorzType::GetMemberRebar() const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (dbBuildingId == kNotLinked || !settings)
        return nullptr;
    const MbWallType* type = GetSchedules(*settings).walls.FindMark(GetPlainName());
    return type ? type->FindRebarForFloor(floor, true) : nullptr;
}

// A linked wall takes its answer from the member list and ignores the `singleLayer` field, while
// an unlinked one uses the field. Manual bars count as more than one layer, and so does a mark
// that is not found.
bool VyShopWallHorzType::IsSingleLayer() const
{
    if (endCode == kManual)
        return false;
    if (dbBuildingId == kNotLinked)
        return singleLayer > 0;
    const StdSettingsDB* settings = GetCurrentSettings();
    const MbWallType* type = settings ? GetSchedules(*settings).walls.FindMark(GetPlainName()) : nullptr;
    return type && type->layerKind == kSingleLayerWall;
}

bool VyShopWallHorzType::IsNoCapOfferedByDb() const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (dbBuildingId == kNotLinked || !settings || !settings->IsOn(WallOption::WallScheduleShowUBar))
        return false;
    const MbWallRebar* entry = GetMemberRebar();
    // A missing entry makes no offer; it takes an entry that lists no U-bar.
    return entry && entry->uBar == 0;
}

int VyShopWallHorzType::OfferNoCapFromDb(UcCadLink& link)
{
    // The question is asked only after the list makes the offer. A return of 1 means that
    // `endCode` was cleared.
    if (!IsNoCapOfferedByDb() || !AskYesNo(link, GetMessageText(Message::ApplyNoUBar)))
        return 0;
    endCode = 0;
    return 1;
}

// The caller sets `floor` first. Strength and top depth follow from it, and the laps read `fck`,
// so they come after it.
void VyShopWallHorz::UpdateForFloor()
{
    const StdSettingsDB& settings = GetWallShopSettings();
    storeyHeight = GetWallShopStoreyHeight(floor);
    fck = settings.GetFck(floor, MemberKind::Wall);
    if (floor == kFoundationFloor) {
        topDepth = 0;
    } else {
        const int above = GetFloorAbove(floor);
        // The deeper of the two counts: a beam of 500 over a slab of 150 gives 500, which the
        // level count later takes off the storey height.
        topDepth = std::max(settings.GetBeamDepth(above), settings.GetSlabThickness(above));
    }
    UpdateLaps(1);
    UpdateLaps(2);
    SetStdCapLegs();
    UpdateEndDims(wall_end::kBoth);
}

// Returns 0 with the record untouched when the list has no entry. Mode 0 takes the bars as listed;
// other modes take one half of an alternating pair.
int VyShopWallHorz::LoadFromMemberDb(bool reset, int mode)
{
    const MbWallRebar* entry = GetMemberRebar();
    if (!entry)
        return 0;
    const bool alternate = mode != 0;
    const bool second = mode == kSecondOfAlternate;
    // Each half of an alternating pair fills every second level, so a listed spacing of 150
    // becomes 300.
    const int factor = alternate ? 2 : 1;

    overhangOn1Start = overhangOn2Start = overhangOn1End = overhangOn2End = 0;
    sameFaces = entry->horzSameFaces;
    bar1 = entry->GetHorzInnerSize(true, second);
    bar2 = entry->GetHorzOuterSize(true, second);
    spacing1 = entry->horzInnerSpacing * factor;
    spacing2 = entry->horzOuterSpacing * factor;
    bar1Db = bar1;
    bar2Db = bar2;
    fck = GetWallShopSettings().GetFck(floor, MemberKind::Wall);
    // The laps depend on the bars and strength just loaded.
    UpdateLaps(1);
    UpdateLaps(2);
    // The spacings must be in place by now, since an offset can be a whole or half spacing, and
    // the counts below need the offsets. Without `reset`, offsets marked as fixed keep their
    // value.
    if (reset) {
        UpdateOffsets(kCoversAndOffsets);
        UpdateLayerGap();
    } else {
        if (fixBottomOffset == 0)
            UpdateOffsets(kBottomOffsetOnly);
        if (fixTopOffset == 0)
            UpdateOffsets(kTopOffsetOnly);
    }
    if (entry->horzCount < 1) {
        fixedCount = 0;
        const int height = storeyHeight - topOffset - bottomOffset - topDepth;
        const int fewer = second ? 1 : 0;
        count1 = CountLevels(height, spacing1) - fewer;
        count2 = CountLevels(height, spacing2) - fewer;
    } else {
        fixedCount = 1;
        count1 = count2 = entry->horzCount;
    }
    SetStdCapLegs();
    return 1;
}

// Works on a copy, so this record stays as it is. Face 2 is compared only when the faces differ,
// because otherwise it follows face 1.
int VyShopWallHorz::CheckFloorChange(int otherFloor, bool ignoreHeights) const
{
    if (otherFloor == floor)
        return 0;
    VyShopWallHorz other;
    MergeForEdit(other, true);
    other.floor = otherFloor;
    other.UpdateForFloor();
    other.LoadFromMemberDb(true, 0);

    const bool barsDiffer = !(other.bar1 == bar1) || other.spacing1 != spacing1 ||
                            other.sameFaces != sameFaces ||
                            (sameFaces == 0 && (!(other.bar2 == bar2) || other.spacing2 != spacing2));
    if (barsDiffer)
        return 1;
    if (ignoreHeights)
        return 0;
    // The conditional covers the whole `||` expression. A different strength alone matters only
    // when the bars are not in one piece.
    return other.storeyHeight != storeyHeight || (lengthClass != kOnePiece && other.fck != fck) ? 1 : 0;
}

} // namespace kestrane
