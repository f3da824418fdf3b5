/*
 * Finds footing and pit types by mark in the schedules of whichever building is current at the
 * call. Both lookups go through one helper that gives null without a building, and they hand that
 * null on.
 */
#include "members/footing/footing_types.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"

namespace kestrane {

namespace {

const MemberSchedules* GetCurrentSchedules()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &GetSchedules(building->settings) : nullptr;
}

} // namespace

const MbFootType* FindCurrentFootingType(MemberKind kind, QStringView mark)
{
    const MemberSchedules* schedules = GetCurrentSchedules();
    if (!schedules)
        return nullptr;
    switch (kind) {
    case MemberKind::IsolatedFooting:
        return schedules->isolatedFootings.FindMark(mark);
    case MemberKind::StripFooting:
        return schedules->stripFootings.FindMark(mark);
    default:
        return nullptr;
    }
}

const MbPitType* FindCurrentPitType(QStringView mark)
{
    const MemberSchedules* schedules = GetCurrentSchedules();
    // The pit mark is trimmed here, while a footing mark goes to its schedule as given.
    return schedules ? schedules->pits.FindMark(mark.trimmed()) : nullptr;
}

} // namespace kestrane
