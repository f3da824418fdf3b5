#include "dialogs/object-manager/temporary_members.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "model/member_link.h"
#include "model/qo_object.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"

#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kSolidPattern = u"SOLID"_s;

// Passed with each read so that the entities come back with the extended data that holds the
// member link.
QString Application()
{
    return kXDataApplication.toString();
}

/// The members whose kept handle still names a hatch with their own link.
std::unordered_set<MemberId> FindShown(UcCadLink& link, MemberSpan members)
{
    // Members without a kept handle need no question to the host, and if none has one the host is
    // not asked at all.
    EntIdList kept;
    for (const QoObject* member : members) {
        if (!member->GetEntityHandle().IsNone())
            kept.push_back(member->GetEntityHandle());
    }
    std::unordered_set<MemberId> shown;
    if (kept.IsEmpty())
        return shown;
    // A handle kept from another drawing may name nothing here, and the host may refuse the read: the
    // members are then drawn.
    const std::optional<UcEntList> read = ReadEnts(link, kept, Application());
    if (!read)
        return shown;
    for (const UcEnt& entity : *read) {
        // The kept handle is not proof enough: the entity must be a hatch and carry a readable
        // member link, and the id that counts is the one in that link.
        if (entity.kind != EntKind::Hatch)
            continue;
        MemberLink memberLink;
        if (ReadMemberXData(entity, &memberLink) != MemberKind::None)
            shown.insert(memberLink.id);
    }
    return shown;
}

} // namespace

bool TemporaryMembers::Draw(UcCadLink& link, MemberSpan members)
{
    if (!Erase(link))
        return false;
    const std::unordered_set<MemberId> shown = FindShown(link, members);
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    std::unordered_map<MemberId, MemberKind> drawn;
    for (const QoObject* member : members) {
        if (shown.contains(member->GetId()))
            continue;
        const BulgePolyline outline = member->GetOutline();
        // Fewer than three points enclose no area, so such a member gets no hatch and no handle.
        if (outline.points.GetCount() < 3)
            continue;
        list.current.color = GetDrawingEnvironment().GetEntColor(EntClass::Member, member->GetKind());
        member->AttachLinkTo(*list.AddHatchBulge({outline.points, outline.bulges, kSolidPattern}));
        drawn.emplace(member->GetId(), member->GetKind());
    }
    if (list.IsEmpty())
        return true;
    SendDrawingEnv(link);
    const std::optional<UcEntId> marker = DrawEntList(link, list);
    if (!marker)
        return false;
    const std::optional<UcEntList> read = ReadEntsAfter(link, *marker, Application());
    if (!read)
        return false;
    for (const UcEnt& entity : *read) {
        MemberLink memberLink;
        const MemberKind kind = ReadMemberXData(entity, &memberLink);
        // Id and kind must both match a member sent in this call; other entities after the marker
        // are not taken over and so will not be erased later.
        if (const auto found = drawn.find(memberLink.id); found != drawn.end() && found->second == kind)
            handles_.push_back(entity.handle);
    }
    return true;
}

// The handles are forgotten even if the host refuses, so a second call does not try them again and
// returns true.
bool TemporaryMembers::Erase(UcCadLink& link)
{
    if (handles_.IsEmpty())
        return true;
    const bool erased = EraseEnts(link, handles_);
    handles_.RemoveAll();
    return erased;
}

} // namespace kestrane
