/// The page "배근옵션" of the girder rebar sheet: the continuous girders that will be made, each a group of
/// members in running order, drawn with their neighbours and "L" and "R" at their ends. The sheet's two extra
/// buttons set the levels of the selected groups and reverse them; the members change at once.
#pragma once

#include "dialogs/object-manager/member_group_page.h"

namespace kestrane {

class CRbGirderMakeDlg : public MemberGroupPage {
    Q_OBJECT

public:
    /// `groups` changes only when every group passes; `floorMembers` lends the columns and walls of the
    /// preview, `listed` the crossing girders.
    CRbGirderMakeDlg(MemberGroupLists& groups, MemberSpan floorMembers, MemberSpan listed,
                     QWidget* parent = nullptr);

    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;
    void PressExtraButton(ExtraButton which) override;

protected:
    /// The columns and walls under the girder, and the girders that cross it.
    void DrawAround(const QoObject& member, PointSpan outline, MembersInPlan& drawn) override;
    /// "L" and "R" beyond the group's ends.
    void DrawSelected(const MemberGroup& group, double height) override;
    double GetMarginFactor() const override;

private:
    void SetLevels();
    void ReverseGroups();

    MemberSpan floorMembers_;
    MemberSpan listed_;
};

} // namespace kestrane
