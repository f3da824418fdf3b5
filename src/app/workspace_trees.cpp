#include "app/workspace_trees.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "server/site_server_data.h"
#include "server/worker_row.h"
#include "widgets/windows/popup_menu.h"

#include <QCursor>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNumberRole = Qt::UserRole;
/// How the member kinds appear under a floor: added only, added and expanded.
constexpr int kShowKindsOnly = 2;
constexpr int kShowAndExpand = 1;
constexpr int kNewItemCommand = 999;
/// A user's kind is the rest of this division; the hundreds carry other facts.
constexpr int kUserKindModulus = 100;

bool HasOwnMenu(MemberKind kind)
{
    return kind == MemberKind::Mat || kind == MemberKind::FlatSlab || kind == MemberKind::FourEdgeSlab;
}

} // namespace

CWsDwgTreeCtrl::CWsDwgTreeCtrl(SiteServerData& siteData, ProjectObject& project, QWidget* parent)
    : CSiteTreeCtrl(Mode::Drawing, siteData, project, parent)
{
    setObjectName(u"drawingTree"_s);
}

QString CWsDwgTreeCtrl::NoSiteText()
{
    return GetMessageText(Message::RunProjectManager);
}

void CWsDwgTreeCtrl::FillRoots()
{
    if (topLevelItemCount() > 0)
        return;
    ready_ = false;
    const SiteRow* site = GetSite();
    if (!site) {
        AddItem(nullptr, NoSiteText(), 0, false);
        return;
    }
    QTreeWidgetItem* siteItem = AddItem(nullptr, site->name, 0, true);
    const bool otherFiles = HasOtherFiles(*site);
    QTreeWidgetItem* otherItem = AddItem(nullptr, LabelText("Etc files"), 0, otherFiles);
    if (otherFiles)
        otherItem->setExpanded(true);
    QTreeWidgetItem* selected = nullptr;
    if (const BuildingObject* building = project_.GetCurrentBuilding()) {
        if (const std::optional<QString> key = GetBuildingKey(*site, *building))
            selected = FindItemByKey({*key});
    } else if (OpensOnLastClassification() && !siteData_.settings.lastClassPath.isEmpty()) {
        selected = FindItemByKey({siteData_.settings.lastClassPath, siteData_.settings.lastClassNumber});
    }
    if (!selected)
        selected = siteItem;
    TreeSelectItem(*this, selected);
    selected->setExpanded(true);
    ready_ = true;
}

bool CWsDwgTreeCtrl::HasOtherFiles(const SiteRow& site)
{
    QString root = site.GetClassDepthMask();
    if (root.isEmpty())
        return false;
    root.back() = kOtherFilesRootChar;
    return ClassRowList(site.floorRows).HasChildren(root);
}

bool CWsDwgTreeCtrl::OpensOnLastClassification() const
{
    const int kind = std::abs(siteData_.user.kind) % kUserKindModulus;
    return kind != static_cast<int>(UserKind::Guest) && kind != static_cast<int>(UserKind::Subcontractor) &&
           theCore && theCore->IsStandAlone();
}

std::optional<DrawingPlace> CWsDwgTreeCtrl::GetSelectedPlace() const
{
    const QTreeWidgetItem* item = TreeGetSelectedItem(*this);
    if (!item || GetStatusStage(item) || ClassifySelection() != 0)
        return std::nullopt;
    const DrawingSelection drawings = GetSelectedDrawings();
    if (!drawings.floor)
        return std::nullopt;
    return DrawingPlace{drawings.buildingKey, *drawings.floor, drawings.structPosition};
}

DrawingSelection CWsDwgTreeCtrl::GetSelectedDrawings() const
{
    const QTreeWidgetItem* item = TreeGetSelectedItem(*this);
    ClassKey key = GetItemClassKey(item);
    int structPosition = 0;
    if (item && key.code.size() == kMemberPartCodeLength) {
        structPosition = LastLevelNumber(key);
        key = GetItemClassKey(item->parent());
    }
    if (key.code.size() != kFloorCodeLength)
        return {key.code};
    return {key.code.left(kBuildingCodeLength), LastLevelNumber(key), structPosition};
}

CWsModelTreeCtrl::CWsModelTreeCtrl(SiteServerData& siteData, ProjectObject& project, QWidget* parent)
    : CSiteTreeCtrl(Mode::Model, siteData, project, parent)
{
    setObjectName(u"modelTree"_s);
    connect(this, &CSiteTreeCtrl::ItemChosen, this, &CWsModelTreeCtrl::OnItemChosen);
    connect(this, &QTreeWidget::itemClicked, this, &CWsModelTreeCtrl::OnItemClicked);
}

std::vector<ModelTreeKind> CWsModelTreeCtrl::KindsOfFloor(int floor)
{
    if (floor == kFoundationFloor)
        return {{MemberKind::Mat, u"기초 슬라브"_s}};
    return {{MemberKind::Column, u"기둥"_s},
            {MemberKind::Girder, u"보"_s},
            {MemberKind::Wall, u"벽체"_s},
            {MemberKind::FourEdgeSlab, u"슬라브(4변지지)"_s},
            {MemberKind::FlatSlab, u"슬라브(영역배근)"_s}};
}

void CWsModelTreeCtrl::FillRoots()
{
    if (topLevelItemCount() > 0)
        return;
    ready_ = false;
    kindParent_ = nullptr;
    const SiteRow* site = GetSite();
    const BuildingObject* building = project_.GetCurrentBuilding();
    if (!site || !building)
        return;
    AddItem(nullptr, site->name, 0, true);
    if (const std::optional<QString> key = GetBuildingKey(*site, *building)) {
        ClassKey floorKey{*key + NumberChar(building->GetCurrentFloorNo())};
        if (NumberChar(building->GetCurrentFloorNo()) == kLargeNumberChar)
            floorKey.extra = building->GetCurrentFloorNo();
        QTreeWidgetItem* item = SelectByKey(floorKey);
        if (!item)
            item = SelectByKey({*key});
        if (item)
            item->setExpanded(true);
    }
    ready_ = true;
}

bool CWsModelTreeCtrl::ShowsBuilding(const BuildingObject& building) const
{
    return &building == project_.GetCurrentBuilding();
}

void CWsModelTreeCtrl::ShowMemberKinds(QTreeWidgetItem* item, int how)
{
    if (kindParent_) {
        kindParent_->setExpanded(false);
        TreeDeleteChildren(kindParent_);
        TreeSetHasChildren(*kindParent_, true);
        kindParent_ = nullptr;
    }
    if (how == 0 || !item)
        return;
    // The foundation floor has no item of its own: while it is the current floor, the kinds are its.
    const BuildingObject* building = project_.GetCurrentBuilding();
    const int floor = building && building->GetCurrentFloorNo() == kFoundationFloor
                          ? kFoundationFloor
                          : item->data(0, kNumberRole).toInt();
    for (const ModelTreeKind& kind : KindsOfFloor(floor))
        AddItem(item, kind.name, static_cast<int>(kind.kind), false);
    if (how == kShowAndExpand)
        item->setExpanded(true);
    kindParent_ = item;
}

void CWsModelTreeCtrl::OnItemChosen(QTreeWidgetItem* item)
{
    if (!item || (kindParent_ && item->parent() == kindParent_))
        return;
    BuildingObject* building = project_.GetCurrentBuilding();
    if (!building)
        return;
    const ClassKey key = GetItemClassKey(item);
    if (key.code.size() != kFloorCodeLength)
        return;
    const int floor = item->data(0, kNumberRole).toInt();
    if (!building->SetCurrentFloorNo(floor))
        return;
    siteData_.settings.lastClassPath = key.code;
    siteData_.settings.lastClassNumber = key.extra;
    emit FloorChosen(floor);
}

void CWsModelTreeCtrl::OnItemClicked(QTreeWidgetItem* item)
{
    const BuildingObject* building = project_.GetCurrentBuilding();
    if (!item || !building || GetItemClassKey(item).code.size() != kMemberPartCodeLength)
        return;
    const auto kind = static_cast<MemberKind>(item->data(0, kNumberRole).toInt());
    if (kind == MemberKind::None)
        return;
    if (!HasOwnMenu(kind)) {
        emit MemberKindChosen(kind, 0);
        return;
    }
    // The title is disabled, which a negative id says.
    QStringList items{u"= %1 ="_s.arg(item->text(0)), LabelText("New Item")};
    QList<int> ids{-kNewItemCommand - 1, kNewItemCommand};
    if (const FloorObject* floor = building->GetCurrentFloor()) {
        MemberList members;
        floor->GetMembersOfKind(members, kind);
        items << u"#"_s;
        ids.push_back(0);
        for (int i = 1; i <= members.GetCount(); ++i) {
            items << LabelText("Object %1").arg(i);
            ids.push_back(i);
        }
    }
    const int chosen = ShowPopupMenu(this, items, ids, QCursor::pos());
    if (chosen == kNewItemCommand)
        emit MemberKindChosen(kind, 0);
    else if (chosen > 0)
        emit MemberKindChosen(kind, chosen);
}

} // namespace kestrane
