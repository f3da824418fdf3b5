/*
 * Routes requests for a settings section or a member kind to the schedule list that holds it.
 * Storing and loading share one mapping, VisitList, while the mark queries switch on the member
 * kind themselves. The settings own the whole object, and the GetSchedules functions at the end
 * are the way from settings to lists.
 */
#include "schedule/member_schedules.h"

#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

/// Calls `visit` with the section's list. False when it has none.
template <class Schedules, class Visitor>
bool VisitList(Schedules& lists, SettingsSection section, Visitor visit)
{
    using enum SettingsSection;
    // `Schedules` is deduced as const for writing and non-const for reading, so one switch serves
    // both. The lists have different types, so the visitor must be a generic lambda. A new section
    // needs its case here, or it is stored as empty.
    switch (section) {
    case MatTypes:
        visit(lists.mats);
        break;
    case IsolatedFootingTypes:
        visit(lists.isolatedFootings);
        break;
    case StripFootingTypes:
        visit(lists.stripFootings);
        break;
    case PitTypes:
        visit(lists.pits);
        break;
    case FurtherFootingTypes:
        visit(lists.furtherFootings);
        break;
    case SlabTypes:
        visit(lists.slabs);
        break;
    case ColumnTypes:
        visit(lists.columns);
        break;
    case GirderTypes:
        visit(lists.girders);
        break;
    case LintelTypes:
        visit(lists.lintels);
        break;
    case WallTypes:
        visit(lists.walls);
        break;
    case BasementWallTypes:
        visit(lists.outerWalls);
        break;
    case BalconyTypes:
        visit(lists.balconies);
        break;
    case StairTypes:
        visit(lists.stairs);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<ScheduleLists> MemberSchedules::Clone() const
{
    return std::make_unique<MemberSchedules>(*this);
}

void MemberSchedules::WriteList(SettingsSection section, UcTypedBuffer& out) const
{
    // A section without a list is stored as a count of zero, which ReadList expects back.
    if (!VisitList(*this, section, [&](const auto& list) { list.Write(out); }))
        out.WriteInt(0);
}

void MemberSchedules::ReadList(SettingsSection section, TypedReader& in)
{
    // The integer is read only when no list took the section. Anything but zero there means data
    // that nothing here can read, so the reader is made to fail.
    if (!VisitList(*this, section, [&](auto& list) { list.Read(in); }) && in.ReadInt() != 0)
        in.Fail();
}

void MemberSchedules::RebuildBarItems(const StdSettingsDB& settings)
{
    columns.RefreshAll(settings, true);
    girders.UpdateStirrupItems(settings, false, true);
}

bool MemberSchedules::HasMemberType(MemberKind kind, const MarkFilter& mark, int floor) const
{
    using enum MemberKind;
    switch (kind) {
    case Mat:
        // Footings are looked up by mark alone: without a mark the answer is false, and the floor
        // plays no part.
        return mark && mats.FindMark(*mark);
    case IsolatedFooting:
        return mark && isolatedFootings.FindMark(*mark);
    case StripFooting:
        return mark && stripFootings.FindMark(*mark);
    case Pit:
        return pits.HasMark(mark);
    case Column:
        return columns.HasMarkOnFloor(mark, floor);
    case Girder:
        return girders.HasMarkOnFloor(mark, floor);
    case Lintel:
        return lintels.HasMarkOnFloor(mark, floor);
    case Wall:
        return walls.HasWallMark(mark, floor);
    case Balcony:
        return balconies.HasMarkOnFloor(mark, floor);
    case Ramp:
        // Ramps have no list of their own; they are slab types under the ramp letter.
        return slabs.HasType({}, mark, kRampLetter, floor);
    case Stair:
        return stairs.HasMark(mark, floor);
    default:
        return false;
    }
}

QString MemberSchedules::GetTypeMarkList(MemberKind kind, int floor) const
{
    using enum MemberKind;
    switch (kind) {
    case IsolatedFooting:
        return isolatedFootings.GetFirstMark();
    case StripFooting:
        return stripFootings.GetFirstMark();
    case Column:
        return columns.GetFirstSortedMark(floor);
    case Girder:
        return girders.GetFirstSortedMark(floor);
    case Lintel:
        return lintels.GetFirstSortedMark(floor);
    case Wall:
        return walls.GetFirstWallMark(floor);
    case Balcony:
        return balconies.GetFirstSortedMark(floor);
    case Ramp:
        return slabs.GetFirstMark({}, kRampLetter, floor);
    case Stair:
        return stairs.GetFirstSortedMark(floor);
    // Kinds without a case, such as mats and pits, give an empty text.
    default:
        return {};
    }
}

MemberSchedules& GetSchedules(StdSettingsDB& settings)
{
    if (!settings.GetScheduleLists())
        settings.SetScheduleLists(std::make_unique<MemberSchedules>());
    // The cast to a reference throws std::bad_cast if the settings hold another kind of
    // ScheduleLists.
    return dynamic_cast<MemberSchedules&>(*settings.GetScheduleLists());
}

const MemberSchedules& GetSchedules(const StdSettingsDB& settings)
{
    // Const settings cannot be given new lists, so all of them without schedules share this one
    // empty object. Schedules created later do not show through a reference to it.
    static const MemberSchedules none;
    return settings.GetScheduleLists() ? dynamic_cast<const MemberSchedules&>(*settings.GetScheduleLists())
                                       : none;
}

} // namespace kestrane
