/*
 * Keeps the registered member kind editors in one list shared by the whole program, and carries
 * what was picked in the drawing into the manager's coordinates by taking off the base point.
 */
#include "dialogs/object-manager/member_kind_editors.h"

#include "geometry/dbl_line.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "model/qo_object.h"

#include <algorithm>

namespace kestrane {

namespace {

std::vector<MemberKindEditor>& Editors()
{
    // Built at the first call, so that a registration works whatever the order of static
    // initialisation.
    static std::vector<MemberKindEditor> editors;
    return editors;
}

/// In plan only: the z of a position may carry other figures, such as the extensions of a wall's faces.
UcPoint PlanOffset(const UcPoint& basePoint)
{
    // A base point of (500, 200, 30) gives the offset (-500, -200, 0).
    return {-basePoint.x, -basePoint.y, 0};
}

} // namespace

void MemberCommandContext::MoveToManager(QoObject& member) const
{
    member.Translate(PlanOffset(basePoint));
}

void MemberCommandContext::MoveToManager(UcDblLine& faces) const
{
    faces.Move(PlanOffset(basePoint));
}

void MemberCommandContext::MoveToManager(PointList& outline) const
{
    TranslatePointList(outline, PlanOffset(basePoint));
}

QString MemberCommandContext::ProposedMark(MemberKind kind) const
{
    if (!listed.empty())
        return listed.back()->GetName();
    const BuildingObject* building = GetCurrentBuilding();
    // A schedule list "C1,C2,C3" proposes C1.
    return building ? building->settings.GetTypeMarkList(kind, floor).section(u',', 0, 0) : QString();
}

void RegisterMemberKindEditor(MemberKindEditor editor)
{
    // Leaves at most one editor for a kind, so that the search below never has to choose.
    UnregisterMemberKindEditor(editor.kind);
    Editors().push_back(std::move(editor));
}

void UnregisterMemberKindEditor(MemberKind kind)
{
    std::erase_if(Editors(), [kind](const MemberKindEditor& editor) { return editor.kind == kind; });
}

const MemberKindEditor* FindMemberKindEditor(MemberKind kind)
{
    // The answer points into the list, so it holds only until the next registration or removal.
    const auto found = std::ranges::find(Editors(), kind, &MemberKindEditor::kind);
    return found == Editors().end() ? nullptr : &*found;
}

} // namespace kestrane
