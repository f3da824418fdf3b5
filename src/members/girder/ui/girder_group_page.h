/// The page "배근옵션" of the girder rebar sheet: the continuous girders that will be made, each a group of
/// members in running order, drawn with their neighbours and "L" and "R" at their ends. The sheet's two extra
/// buttons set the levels of the selected groups and reverse them; the members change at once.
#pragma once

#include "model/member_groups.h"
#include "widgets/dialogs/option_page.h"

class QTreeWidget;

namespace kestrane {

class KtDrawRect;
class UcEntList;

class CRbGirderMakeDlg : public OptionPage {
    Q_OBJECT

public:
    /// `groups` changes only when every group passes; `floorMembers` lends the columns and walls of the
    /// preview, `listed` the crossing girders.
    CRbGirderMakeDlg(MemberGroupLists& groups, MemberSpan floorMembers, MemberSpan listed,
                     QWidget* parent = nullptr);

    void Shown(int subPage) override;
    bool Apply() override;
    void PressExtraButton(ExtraButton which) override;

    /// Selects exactly the groups with a member drawn as one of the entities.
    void SelectGroupsOfEntities(std::span<const UcEntId> handles);
    /// Those double-clicked in the drawing.
    void SelectGroupsOfEntities(const UcEntList& picked);
    std::vector<MemberGroup*> GetSelectedGroups() const;
    void SelectGroups(std::span<const MemberGroup* const> groups);
    void DrawPreview();

private:
    void FillTree();
    void SetLevels();
    void ReverseGroups();
    void DrawGroupEnds(const MemberGroup& group, double height);
    void DrawNeighbours(const QoObject& member, std::vector<const QoObject*>& drawn);
    MemberGroupList* Working();

    MemberGroupLists& groups_;
    MemberGroupLists working_;
    MemberSpan floorMembers_;
    MemberSpan listed_;
    QTreeWidget* tree_;
    KtDrawRect* preview_;
};

} // namespace kestrane
