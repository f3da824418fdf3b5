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

constexpr int kPlainColour = 7;
constexpr int kSelectedColour = 6;
constexpr int kOtherFillColour = 8;
constexpr int kColumnColour = 2;
constexpr int kWallColour = 4;
constexpr int kCrossingColour = 9;
constexpr double kOverlapTolerance = 1;
constexpr double kOutlineSpacing = -100;
/// A preview never shows less than this, so that a short girder keeps its size among its neighbours.
constexpr double kLeastExtent = 10000;
constexpr int kTextPixels = 14;
constexpr double kEndLetterReach = 1.35;
constexpr double kMarginFactor = 2.25;
constexpr double kCentreLineStep = 100;
constexpr double kCircleFactor = 1.0;

MemberGroup* GroupOf(const QTreeWidgetItem* item)
{
    return static_cast<MemberGroup*>(item->data(0, Qt::UserRole).value<void*>());
}

/// Lengthens the first segment backwards, or the last one forwards.
UcPoint BeyondEnd(const UcPoint& end, const UcPoint& inner, double distance)
{
    const double length = std::hypot(end.x - inner.x, end.y - inner.y);
    if (length <= 0)
        return end;
    return {end.x + (end.x - inner.x) / length * distance, end.y + (end.y - inner.y) / length * distance, 0};
}

} // namespace

CRbGirderMakeDlg::CRbGirderMakeDlg(MemberGroupLists& groups, MemberSpan floorMembers, MemberSpan listed,
                                   QWidget* parent)
    : OptionPage(parent), groups_(groups), floorMembers_(floorMembers), listed_(listed),
      tree_(Make<QTreeWidget>("groupTree")), preview_(Make<KtDrawRect>("preview"))
{
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    preview_->setMinimumSize(360, 300);
    setLayout(Row({Group(u"GROUP LIST"_s, tree_), Grow(preview_)}));
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] { DrawPreview(); });
    if (!groups_.empty()) {
        working_.CopyFrom(groups_);
        FillTree();
        DrawPreview();
        // Double clicks on girders in the drawing select their groups while the page is open.
        if (theCore)
            theCore->SetDoubleClickReceiver(this, [this](const UcEntList& picked) { SelectGroupsOfEntities(picked); });
    }
}

void CRbGirderMakeDlg::SelectGroupsOfEntities(const UcEntList& picked)
{
    std::vector<UcEntId> handles;
    for (const UcEnt& entity : picked)
        handles.push_back(entity.handle);
    SelectGroupsOfEntities(handles);
}

MemberGroupList* CRbGirderMakeDlg::Working()
{
    return working_.empty() ? nullptr : &working_[0];
}

void CRbGirderMakeDlg::FillTree()
{
    tree_->clear();
    MemberGroupList* list = Working();
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* item = new QTreeWidgetItem(tree_, {u"item_%1"_s.arg(i + 1)});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&(*list)[i])));
    }
}

std::vector<MemberGroup*> CRbGirderMakeDlg::GetSelectedGroups() const
{
    std::vector<MemberGroup*> selected;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        if (tree_->topLevelItem(i)->isSelected())
            selected.push_back(GroupOf(tree_->topLevelItem(i)));
    }
    return selected;
}

void CRbGirderMakeDlg::SelectGroups(std::span<const MemberGroup* const> groups)
{
    const QSignalBlocker block(tree_);
    tree_->clearSelection();
    bool first = true;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree_->topLevelItem(i);
        if (std::ranges::find(groups, GroupOf(item)) == groups.end())
            continue;
        item->setSelected(true);
        if (first)
            tree_->scrollToItem(item);
        first = false;
    }
}

void CRbGirderMakeDlg::SelectGroupsOfEntities(std::span<const UcEntId> handles)
{
    MemberGroupList* list = Working();
    if (!list || handles.empty())
        return;
    std::vector<const MemberGroup*> hit;
    for (int i = 0; i < list->GetCount(); ++i) {
        const MemberGroup& group = (*list)[i];
        if (std::ranges::any_of(group.members, [&](const QoObject* member) {
                return std::ranges::find(handles, member->GetEntityHandle()) != handles.end();
            }))
            hit.push_back(&group);
    }
    SelectGroups(hit);
    DrawPreview();
}

void CRbGirderMakeDlg::DrawNeighbours(const QoObject& member, std::vector<const QoObject*>& drawn)
{
    KtDrawLib& canvas = preview_->canvas;
    const PointList outline = member.GetOutlinePoints();
    const auto once = [&](const QoObject* other) {
        if (std::ranges::find(drawn, other) != drawn.end())
            return false;
        drawn.push_back(other);
        return true;
    };
    for (const QoObject* other : floorMembers_) {
        if (!other->OverlapsPolygon(outline, kOverlapTolerance))
            continue;
        if (other->GetKind() == MemberKind::Column && once(other)) {
            canvas.AddPolyline(other->GetOutlinePoints(), true, kColumnColour);
        } else if (other->GetKind() == MemberKind::Wall && other->GetDblLine() && member.GetDblLine() &&
                   once(other)) {
            UcDblLine lengthened = *member.GetDblLine();
            const double thickness = other->GetDblLine()->GetWidth();
            lengthened.ExtendFaces(2 * thickness, 2 * thickness);
            if (const auto cut = lengthened.CutByRegionAlongCentre(other->GetOutlinePoints()))
                canvas.AddPolyline(cut->inside.GetDividedOutline(kOutlineSpacing), true, kWallColour);
        }
    }
    for (const QoObject* other : listed_) {
        if (other == &member || other->GetKind() != MemberKind::Girder || !other->GetDblLine() ||
            !member.GetDblLine() || !other->OverlapsPolygon(outline, kOverlapTolerance))
            continue;
        if (other->GetDblLine()->Crosses(*member.GetDblLine(), CrossMode::Through) && once(other))
            canvas.AddPolyline(other->GetOutlinePoints(), true, kCrossingColour);
    }
}

void CRbGirderMakeDlg::DrawPreview()
{
    KtDrawLib& canvas = preview_->canvas;
    canvas.RemoveAll();
    canvas.currentColour = kPlainColour;
    const std::vector<MemberGroup*> selected = GetSelectedGroups();
    std::vector<const QoObject*> drawn;
    if (MemberGroupList* list = Working()) {
        for (int i = 0; i < list->GetCount(); ++i) {
            const MemberGroup& group = (*list)[i];
            const bool chosen = std::ranges::find(selected, &group) != selected.end();
            for (const QoObject* member : group.members) {
                const PointList outline = member->GetOutlinePoints();
                canvas.AddFilledPolygon(outline, chosen ? kSelectedColour : kOtherFillColour);
                canvas.AddPolyline(outline, true, chosen ? kSelectedColour : kPlainColour);
                DrawNeighbours(*member, drawn);
            }
        }
    }
    Extents box = canvas.GetCurveExtents();
    if (box.IsEmpty())
        box = {{0, 0}, {0, 0}};
    const UcPoint centre = box.Center();
    if (box.Width() < kLeastExtent || box.Height() < kLeastExtent) {
        const UcPoint half(kLeastExtent / 2, kLeastExtent / 2);
        canvas.GrowExtents(centre - half);
        canvas.GrowExtents(centre + half);
        box = canvas.GetCurveExtents();
    }
    const QRect target = preview_->rect();
    const double margin = canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width(), box.Height());
    const double height =
        canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width() + 2 * margin, box.Height() + 2 * margin);
    for (const MemberGroup* group : selected) {
        if (group->members.IsEmpty())
            break;
        DrawGroupEnds(*group, height);
    }
    const UcPoint reach(kMarginFactor * height, kMarginFactor * height);
    canvas.GrowExtents(box.min - reach);
    canvas.GrowExtents(box.max + reach);
    preview_->update();
}

void CRbGirderMakeDlg::DrawGroupEnds(const MemberGroup& group, double height)
{
    const QoGirderPtrArray chain = GetGroupGirders(group);
    const BulgePolyline centre = GetChainDblLines(chain).GetChainPolyline(DblLineSide::Center);
    if (centre.points.size() < 2)
        return;
    const PointList& p = centre.points;
    const UcPoint start = BeyondEnd(p[0], p[1], kEndLetterReach * height);
    const UcPoint end = BeyondEnd(p.GetLast(), p[p.GetCount() - 2], kEndLetterReach * height);
    KtDrawLib& canvas = preview_->canvas;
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
        levels.CopyLevels(*group->members[0], *group->members.GetLast(), first);
        first = false;
    }
    CRbGirderLevelDlg dialog(levels, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (MemberGroup* group : selected) {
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
        QoGirderPtrArray chain = GetGroupGirders(*group);
        ReverseChain(chain);
        group->members.RemoveAll();
        for (QoGirder* girder : chain)
            group->members.push_back(girder);
    }
    DrawPreview();
    ShowWarning(this, std::nullopt, u"Ok! Done."_s);
}

bool CRbGirderMakeDlg::Apply()
{
    if (MemberGroupList* list = Working()) {
        for (int i = 0; i < list->GetCount(); ++i) {
            if (AllTypesValid(GetGroupGirders((*list)[i])))
                continue;
            const MemberGroup* failed = &(*list)[i];
            SelectGroups(std::span(&failed, 1));
            DrawPreview();
            ShowWarning(this, std::nullopt, GetMessageText(Message::InvalidBarSize));
            return false;
        }
        groups_.CopyFrom(working_);
    }
    DrawPreview();
    return true;
}

} // namespace kestrane
