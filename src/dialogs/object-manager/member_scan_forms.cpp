/*
 * Holds the registered scan forms in one table by member kind, built at the first call, so that
 * registering works whatever the order of static initialisation.
 */
#include "dialogs/object-manager/member_scan_forms.h"

#include "base/member_kind_table.h"

namespace kestrane {

namespace {

MemberKindTable<MemberScanForm>& Forms()
{
    static MemberKindTable<MemberScanForm> forms;
    return forms;
}

} // namespace

void RegisterMemberScanForm(MemberScanForm form)
{
    Forms().Put(std::move(form));
}

void UnregisterMemberScanForm(MemberKind kind)
{
    Forms().Erase(kind);
}

const MemberScanForm* FindMemberScanForm(MemberKind kind)
{
    return Forms().Find(kind);
}

} // namespace kestrane
