/*
 * Draws a group of continuous girders with the columns, walls and crossing girders around it, and
 * levels or reverses the selected groups. The base page supplies the groups, the selection and the
 * canvas; the overrides here add neighbours and end letters to its preview. The extra buttons
 * arrive in PressExtraButton, which works on the selected groups and warns when there are none.
 * Check comes before Store: it stops at the first group with an invalid bar size, and Store then
 * commits the working list.
 */
#include "members/girder/ui/girder_group_page.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "geometry/crossings.h"
#include "members/girder/girder_chain.h"
#include "members/girder/ui/girder_level_dialog.h"
#include "records/ent_list.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kColumnColour = 2;
constexpr int kWallColour = 4;
constexpr int kCrossingColour = 9;
constexpr double kOverlapTolerance = 1;
constexpr double kOutlineSpacing = -100;
constexpr double kEndLetterReach = 1.35;
constexpr double kMarginFactor = 2.25;
constexpr double kCentreLineStep = 100;
constexpr double kCircleFactor = 1.0;

/// Lengthens the first segment backwards, or the last one forwards.
UcPoint BeyondEnd(const UcPoint& end, const UcPoint& inner, double distance)
{
    // The end moves along the direction from `inner` to `end`: for end (10, 0), inner (0, 0) and
    // distance 5 the answer is (15, 0). Coinciding points have no direction and would divide by
    // zero, so the end is returned unmoved.
    const double length = std::hypot(end.x - inner.x, end.y - inner.y);
    if (length <= 0)
        return end;
    return {end.x + (end.x - inner.x) / length * distance, end.y + (end.y - inner.y) / length * distance, 0};
}

} // namespace

CRbGirderMakeDlg::CRbGirderMakeDlg(MemberGroupLists& groups, MemberSpan floorMembers, MemberSpan listed,
                                   QWidget* parent)
    : MemberGroupPage(groups, parent), floorMembers_(floorMembers), listed_(listed)
{
    Start();
}

double CRbGirderMakeDlg::GetMarginFactor() const
{
    return kMarginFactor;
}

void CRbGirderMakeDlg::DrawAround(const QoObject& member, PointSpan outline, MembersInPlan& drawn)
{
    KtDrawLib& canvas = Canvas();
    // True for the first insertion into `drawn`, so a member already in the set is not drawn a
    // second time. It stands last in the conditions below, so a member that fails the other tests
    // is not marked as drawn.
    const auto once = [&](const QoObject* other) { return drawn.insert(other).second; };
    for (const QoObject* other : floorMembers_) {
        if (!other->OverlapsPolygon(outline, kOverlapTolerance))
            continue;
        if (other->GetKind() == MemberKind::Column && once(other)) {
            canvas.AddPolyline(other->GetOutlinePoints(), true, kColumnColour);
        } else if (other->GetKind() == MemberKind::Wall && other->GetDblLine() && member.GetDblLine() &&
                   once(other)) {
            // A wall is drawn as the piece of it along the girder, not as its whole outline. A
            // copy of the girder's own double line is lengthened by twice the wall's thickness,
            // 400 for a wall of 200, and the part inside the wall's outline is kept.
            UcDblLine lengthened = *member.GetDblLine();
            const double thickness = other->GetDblLine()->GetWidth();
            lengthened.ExtendFaces(2 * thickness, 2 * thickness);
            if (const auto cut = lengthened.CutByRegionAlongCentre(other->GetOutlinePoints()))
                canvas.AddPolyline(cut->inside.GetDividedOutline(kOutlineSpacing), true, kWallColour);
        }
    }
    for (const QoObject* other : listed_) {
        // `listed_` can hold the girder being drawn, which must not count as its own neighbour.
        // Overlapping the outline is not enough either: the double lines must also cross through
        // one another.
        if (other == &member || other->GetKind() != MemberKind::Girder || !other->GetDblLine() ||
            !member.GetDblLine() || !other->OverlapsPolygon(outline, kOverlapTolerance))
            continue;
        if (other->GetDblLine()->Crosses(*member.GetDblLine(), CrossMode::Through) && once(other))
            canvas.AddPolyline(other->GetOutlinePoints(), true, kCrossingColour);
    }
}

void CRbGirderMakeDlg::DrawSelected(const MemberGroup& group, double height)
{
    const QoGirderPtrArray chain = GetGroupGirders(group);
    const BulgePolyline centre = GetChainDblLines(chain).GetChainPolyline(DblLineSide::Center);
    // The end letters need a direction at both ends, and p[1] and the last point but one must
    // exist. With exactly two points each end is lengthened away from the other.
    if (centre.points.size() < 2)
        return;
    const PointList& p = centre.points;
    const UcPoint start = BeyondEnd(p[0], p[1], kEndLetterReach * height);
    const UcPoint end = BeyondEnd(p.GetLast(), p[p.GetCount() - 2], kEndLetterReach * height);
    KtDrawLib& canvas = Canvas();
    canvas.AddCircledText(start, u"L"_s, height, 0, kCircleFactor);
    canvas.AddCircledText(end, u"R"_s, height, 0, kCircleFactor);
}

void CRbGirderMakeDlg::Shown(int)
{
    emit ButtonsRequested(true, false);
    emit ExtraButtonRequested(ExtraButton::First, true, true);
    emit ExtraButtonRequested(ExtraButton::Second, true, true);
}

void CRbGirderMakeDlg::PressExtraButton(ExtraButton which)
{
    if (which == ExtraButton::First)
        SetLevels();
    else
        ReverseGroups();
}

void CRbGirderMakeDlg::SetLevels()
{
    const std::vector<MemberGroup*> selected = GetSelectedGroups();
    if (selected.empty()) {
        ShowWarning(window(), QString(), GetMessageText(Message::SelectItemFirst));
        return;
    }
    ChainLevels levels;
    bool first = true;
    for (const MemberGroup* group : selected) {
        // The flag is true for the first group alone, so CopyLevels can tell the start of the
        // gathering from the groups that follow.
        levels.CopyLevels(*group->members[0], *group->members.GetLast(), first);
        first = false;
    }
    CRbGirderLevelDlg dialog(levels, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (MemberGroup* group : selected) {
        // The dialog's levels go to the first and last member of the group. SlopeLevels takes the
        // whole chain afterwards, so both ends must be set before it runs.
        levels.ApplyLevels(*group->members[0], *group->members.GetLast());
        SlopeLevels(GetGroupGirders(*group));
    }
}

void CRbGirderMakeDlg::ReverseGroups()
{
    const std::vector<MemberGroup*> selected = GetSelectedGroups();
    if (selected.empty()) {
        ShowWarning(window(), QString(), GetMessageText(Message::SelectItemFirst));
        return;
    }
    if (!AskYesNo(this, std::nullopt, u"배근뱡향을 반대로 변경합니다."_s))
        return;
    for (MemberGroup* group : selected) {
        // ReverseChain works on a separate array, so the group's own member list has to be
        // refilled from it. The chain is fetched before RemoveAll, because it holds the girders
        // that go back in.
        QoGirderPtrArray chain = GetGroupGirders(*group);
        ReverseChain(chain);
        group->members.RemoveAll();
        for (QoGirder* girder : chain)
            group->members.push_back(girder);
    }
    DrawPreview();
    ShowWarning(this, std::nullopt, u"Ok! Done."_s);
}

bool CRbGirderMakeDlg::Check()
{
    MemberGroupList* list = Working();
    for (int i = 0; list && i < list->GetCount(); ++i) {
        if (AllTypesValid(GetGroupGirders((*list)[i])))
            continue;
        // The failing group is selected and drawn before the warning opens, so the user sees which
        // one is meant. Later groups are not tested until this one passes.
        const MemberGroup* failed = &(*list)[i];
        SelectGroups(std::span(&failed, 1));
        DrawPreview();
        ShowWarning(this, std::nullopt, GetMessageText(Message::InvalidBarSize));
        return false;
    }
    return OptionPage::Check();
}

bool CRbGirderMakeDlg::Store()
{
    if (Working())
        CommitGroups();
    DrawPreview();
    return true;
}

} // namespace kestrane
