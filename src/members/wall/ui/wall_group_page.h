/// The page "배근그룹" of the wall rebar command: the chains of walls that will each become one wall rebar
/// object, drawn with the columns that join them and the other members they meet.
#pragma once

#include "dialogs/object-manager/member_group_page.h"
#include "geometry/box_index.h"

#include <unordered_map>
#include <vector>

namespace kestrane {

class CRbWallMakeDlg : public MemberGroupPage {
    Q_OBJECT

public:
    /// `columns` are the members that join the walls, `listed` all that the manager lists.
    CRbWallMakeDlg(MemberGroupLists& groups, MemberSpan columns, MemberSpan listed,
                   QWidget* parent = nullptr);

    bool Store() override;

protected:
    void DrawAround(const QoObject& member, PointSpan outline, MembersInPlan& drawn) override;
    const PointList& GetMemberOutline(const QoObject& member) override;

private:
    /// A member drawn round a wall of the plan, in its colour.
    struct Neighbour {
        const QoObject* member;
        int colour;
        const PointList* outline;
    };

    /// Found once for each wall, as the outlines below, which they point into: nothing of the plan moves
    /// while the page is open, and each change of the selection draws it again.
    const std::vector<Neighbour>& NeighboursOf(const QoObject& member, PointSpan outline);

    MemberList columns_;
    MemberList listed_;
    BoxIndex columnBoxes_;
    BoxIndex listedBoxes_;
    std::unordered_map<const QoObject*, std::vector<Neighbour>> neighbours_;
    std::unordered_map<const QoObject*, PointList> outlines_;
};

} // namespace kestrane
