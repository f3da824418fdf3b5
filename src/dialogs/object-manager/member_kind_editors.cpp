#include "dialogs/object-manager/member_kind_editors.h"

#include "model/qo_object.h"

#include <algorithm>

namespace kestrane {

namespace {

std::vector<MemberKindEditor>& Editors()
{
    static std::vector<MemberKindEditor> editors;
    return editors;
}

} // namespace

void MemberCommandContext::MoveToManager(QoObject& member) const
{
    member.Translate({-basePoint.x, -basePoint.y, 0});
}

void RegisterMemberKindEditor(MemberKindEditor editor)
{
    UnregisterMemberKindEditor(editor.kind);
    Editors().push_back(std::move(editor));
}

void UnregisterMemberKindEditor(MemberKind kind)
{
    std::erase_if(Editors(), [kind](const MemberKindEditor& editor) { return editor.kind == kind; });
}

const MemberKindEditor* FindMemberKindEditor(MemberKind kind)
{
    const auto found = std::ranges::find(Editors(), kind, &MemberKindEditor::kind);
    return found == Editors().end() ? nullptr : &*found;
}

} // namespace kestrane
