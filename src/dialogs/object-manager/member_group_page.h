/// The page of a rebar command that shows the groups of members that will each become one rebar object: a
/// tree of the groups and a plan of their members, the selected groups filled. A double click on members
/// in the drawing selects their groups. Each kind adds what it draws round its members.
#pragma once

#include "model/member_groups.h"
#include "records/canvas/figures.h"
#include "records/ent_id.h"
#include "widgets/dialogs/option_page.h"

#include <optional>
#include <span>
#include <unordered_set>

class QTreeWidget;

namespace kestrane {

class KtDrawLib;
class KtDrawRect;
class UcEntList;

/// What a plan of groups has drawn round their members, each once.
using MembersInPlan = std::unordered_set<const QoObject*>;

class MemberGroupPage : public OptionPage {
    Q_OBJECT

public:
    /// Works on a copy of `groups`, which changes only through `CommitGroups`.
    explicit MemberGroupPage(MemberGroupLists& groups, QWidget* parent = nullptr);

    /// Selects exactly the groups with a member drawn as one of the entities.
    void SelectGroupsOfEntities(std::span<const UcEntId> handles);
    /// Those double-clicked in the drawing.
    void SelectGroupsOfEntities(const UcEntList& picked);
    std::vector<MemberGroup*> GetSelectedGroups() const;
    void SelectGroups(std::span<const MemberGroup* const> groups);
    void DrawPreview();

protected:
    /// Fills the tree and the plan; the kind's constructor calls it once its own lists are set.
    void Start();
    MemberGroupList* Working();
    void CommitGroups();
    KtDrawLib& Canvas();

    /// What stands round one member of the plan, whose outline is given; `drawn` holds what was drawn
    /// already, each once.
    virtual void DrawAround(const QoObject& member, PointSpan outline, MembersInPlan& drawn) = 0;
    /// Over a selected group, in text of `textHeight` drawing units.
    virtual void DrawSelected(const MemberGroup& /*group*/, double /*textHeight*/) {}
    /// The plan's margin beyond its members, in text heights.
    virtual double GetMarginFactor() const { return 1; }
    /// The outline that the plan fills for a member of a group, valid until the next call.
    virtual const PointList& GetMemberOutline(const QoObject& member);

    MemberGroupLists& groups_;
    MemberGroupLists working_;
    QTreeWidget* tree_;
    KtDrawRect* preview_;

private:
    /// The figures of the groups' members and of what stands round them, kept while the groups hold the
    /// same members: a change of the selection then only recolours the groups that it changes.
    struct Plan {
        /// Of every group, in order; a group's members end at its entry of `groupEnds`.
        std::vector<const QoObject*> members;
        std::vector<std::size_t> groupEnds;
        /// The fill and the outline of each member.
        std::vector<std::size_t> fills;
        std::vector<std::size_t> outlines;
        /// Of each group, as drawn.
        std::vector<bool> chosen;
        /// The canvas after the plan, and after the whole drawing.
        CanvasFigures::Counts counts{};
        CanvasFigures::Counts drawnCounts{};
        Extents extents;
        /// Of the plan's lines and outlines.
        Extents box;
    };

    void FillTree();
    /// Whether the canvas still holds the plan of these groups, as the last drawing left it.
    bool HoldsPlan(const MemberGroupList& list) const;
    void DrawPlan(const MemberGroupList* list, const std::vector<bool>& chosen);
    void RecolourPlan(const std::vector<bool>& chosen);
    /// The margin round the plan, and what the kind draws over the selected groups.
    void DrawAroundPlan(std::span<MemberGroup* const> selected);

    PointList outline_;
    /// Kept from one drawing to the next, which reuses its room.
    MembersInPlan drawn_;
    std::optional<Plan> plan_;
};

} // namespace kestrane
