/*
 * Answers look-ups on one building's settings by trying the most specific table entry first and
 * falling back in steps to a default, so a miss still yields a usable value. Bar lengths all pass
 * through `GetLapLengths`, which first makes sure that the bar has a grade, since the grade is
 * part of the key. The steel, Fck and floor look-ups read the public tables directly, and the
 * schedule queries go to the owned lists, which may be null. Nothing is cached, so a change to a
 * table shows in the next call.
 */
#include "settings/std_settings_db.h"

#include "base/names.h"
#include "base/number_format.h"
#include "rebar/rebar.h"
#include "settings/settings_context.h"

namespace kestrane {
namespace {

constexpr int kRightAngle = 90;
constexpr int kNoSuchHook = -1;

bool HasTopBars(MemberKind kind)
{
    return kind != MemberKind::Wall && kind != MemberKind::Column;
}

bool IsSlab(MemberKind kind)
{
    return kind == MemberKind::FlatSlab || kind == MemberKind::FourEdgeSlab || kind == MemberKind::DeckSlab;
}

// The initializer is positional, so its order has to follow the fields of `LapLengths`.
LapLengths WithoutSigns(const LapLengths& stored)
{
    return {std::abs(stored.topDevelopment), std::abs(stored.development), std::abs(stored.topLap),
            std::abs(stored.lap), std::abs(stored.hookedDevelopment)};
}

} // namespace

StdSettingsDB::StdSettingsDB(std::unique_ptr<ScheduleLists> schedules)
{
    SetScheduleLists(std::move(schedules));
}

bool StdSettingsDB::HasMemberType(MemberKind kind, const std::optional<QString>& mark, int floor) const
{
    // Without schedule lists no member type exists, so the answer is false.
    return schedules_ && schedules_->HasMemberType(kind, mark, floor);
}

QString StdSettingsDB::GetTypeMarkList(MemberKind kind, int floor) const
{
    return schedules_ ? schedules_->GetTypeMarkList(kind, floor) : QString();
}

int StdSettingsDB::GetKindCodeValue(MemberKind kind, int sizeKey, int letter) const
{
    return stdBarTypes.GetValue(kind, letter, sizeKey);
}

void StdSettingsDB::AssignSteelGrade(UcBarSize& bar, MemberKind kind, int floor) const
{
    // Steel rows are kept per group of member kinds, so the kind is mapped before each look-up.
    const MemberKind group = GetSteelKindGroup(kind);
    int grade = steelTable.GetGrade(std::abs(bar.diameter), group, floor);
    // `kGradeAuto` here means that the floor has no grade for this bar, so the entry for all
    // floors is tried next. Only if that misses too does the bar keep its own grade.
    if (grade == kGradeAuto)
        grade = steelTable.GetGrade(std::abs(bar.diameter), group, kAllFloors);
    if (grade != kGradeAuto)
        bar.grade = grade;
    else if (bar.grade == kGradeAuto)
        bar.grade = kGradeSD300;
}

bool StdSettingsDB::IsGradeAllowed(const UcBarSize& bar, MemberKind kind, int floor) const
{
    // A diameter of zero or less is passed on as no diameter at all, not as its absolute value.
    const std::optional<int> diameter = bar.diameter > 0 ? std::optional(bar.diameter) : std::nullopt;
    // A bar that has no grade yet passes without a look-up. That is why `CheckBarGrade` tests for
    // `kGradeAuto` separately.
    return bar.grade <= kGradeAuto ||
           steelTable.GetAllowedGrades(diameter, GetSteelKindGroup(kind), floor).Contains(bar.grade);
}

bool StdSettingsDB::IsItemGradeAllowed(const UcRebar& bar, MemberKind kind, int floor) const
{
    return IsGradeAllowed(bar.barSize, kind, floor);
}

// An empty span counts as allowed.
bool StdSettingsDB::IsAllGradesAllowed(std::span<const UcRebar> bars, MemberKind kind, int floor) const
{
    return std::ranges::all_of(bars,
                               [&](const UcRebar& bar) { return IsItemGradeAllowed(bar, kind, floor); });
}

void StdSettingsDB::CheckBarGrade(UcBarSize& bar, MemberKind kind, int floor, bool strict) const
{
    if (bar.grade == kGradeAuto || (strict && !IsGradeAllowed(bar, kind, floor)))
        AssignSteelGrade(bar, kind, floor);
}

void StdSettingsDB::NormalizeBarSize(UcBarSize& bar, MemberKind kind, int floor) const
{
    // Only a diameter missing from the bar table is replaced. The look-up works on the absolute
    // value and the sign is put back afterwards; zero counts as positive.
    if (const int diameter = std::abs(bar.diameter); !GetBarTable().FindRow(diameter))
        bar.diameter = (bar.diameter < 0 ? -1 : 1) * steelTable.GetNearestDiameter(diameter);
    // The grade comes last because it is looked up by the diameter, which may just have changed.
    AssignSteelGrade(bar, kind, floor);
}

double StdSettingsDB::GetUnitWeight(int diameter) const
{
    // The building's own weight goes before that of the general bar table.
    const std::optional<double> weight = unitWeights.FindWeight(diameter);
    return weight ? *weight : GetBarTable().GetUnitWeight(diameter);
}

QString StdSettingsDB::FormatBarName(const UcBarSize& bar) const
{
    return gradeLetters.FormatBarName(bar);
}

LapLengths StdSettingsDB::GetLapLengths(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const
{
    // There is no floor to go by, so a missing grade is taken from the entries for all floors. A
    // grade that the bar already has is kept, even one that the steel table does not allow.
    CheckBarGrade(bar, kind, kAllFloors, false);
    const LapKey key{bar.GetGradeMPa(), fck, std::abs(bar.diameter)};
    const LapLengths* stored = lapTables.FindLengths(kind, position, key);
    // A seismic grade without its own row borrows the row of the plain grade with the same Fck and
    // diameter. If that is missing too, the formula still gets the seismic grade, as `key` is
    // unchanged.
    if (!stored && IsSeismicGrade(key.grade))
        stored = lapTables.FindLengths(kind, position, {GetPlainGrade(key.grade), fck, key.diameter});
    return stored ? WithoutSigns(*stored) : ComputeFormulaLengths(kind, key);
}

int StdSettingsDB::GetTopDevLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const
{
    return GetLapLengths(kind, position, bar, fck).topDevelopment;
}

int StdSettingsDB::GetDevLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const
{
    return GetLapLengths(kind, position, bar, fck).development;
}

int StdSettingsDB::GetTopLapLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const
{
    return GetLapLengths(kind, position, bar, fck).topLap;
}

int StdSettingsDB::GetLapLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const
{
    return GetLapLengths(kind, position, bar, fck).lap;
}

int StdSettingsDB::GetHookedDevLength(MemberKind kind, UcBarSize& bar, int fck) const
{
    return GetLapLengths(kind, LapPosition::General, bar, fck).hookedDevelopment;
}

// Takes the bar by value, as do the three functions below, so the grade filled in on the way never
// reaches the caller's bar.
int StdSettingsDB::GetBarTopDevLength(MemberKind kind, UcBarSize bar, int fck) const
{
    return GetTopDevLength(kind, LapPosition::General, bar, fck);
}

int StdSettingsDB::GetBarDevLength(MemberKind kind, UcBarSize bar, int fck) const
{
    return GetDevLength(kind, LapPosition::General, bar, fck);
}

int StdSettingsDB::GetBarTopLapLength(MemberKind kind, UcBarSize bar, int fck) const
{
    return GetTopLapLength(kind, LapPosition::General, bar, fck);
}

int StdSettingsDB::GetBarLapLength(MemberKind kind, UcBarSize bar, int fck) const
{
    return GetLapLength(kind, LapPosition::General, bar, fck);
}

int StdSettingsDB::SelectBarDevLength(MemberKind kind, const UcBarSize& bar, bool topBar, int fck) const
{
    return topBar && HasTopBars(kind) ? GetBarTopDevLength(kind, bar, fck) : GetBarDevLength(kind, bar, fck);
}

int StdSettingsDB::SelectBarLapLength(MemberKind kind, const UcBarSize& bar, bool topBar, int fck) const
{
    return topBar && HasTopBars(kind) ? GetBarTopLapLength(kind, bar, fck) : GetBarLapLength(kind, bar, fck);
}

int StdSettingsDB::GetLengthByCode(int code, MemberKind kind, UcBarSize& bar, std::optional<int> fck) const
{
    // Runs before the code is examined, so the caller's bar gets its new grade even when the
    // result is 0.
    AssignSteelGrade(bar, kind, kAllFloors);
    const int strength = fck.value_or(fckTable.defaultFck);
    if (code == kNormalAnchorageCode || code == kTopAnchorageCode)
        return SelectBarDevLength(kind, bar, code == kTopAnchorageCode, strength);
    if (code == kNormalLapCode || code == kTopLapCode)
        return SelectBarLapLength(kind, bar, code == kTopLapCode, strength);
    return 0;
}

int StdSettingsDB::GetFck(int floor, MemberKind kind) const
{
    // The Fck table is asked for all slab kinds under the one kind `Slab`.
    if (IsSlab(kind))
        kind = MemberKind::Slab;
    const BuildingView* building = GetCurrentBuildingView();
    // Resolved before the look-up, so that a current floor that turns out to be the foundation
    // also gets the fallback below. With no current building the number stays as it is.
    if (floor == kCurrentFloor && building)
        floor = building->GetCurrentFloorNo();

    std::optional<int> fck = fckTable.FindFck(floor, kind);
    // A foundation without its own entry takes the Fck of the first floor in the building's list.
    // The list is checked first because `front()` on an empty one is undefined.
    if (!fck && floor == kFoundationFloor && building && !building->GetFloorList().empty())
        fck = fckTable.FindFck(building->GetFloorList().front(), kind);
    return fck.value_or(fckTable.defaultFck);
}

UcArrayTemplate<int> StdSettingsDB::FillFckList(std::optional<MemberKind> kind) const
{
    return fckTable.CollectFckValues(kind, UcArrayTemplate<int>(UcBarLapDB::GetFckValues()));
}

QStringList StdSettingsDB::FillFckTextList(std::optional<MemberKind> kind) const
{
    QStringList texts;
    for (const int fck : FillFckList(kind))
        texts.append(FormatInt(fck));
    return texts;
}

int StdSettingsDB::GetSlabThickness(int floor) const
{
    // A floor without a row gets the default thickness; `GetBeamDepth` works the same way.
    const FloorTableRow* row = floorTable.FindRow(floor);
    return row ? row->slabThickness : FloorTableRow::kDefaultSlabThickness;
}

int StdSettingsDB::GetBeamDepth(int floor) const
{
    const FloorTableRow* row = floorTable.FindRow(floor);
    return row ? row->beamDepth : FloorTableRow::kDefaultBeamDepth;
}

int StdSettingsDB::GetMainBarHookLength(int diameter) const
{
    return lengthTables.GetLength(HookKind::MainBar, diameter);
}

int StdSettingsDB::GetTieHookLength(int diameter, int angle) const
{
    return lengthTables.GetLength(angle == kRightAngle ? HookKind::Tie90 : HookKind::Tie135, diameter);
}

int StdSettingsDB::GetWidthBarHookLength(HookKind kind, int diameter) const
{
    const bool isWidthBar = kind == HookKind::WidthBar90 || kind == HookKind::WidthBar135;
    return isWidthBar ? lengthTables.GetLength(kind, diameter) : kNoSuchHook;
}

int StdSettingsDB::GetTieHookLengthByKind(HookKind kind, int diameter) const
{
    // A range test, so it relies on the YL bar kinds standing together in `HookKind`. An
    // enumerator inserted between these two would be accepted as well.
    const bool isYLBar = kind >= HookKind::YLBarFirst90 && kind <= HookKind::YLBar135;
    return isYLBar ? lengthTables.GetLength(kind, diameter) : kNoSuchHook;
}

int StdSettingsDB::GetVerticalEndBendLength(int diameter) const
{
    return lengthTables.GetLength(HookKind::VerticalEndBend, diameter);
}

int StdSettingsDB::GetVerticalEndBendOffset(int diameter) const
{
    return lengthTables.GetLength(HookKind::VerticalEndBendAngle, diameter);
}

int StdSettingsDB::GetWallShearBarLength(HookKind kind, int diameter) const
{
    return lengthTables.GetLength(kind, diameter);
}

int StdSettingsDB::GetOpeningBarLength(bool diagonal, const UcBarSize& bar) const
{
    return (diagonal ? openingDiagonalLengths : openingBarLengths).Lookup(bar.diameter);
}

} // namespace kestrane
