/// The link record that leads from a drawn entity back to its member: extended data under the program's
/// application name, keyed "Qo" and the member kind.
#pragma once

#include "base/member_kind.h"
#include "model/member_id.h"

#include <QString>

#include <optional>

namespace kestrane {

class QoObject;
struct UcEnt;

inline constexpr QStringView kXDataApplication = u"Kestrane";

struct MemberLink {
    MemberKind kind = MemberKind::None;
    MemberId id;
    QString name;
    /// 0 when the member was not on a floor; the building id then is not stored either.
    int floor = 0;
    int buildingId = 0;
};

/// "Qo%d" with the kind's code.
QString GetMemberLinkKey(MemberKind kind);

/// Replaces the entity's record for the link's kind.
void WriteMemberXData(UcEnt& entity, const MemberLink& link);
/// The record of one kind; nothing when the entity has none, or a damaged one.
std::optional<MemberLink> ReadMemberXDataRecord(const UcEnt& entity, MemberKind kind);
/// The kind of the first member link that the entity holds, `None` without one; `link` receives it.
MemberKind ReadMemberXData(const UcEnt& entity, MemberLink* link = nullptr);
/// The same into a member: its id, name and, when the link has one, its floor.
MemberKind ReadMemberLink(QoObject& member, const UcEnt& entity);

} // namespace kestrane
