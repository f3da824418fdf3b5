/// The sample schedules that the member list pages insert into the drawing, one drawing for each kind:
/// a few types of each kind, drawn by the schedule tables.
#pragma once

#include "base/member_kind.h"

#include <QString>

#include <span>

namespace kestrane {

class MemberSchedules;
class StdSettingsDB;

struct SampleSchedule {
    MemberKind kind;
    /// Of the drawing in the support folder.
    const char16_t* name;
};

inline constexpr SampleSchedule kSampleSchedules[] = {
    {MemberKind::Column, u"LkColumnTable"},        {MemberKind::Girder, u"LkGirderTable"},
    {MemberKind::Slab, u"LkSlabTable"},            {MemberKind::IsolatedFooting, u"LkISOFootTable"},
    {MemberKind::Wall, u"LkWallTable"},
};

/// Replaces the lists of the sample kinds with their sample types.
void FillSampleSchedules(MemberSchedules& schedules, const StdSettingsDB& settings);

} // namespace kestrane
