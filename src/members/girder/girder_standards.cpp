/*
 * Answers questions about girders from one settings object: the current building's, or a set of
 * defaults while none is open. The option, length, cover and grade functions fetch that object
 * anew on each call, so nothing here has to be reset when the building changes. The type lookup
 * can also be given settings, and its short form passes the same current ones.
 */
#include "members/girder/girder_standards.h"

#include "schedule/member_schedules.h"
#include "settings/settings_context.h"

namespace kestrane {

namespace {

const StdSettingsDB& GetDefaultStandards()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const StdSettingsDB defaults = [] {
        StdSettingsDB settings;
        settings.ResetSection();
        return settings;
    }();
    return defaults;
}

} // namespace

const StdSettingsDB& GetGirderStandards()
{
    const StdSettingsDB* current = GetCurrentSettings();
    return current ? *current : GetDefaultStandards();
}

int GetGirderOption(GirderOption option)
{
    return GetGirderStandards().Get(option);
}

const MbGirderType* FindGirderType(const StdSettingsDB& settings, QStringView mark, int floor)
{
    // Settings without schedule lists have no types to search, so this test comes before the
    // schedules are fetched.
    if (!settings.GetScheduleLists())
        return nullptr;
    const MemberSchedules& schedules = GetSchedules(settings);
    // A mark present in both schedules yields the girder, since the lintels are searched only
    // after a miss.
    if (const MbGirderType* type = schedules.girders.FindByMarkAndFloor(mark, floor))
        return type;
    return schedules.lintels.FindByMarkAndFloor(mark, floor);
}

const MbGirderType* FindGirderType(QStringView mark, int floor)
{
    return FindGirderType(GetGirderStandards(), mark, floor);
}

int GetGirderDevLength(GirderBarKind bars, const UcBarSize& size, int fck)
{
    const StdSettingsDB& settings = GetGirderStandards();
    return bars == GirderBarKind::Top ? settings.GetBarTopDevLength(MemberKind::Girder, size, fck)
                                      : settings.GetBarDevLength(MemberKind::Girder, size, fck);
}

int GetGirderLapLength(GirderBarKind bars, const UcBarSize& size, int fck)
{
    const StdSettingsDB& settings = GetGirderStandards();
    // Side bars leave the switch for the call below it, where the option chooses their lap.
    switch (bars) {
    case GirderBarKind::Top:
        return settings.GetBarTopLapLength(MemberKind::Girder, size, fck);
    case GirderBarKind::Bottom:
        return settings.GetBarLapLength(MemberKind::Girder, size, fck);
    case GirderBarKind::Side:
        break;
    }
    return settings.SelectBarLapLength(MemberKind::Girder, size,
                                       settings.IsOn(GirderOption::GirderSideBarTopLap), fck);
}

int GetGirderHookDevLength(const UcBarSize& size, int fck)
{
    UcBarSize bar = size;
    return GetGirderStandards().GetHookedDevLength(MemberKind::Girder, bar, fck);
}

int GetGirderHookLength(int diameter)
{
    return GetGirderStandards().GetMainBarHookLength(diameter);
}

int GetGirderFaceCover()
{
    return GetGirderStandards().covers[Cover::GirderS1];
}

UcBarSize WithGirderGrade(UcBarSize size, int floor)
{
    GetGirderStandards().CheckBarGrade(size, MemberKind::Girder, floor, false);
    return size;
}

} // namespace kestrane
