/// All member schedules of a building. Its settings own them.
#pragma once

#include "schedule/balcony_type.h"
#include "schedule/column_list.h"
#include "schedule/footing_type.h"
#include "schedule/girder_list.h"
#include "schedule/pit_type.h"
#include "schedule/slab_list.h"
#include "schedule/stair_type.h"
#include "schedule/wall_list.h"
#include "settings/schedule_lists.h"

namespace kestrane {

class MemberSchedules final : public ScheduleLists {
public:
    MbFootList mats;
    MbFootList isolatedFootings;
    MbFootList stripFootings;
    MbPitList pits;
    /// The rebar-area types of the flat slabs.
    MbFootList furtherFootings;
    MbSlabList slabs;
    MbColumnList columns;
    MbGirderList girders;
    MbGirderList lintels;
    MbWallList walls;
    /// The basement outer walls.
    MbWallList outerWalls;
    MbBalconyList balconies;
    MbStairList stairs;

    std::unique_ptr<ScheduleLists> Clone() const override;
    void WriteList(SettingsSection section, UcTypedBuffer& out) const override;
    void ReadList(SettingsSection section, TypedReader& in) override;
    void RebuildBarItems(const StdSettingsDB& settings) override;
    bool HasMemberType(MemberKind kind, const MarkFilter& mark, int floor) const override;
    QString GetTypeMarkList(MemberKind kind, int floor) const override;
};

/// Settings that have no schedules yet get empty ones. Reading or importing the settings replaces them.
MemberSchedules& GetSchedules(StdSettingsDB& settings);
const MemberSchedules& GetSchedules(const StdSettingsDB& settings);

} // namespace kestrane
