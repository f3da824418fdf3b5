/*
 * Shows member groups in a tree beside a plan of their members, working on a copy: Start copies
 * the caller's lists and CommitGroups writes them back. The tree's selection drives the preview.
 * DrawPreview recolours the plan already on the canvas if its members and figures still match,
 * draws it anew otherwise, and then adds what depends on the selection. Tree items hold raw
 * pointers into the working list, so the tree must be refilled after a change that moves or
 * removes groups.
 */
#include "dialogs/object-manager/member_group_page.h"

#include "core/app_core.h"
#include "records/ent_list.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QItemSelectionModel>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kPlainColour = 7;
constexpr int kSelectedColour = 6;
constexpr int kOtherFillColour = 8;
/// A plan never shows less than this, so that a short member keeps its size among its neighbours.
constexpr double kLeastExtent = 10000;
constexpr int kTextPixels = 14;
constexpr QSize kLeastPreview{360, 300};

MemberGroup* GroupOf(const QTreeWidgetItem* item)
{
    return static_cast<MemberGroup*>(item->data(0, Qt::UserRole).value<void*>());
}

} // namespace

MemberGroupPage::MemberGroupPage(MemberGroupLists& groups, QWidget* parent)
    : OptionPage(parent), groups_(groups), tree_(Make<QTreeWidget>("groupTree")),
      preview_(Make<KtDrawRect>("preview"))
{
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    preview_->setMinimumSize(kLeastPreview);
    setLayout(Row({Group(u"그룹 리스트"_s, tree_), Grow(preview_)}));
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] { DrawPreview(); });
}

void MemberGroupPage::Start()
{
    if (groups_.empty())
        return;
    // The copy comes before FillTree, whose items point into it.
    working_.CopyFrom(groups_);
    FillTree();
    DrawPreview();
    // Double clicks on members in the drawing select their groups while the page is open.
    if (theCore)
        theCore->SetDoubleClickReceiver(this,
                                        [this](const UcEntList& picked) { SelectGroupsOfEntities(picked); });
}

MemberGroupList* MemberGroupPage::Working()
{
    // The page works on the first list only; there is none until Start has copied something.
    return working_.empty() ? nullptr : &working_[0];
}

void MemberGroupPage::CommitGroups()
{
    if (!groups_.empty())
        groups_.CopyFrom(working_);
}

KtDrawLib& MemberGroupPage::Canvas()
{
    return preview_->canvas;
}

void MemberGroupPage::SelectGroupsOfEntities(const UcEntList& picked)
{
    std::vector<UcEntId> handles;
    for (const UcEnt& entity : picked)
        handles.push_back(entity.handle);
    SelectGroupsOfEntities(handles);
}

void MemberGroupPage::FillTree()
{
    tree_->clear();
    MemberGroupList* list = Working();
    if (!list)
        return;
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* item = new QTreeWidgetItem(tree_, {u"item_%1"_s.arg(i + 1)});
        item->setIcon(0, icon);
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&(*list)[i])));
    }
}

const PointList& MemberGroupPage::GetMemberOutline(const QoObject& member)
{
    // The reference is to one shared buffer that the next call overwrites, so a caller must finish
    // with one outline before asking for another.
    outline_ = member.GetOutlinePoints();
    return outline_;
}

std::vector<MemberGroup*> MemberGroupPage::GetSelectedGroups() const
{
    // Read from the selected ranges, which never overlap: asked row by row, the tree would search every
    // range for each row. The tree has one column, so a range that holds a row selects it whole.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : tree_->selectionModel()->selection())
        if (!range.parent().isValid())
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
    // Ranges come in no promised order: rows 5 to 6 and then row 1 become 1, 5, 6, so the groups
    // follow the tree from top to bottom.
    std::ranges::sort(rows);
    std::vector<MemberGroup*> selected;
    selected.reserve(rows.size());
    for (const int row : rows)
        selected.push_back(GroupOf(tree_->topLevelItem(row)));
    return selected;
}

void MemberGroupPage::SelectGroups(std::span<const MemberGroup* const> groups)
{
    // Without the block, the clearing and each setSelected could redraw the preview through
    // itemSelectionChanged. The caller therefore has to call DrawPreview once afterwards.
    const QSignalBlocker block(tree_);
    tree_->clearSelection();
    bool first = true;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree_->topLevelItem(i);
        if (std::ranges::find(groups, GroupOf(item)) == groups.end())
            continue;
        item->setSelected(true);
        // Scrolls to the topmost match only; later matches would pull the view away from it.
        if (first)
            tree_->scrollToItem(item);
        first = false;
    }
}

void MemberGroupPage::SelectGroupsOfEntities(std::span<const UcEntId> handles)
{
    MemberGroupList* list = Working();
    if (!list || handles.empty())
        return;
    std::vector<const MemberGroup*> hit;
    for (int i = 0; i < list->GetCount(); ++i) {
        const MemberGroup& group = (*list)[i];
        // One matching member selects its whole group. If no group matches, the empty result
        // clears the selection.
        if (std::ranges::any_of(group.members, [&](const QoObject* member) {
                return std::ranges::find(handles, member->GetEntityHandle()) != handles.end();
            }))
            hit.push_back(&group);
    }
    SelectGroups(hit);
    DrawPreview();
}

void MemberGroupPage::DrawPreview()
{
    const std::vector<MemberGroup*> selected = GetSelectedGroups();
    const MemberGroupList* list = Working();
    std::vector<bool> chosen;
    if (list) {
        std::vector<const MemberGroup*> chosenGroups(selected.begin(), selected.end());
        // Sorted by address for the binary search below; the flags in chosen still follow the
        // order of the list.
        std::ranges::sort(chosenGroups);
        for (int i = 0; i < list->GetCount(); ++i)
            chosen.push_back(std::ranges::binary_search(chosenGroups, &(*list)[i]));
    }
    if (list && HoldsPlan(*list))
        RecolourPlan(chosen);
    else
        DrawPlan(list, chosen);
    // Relies on plan_ being set, which holds after either branch: HoldsPlan is false without a
    // plan, and DrawPlan makes one.
    DrawAroundPlan(selected);
}

bool MemberGroupPage::HoldsPlan(const MemberGroupList& list) const
{
    // Figure counts other than those left by the last DrawAroundPlan mean that the canvas was
    // drawn on since, so the stored indexes can't be relied on.
    if (!plan_ || preview_->canvas.figures.GetCounts() != plan_->drawnCounts ||
        std::ssize(plan_->groupEnds) != list.GetCount())
        return false;
    std::size_t at = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MemberList& members = list[i].members;
        // groupEnds holds running totals: groups of 3 and 2 members give 3 and 5. Testing the end
        // first keeps the comparison that follows inside plan_->members.
        if (plan_->groupEnds[i] != at + members.size() ||
            !std::equal(members.begin(), members.end(),
                        plan_->members.begin() + static_cast<std::ptrdiff_t>(at)))
            return false;
        at = plan_->groupEnds[i];
    }
    return true;
}

void MemberGroupPage::DrawPlan(const MemberGroupList* list, const std::vector<bool>& chosen)
{
    KtDrawLib& canvas = preview_->canvas;
    canvas.RemoveAll();
    canvas.currentColour = kPlainColour;
    drawn_.clear();
    Plan plan;
    plan.chosen = chosen;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        for (const QoObject* member : (*list)[i].members) {
            const PointList& outline = GetMemberOutline(*member);
            plan.members.push_back(member);
            // The size before adding is the index the new fill will get. Indexes are stored per
            // member because DrawAround may put figures of its own between members.
            plan.fills.push_back(canvas.figures.fills.size());
            canvas.AddFilledPolygon(outline, chosen[i] ? kSelectedColour : kOtherFillColour);
            plan.outlines.push_back(canvas.figures.polylines.size());
            canvas.AddPolyline(outline, true, chosen[i] ? kSelectedColour : kPlainColour);
            DrawAround(*member, outline, drawn_);
        }
        plan.groupEnds.push_back(plan.members.size());
    }
    // Taken before anything for the selection is drawn, so that RecolourPlan can cut the canvas
    // back to this state.
    plan.counts = canvas.figures.GetCounts();
    plan.extents = canvas.extents;
    plan.box = canvas.GetCurveExtents();
    plan_ = std::move(plan);
}

void MemberGroupPage::RecolourPlan(const std::vector<bool>& chosen)
{
    CanvasFigures& figures = preview_->canvas.figures;
    // Drops what the last selection added beyond the plan. The extents go back as well, or they
    // would keep the growth from earlier selections.
    figures.TruncateTo(plan_->counts);
    preview_->canvas.extents = plan_->extents;
    std::size_t first = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const std::size_t end = plan_->groupEnds[i];
        // Only groups whose flag changed are touched. With ends 3 and 5, a change in the second
        // group recolours members 3 and 4.
        if (chosen[i] != plan_->chosen[i]) {
            for (std::size_t k = first; k < end; ++k) {
                figures.fills[plan_->fills[k]].colour = chosen[i] ? kSelectedColour : kOtherFillColour;
                figures.polylines[plan_->outlines[k]].colour = chosen[i] ? kSelectedColour : kPlainColour;
            }
        }
        first = end;
    }
    plan_->chosen = chosen;
}

void MemberGroupPage::DrawAroundPlan(std::span<MemberGroup* const> selected)
{
    KtDrawLib& canvas = preview_->canvas;
    Extents box = plan_->box;
    if (box.IsEmpty())
        box = {{0, 0}, {0, 0}};
    const UcPoint centre = box.Center();
    // Either side being short is enough. A plan 4000 by 12000 has a square of 10000 about its
    // centre added to the extents, while box keeps its own size for the margins below.
    if (box.Width() < kLeastExtent || box.Height() < kLeastExtent) {
        const UcPoint half(kLeastExtent / 2, kLeastExtent / 2);
        canvas.GrowExtents(centre - half);
        canvas.GrowExtents(centre + half);
    }
    const QRect target = preview_->rect();
    // Measured twice: text around the plan widens the view, so a pixel then covers more drawing
    // units. The first result serves as the margin for the second, which gives the height used.
    const double margin = canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width(), box.Height());
    const double height =
        canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width() + 2 * margin, box.Height() + 2 * margin);
    for (const MemberGroup* group : selected) {
        if (group->members.IsEmpty())
            break;
        DrawSelected(*group, height);
    }
    const double reach = GetMarginFactor() * height;
    canvas.GrowExtents(box.min - UcPoint(reach, reach));
    canvas.GrowExtents(box.max + UcPoint(reach, reach));
    // Counted last, after the selected groups are drawn, because HoldsPlan compares the canvas
    // with this final state.
    plan_->drawnCounts = canvas.figures.GetCounts();
    preview_->update();
}

} // namespace kestrane
