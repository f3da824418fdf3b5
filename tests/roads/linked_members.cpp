/*
 * Reads the drawing's entities back through the program's link and tallies linked hatches by
 * member id, in the same map form that a member list is turned into, so the two compare directly.
 */
#include "roads/linked_members.h"

#include "cadlink/read_requests.h"
#include "model/member_link.h"
#include "plugin/cad/ids.h"
#include "roads/sample_site_in_host.h"

#include <gtest/gtest.h>

namespace kestrane::test {

std::map<MemberId, int> CountLinkedHatches(SampleSiteInHost& program, MemberKind kind)
{
    EntIdList all;
    for (const drafter::ObjectId id : program.cad.Db().Entities())
        all.push_back(ToEntId(id));
    std::map<MemberId, int> linked;
    // Through the program's own link: the plug-in tells its clicks to whoever asked last.
    const std::optional<UcEntList> read = ReadEnts(program.core.GetLink(), all, kXDataApplication.toString());
    EXPECT_TRUE(read);
    // EXPECT_TRUE doesn't stop the function, so a failed read goes on as an empty list and gives
    // an empty map.
    for (const UcEnt& entity : read.value_or(UcEntList())) {
        const std::optional<MemberLink> link = ReadMemberXDataRecord(entity, kind);
        if (link && entity.kind == EntKind::Hatch)
            ++linked[link->id];
    }
    return linked;
}

std::map<MemberId, int> OncePerMember(MemberSpan members)
{
    std::map<MemberId, int> once;
    // Assigned, not counted: a member listed twice still gives 1, while two hatches of one member
    // give 2 above.
    for (const QoObject* member : members)
        once[member->GetId()] = 1;
    return once;
}

} // namespace kestrane::test
