/// The member schedules of a building, as far as the settings that hold them need to know.
#pragma once

#include "base/member_kind.h"
#include "settings/settings_section.h"

#include <QString>

#include <memory>
#include <optional>

namespace kestrane {

class StdSettingsDB;
class TypedReader;
class UcTypedBuffer;

class ScheduleLists {
public:
    virtual ~ScheduleLists() = default;

    virtual std::unique_ptr<ScheduleLists> Clone() const = 0;

    /// The count and the types of a section for which `IsMemberList` holds. The slab letter table,
    /// which follows the slab types, is the settings' own.
    virtual void WriteList(SettingsSection section, UcTypedBuffer& out) const = 0;
    /// Replaces the list. A failure shows in the reader.
    virtual void ReadList(SettingsSection section, TypedReader& in) = 0;
    /// Derives the bar items of all column and girder types anew, as older files need.
    virtual void RebuildBarItems(const StdSettingsDB& settings) = 0;

    /// Without a mark: whether there is any pit type, or any wall type on the floor.
    virtual bool HasMemberType(MemberKind kind, const std::optional<QString>& mark, int floor) const = 0;
    /// The marks of the types that apply to the floor.
    virtual QString GetTypeMarkList(MemberKind kind, int floor) const = 0;
};

} // namespace kestrane
