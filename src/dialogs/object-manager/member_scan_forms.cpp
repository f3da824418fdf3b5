#include "dialogs/object-manager/member_scan_forms.h"

#include <map>

namespace kestrane {

namespace {

std::map<MemberKind, MemberScanForm>& Forms()
{
    static std::map<MemberKind, MemberScanForm> forms;
    return forms;
}

} // namespace

void RegisterMemberScanForm(MemberScanForm form)
{
    const MemberKind kind = form.kind;
    Forms()[kind] = std::move(form);
}

void UnregisterMemberScanForm(MemberKind kind)
{
    Forms().erase(kind);
}

const MemberScanForm* FindMemberScanForm(MemberKind kind)
{
    const auto found = Forms().find(kind);
    return found == Forms().end() ? nullptr : &found->second;
}

} // namespace kestrane
