// The hoop entries that are not plain main hoops: spirals, the hoops in the beam depth and the sub-hoops,
// and the copies that tags show.

#include "members/column/rb_column.h"

#include "members/column/column_standards.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "schedule/column_type.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr int kSpiralWithHook = kShapeHookedSpiral;
constexpr int kOpenHoop = 2302;
/// Spiral shapes with end zones, and without.
constexpr int kZonedSpiralWithHook = u"S0021"_shape;
constexpr int kZonedSpiral = u"S0022"_shape;
constexpr int kPlainSpiralWithHook = u"S0015"_shape;
constexpr int kPlainSpiral = u"S0016"_shape;
constexpr int kSpiralHookAngle = 135;
constexpr int kTieShapes[] = {2306, 2313, 2318};

// The first matching entry wins. The pointer refers into the type's own list, so it lasts only as
// long as that list is unchanged; null means there is no main hoop.
const SectionBarItem* FindMainHoop(const MbColumnType& type)
{
    for (const SectionBarItem& item : type.barItems) {
        if (item.letter == bar_letter::kMain)
            return &item;
    }
    return nullptr;
}

// Halves go upward for either sign: 187.5 gives 188 and -2.5 gives -2.
int Rounded(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

void RbColumn::NameBar(UcRebar& bar) const
{
    bar.SetMemberName(QStringLiteral("-"));
    QString mark = ownType ? ownType->mark : QString();
    mark.remove(u';');
    bar.SetMark(mark.isEmpty() ? QStringLiteral(" ") : mark);
    bar.ShowMark(false);
    // The tens hold the column count less one and the last digit survives only if it is 1: a count
    // of 3 with a code ending in 1 gives 21, with any other ending 20. A count of 0 gives -1.
    bar.head.multiplierCode =
        count == 0 ? -1 : 10 * (count - 1) + (bar.head.multiplierCode % 10 == 1 ? 1 : 0);
    bar.head.memberKind = MemberKind::Column;
}

// Every check that can fail comes before `bar` is reset, so on false the caller's bar is
// unchanged.
bool RbColumn::BuildSpiralHoopBar(UcRebar& bar) const
{
    const SectionBarItem* item = ownType ? FindMainHoop(*ownType) : nullptr;
    if (!item || !item->IsShape4405Or4406())
        return false;
    const bool hooked = item->shapeCode == kSpiralWithHook;
    // The hooked shape keeps its hook in segment 1, which moves width and depth one place along.
    const int width = std::abs(hooked ? item->GetSegment(2) : item->GetSegment(1));
    const int depth = std::abs(hooked ? item->GetSegment(3) : item->GetSegment(2));
    const int hook = hooked ? std::abs(item->GetSegment(1)) : 0;
    std::vector<HoopLevel> levels = GetHoopLevels(false);
    // Beam levels lie at the end of the list. Dropping them makes the rise run from the first to
    // the last hoop below the beam.
    while (!levels.empty() && levels.back().zone == HoopZone::Beam)
        levels.pop_back();
    if (levels.empty())
        return false;
    const double rise = levels.back().height - levels.front().height;
    // The small addition keeps a rounding error from costing a whole unit: 2999.998 becomes 3000,
    // not 2999.
    const int height = static_cast<int>(rise + 0.005);
    std::array<int, 4> zones{};
    const int hoops = CountHoops(&zones, false);
    bar = UcRebar();
    bar.barSize = ownType->hoopBar;
    bar.count = 1;
    // A seismic column whose end zones do not fit gets plain levels from GetHoopLevels, and so
    // takes the plain spiral below.
    if (seismic && levels.front().zone != HoopZone::Plain) {
        const double clear = GetClearHeight();
        const double zone = endZone >= 1 ? endZone : endZone * clear;
        double pitch = ownType->hoopSpacing;
        // The middle hoops are evened out over their length, so the pitch is read from two
        // neighbouring levels: 187.5 apart gives 188. With fewer than two middle hoops the nominal
        // spacing stays.
        for (std::size_t i = 1; i < levels.size(); ++i) {
            if (levels[i - 1].zone == HoopZone::Middle && levels[i].zone == HoopZone::Middle) {
                pitch = Rounded(levels[i].height - levels[i - 1].height);
                break;
            }
        }
        bar.shapeCode = hooked ? kZonedSpiralWithHook : kZonedSpiral;
        for (const int value : {width, depth, height, ownType->hoopEndSpacing, static_cast<int>(pitch)})
            bar.segments.push_back(value);
        // The hook goes last, so the segments before it keep the same positions with or without a
        // hook.
        if (hooked) {
            bar.segments.push_back(hook);
            bar.SetAngle(1, kSpiralHookAngle);
        }
        bar.nValues = {zones[0], zones[1], zones[2], zones[0] + zones[1] + zones[2]};
        // Lengths of the lower zone, the middle and the upper zone, with the end zones measured
        // from the outermost hoops. For a clear height of 2800, zones of 700 and hoops from 50 to
        // 2750 they are 650, 1400 and 650, which add up to the rise of 2700.
        bar.hooks = {Rounded(zone - levels.front().height), Rounded(clear - 2 * zone),
                     Rounded(zone - (clear - levels.back().height))};
    } else {
        const int pitch =
            levels.size() > 1 ? Rounded(levels[1].height - levels[0].height) : ownType->hoopSpacing;
        bar.shapeCode = hooked ? kPlainSpiralWithHook : kPlainSpiral;
        for (const int value : {width, depth, height, pitch})
            bar.segments.push_back(value);
        if (hooked) {
            bar.segments.push_back(hook);
            bar.SetAngle(1, kSpiralHookAngle);
        }
        bar.nValues = {hoops};
    }
    GetStandards().CheckBarGrade(bar.barSize, MemberKind::Column, GetOwnFloor(), false);
    return true;
}

// `bar` is reset and named before the main hoop is looked up, so on false it no longer holds what
// the caller passed in.
bool RbColumn::BuildBeamCrossingHoopBar(UcRebar& bar) const
{
    if (!ownType)
        return false;
    std::array<int, 4> zones{};
    CountHoops(&zones, false);
    const int beamHoops = zones[3];
    bar = UcRebar();
    NameBar(bar);
    bar.barSize = ownType->hoopBar;
    if (crossingHoopType == static_cast<int>(CrossingHoopType::UBar) ||
        crossingHoopType == static_cast<int>(CrossingHoopType::None)) {
        const int cover = GetColumnCover();
        bar.shapeCode = kOpenHoop;
        bar.segments = {ownType->sizeX - 2 * cover, ownType->sizeY - 2 * cover, ownType->sizeX - 2 * cover};
        // Two open bars close one level, so 4 beam levels need 8 bars.
        bar.count = 2 * beamHoops;
    } else {
        const SectionBarItem* item = FindMainHoop(*ownType);
        if (!item)
            return false;
        static_cast<UcBarGeo&>(bar) = *item;
        UcBarGeo::MakeAbsolute(bar.segments);
        bar.shapeCode = item->shapeCode;
        bar.count = beamHoops;
        // A main hoop without a second length gets the lap length for its bar size, using the
        // concrete strength of the first member or the default when the column has none.
        if (bar.GetSegment(2) == kUnsetLength) {
            const int fck = GetFirstMember() ? GetFirstMember()->GetFck() : kFckWithoutMembers;
            bar.SetSegment(2, GetStandards().GetBarLapLength(MemberKind::Column, bar.barSize, fck));
        }
    }
    GetStandards().CheckBarGrade(bar.barSize, MemberKind::Column, GetOwnFloor(), false);
    return true;
}

// `out` is emptied even when the method returns 0 early.
int RbColumn::GetSubHoopBars(UcRebarArray& out, bool subHoops) const
{
    out.RemoveAll();
    if (upperDowelsOnly || !ownType)
        return 0;
    std::array<int, 4> zones{};
    const int hoops = CountHoops(&zones, subHoops);
    // A positive tie diameter replaces that of the hoops; the grade stays the hoops' own.
    UcBarSize size{ownType->hoopBar.grade,
                   ownType->tieDiameter > 0 ? ownType->tieDiameter : ownType->hoopBar.diameter};
    GetStandards().CheckBarGrade(size, MemberKind::Column, GetOwnFloor(), false);
    const HoopZoneCounts counts{zones[0], zones[1], zones[2], zones[3]};
    for (UcRebar& bar : ownType->barItems.BuildColumnRebars(size, hoops, counts))
        out.push_back(std::move(bar));
    FinishBars(out);
    // CountHoops leaves out beam levels when asked for zones, so they are added back for full
    // hoops: 20 levels with 4 in the beam give 20 here, and 16 for another crossing type.
    return hoops + (crossingHoopType == static_cast<int>(CrossingHoopType::Full) ? zones[3] : 0);
}

// The length is added to what the bar already has, so a second call would lengthen it again. The
// sign is dropped first: -300 with 50 extra gives 350, not -250.
void RbColumn::AddSubHoopExtraLength(UcRebar& bar) const
{
    if (std::ranges::find(kTieShapes, bar.shapeCode) == std::end(kTieShapes))
        return;
    bar.SetSegment(2,
                   std::abs(bar.GetSegment(2)) + GetStandards().Get(ColumnOption::ColumnAuxTieExtraLength));
}

// Works on a copy, so the entry keeps its own name, hooks and shape.
UcRebar RbColumn::PrepareTagBar(const UcRebar& entry) const
{
    UcRebar bar = entry;
    NameBar(bar);
    bar.ShowMemberName(showMemberName != 0);
    // A coupled bar shows its couplers: the entry's splice ends become the ends of its shape.
    if (spliceCode > 0 && bar.extraValue > 0) {
        bar.hookCode = static_cast<int>(bar.extraValue);
        bar.ApplyStoredHooks();
    } else {
        GetShapeCatalogue().FitShapeToBar(bar, 0);
    }
    GetStandards().CheckBarGrade(bar.barSize, MemberKind::Column, GetOwnFloor(), false);
    return bar;
}

} // namespace kestrane
