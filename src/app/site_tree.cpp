#include "app/site_tree.h"

#include "base/messages.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "server/site_server_data.h"


using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNumberRole = Qt::UserRole;

int CharNumber(QChar c, int extra)
{
    return c == kLargeNumberChar ? extra : c.unicode() - u'0';
}

std::array<QString, 4> SplitClassPath(const QString& path)
{
    std::array<QString, 4> names;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        names[static_cast<std::size_t>(i)] = parts[i];
    return names;
}

} // namespace

QChar NumberChar(int number)
{
    return number > kLargestCharNumber || number < 0 ? kLargeNumberChar : QChar(u'0' + number);
}

int LastLevelNumber(const ClassKey& key)
{
    return key.code.isEmpty() ? 0 : CharNumber(key.code.back(), key.extra);
}

std::optional<QString> GetBuildingKey(const SiteRow& site, const BuildingObject& building)
{
    const QString path = building.GetClassPath();
    if (path.size() == kBuildingCodeLength && path.startsWith(site.GetClassDepthMask()))
        return path;
    // A building that keeps its names instead of its key.
    std::array<QString, 4> names = SplitClassPath(path);
    if (names[3].isEmpty())
        names[3] = building.GetName();
    return site.ComposeClassText(names);
}

CSiteTreeCtrl::CSiteTreeCtrl(Mode mode, SiteServerData& siteData, ProjectObject& project, QWidget* parent)
    : KtTreeCtrlExt(parent), siteData_(siteData), project_(project), mode_(mode)
{
    connect(this, &QTreeWidget::itemExpanded, this, &CSiteTreeCtrl::OnExpanded);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CSiteTreeCtrl::OnSelectionChanged);
}

SiteRow* CSiteTreeCtrl::GetSite() const
{
    return boundSite_ ? boundSite_ : siteData_.GetCurrentSite(false);
}

void CSiteTreeCtrl::Reset()
{
    ready_ = false;
    clear();
    FillRoots();
}

QTreeWidgetItem* CSiteTreeCtrl::AddItem(QTreeWidgetItem* parent, const QString& text, int number, bool hasChildren)
{
    auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
    item->setData(0, kNumberRole, number);
    TreeSetHasChildren(*item, hasChildren);
    return item;
}

ClassKey CSiteTreeCtrl::GetItemClassKey(const QTreeWidgetItem* item) const
{
    if (!item)
        item = TreeGetSelectedItem(*this);
    const SiteRow* site = GetSite();
    if (!item || !site)
        return {};
    std::vector<const QTreeWidgetItem*> chain;
    for (const QTreeWidgetItem* at = item; at; at = at->parent())
        chain.insert(chain.begin(), at);
    ClassKey key{site->GetClassDepthMask()};
    const bool otherFiles = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(chain.front())) == 1;
    if (otherFiles)
        key.code.back() = u'2';
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const int number = chain[i]->data(0, kNumberRole).toInt();
        key.code += NumberChar(number);
        if (NumberChar(number) == kLargeNumberChar)
            key.extra = number;
    }
    if (otherFiles && chain.size() == 1 && key.code.size() == 1)
        key.code += u'z';
    return key;
}

QTreeWidgetItem* CSiteTreeCtrl::FindChildByNumber(QTreeWidgetItem* item, int number)
{
    if (!item)
        return nullptr;
    if (item->childCount() == 0)
        OnExpanded(item);
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->data(0, kNumberRole).toInt() == number)
            return item->child(i);
    }
    return nullptr;
}

int CSiteTreeCtrl::GetSelectedRowNumber() const
{
    const QTreeWidgetItem* item = TreeGetSelectedItem(*this);
    const SiteRow* site = GetSite();
    if (!item || !site || !site->AcceptsClassPath(GetItemClassKey(item).code))
        return 0;
    return item->data(0, kNumberRole).toInt();
}

QTreeWidgetItem* CSiteTreeCtrl::FindItemByKey(const ClassKey& key)
{
    const SiteRow* site = GetSite();
    if (!site || topLevelItemCount() == 0)
        return nullptr;
    const QString mask = site->GetClassDepthMask();
    QTreeWidgetItem* item = topLevelItem(0);
    for (qsizetype i = mask.size(); i < key.code.size() && item; ++i) {
        const int number = CharNumber(key.code[i], key.extra);
        if (number == 0)
            break;
        item = FindChildByNumber(item, number);
    }
    return item;
}

QTreeWidgetItem* CSiteTreeCtrl::SelectByKey(const ClassKey& key)
{
    const bool wasReady = std::exchange(ready_, false);
    QTreeWidgetItem* item = FindItemByKey(key);
    if (item) {
        TreeSelectItem(*this, item);
        scrollToItem(item);
    }
    ready_ = wasReady;
    return item;
}

QTreeWidgetItem* CSiteTreeCtrl::SelectByLevelNumbers(const std::array<int, 5>& numbers)
{
    const SiteRow* site = GetSite();
    if (!site || topLevelItemCount() == 0)
        return nullptr;
    const bool wasReady = std::exchange(ready_, false);
    QTreeWidgetItem* item = topLevelItem(0);
    for (auto level = static_cast<std::size_t>(site->GetClassDepthMask().size() - 1); level < numbers.size() && item;
         ++level) {
        item->setExpanded(true);
        if (numbers[level] == 0)
            break;
        item = FindChildByNumber(item, numbers[level]);
    }
    if (item && TreeGetSelectedItem(*this) != item) {
        setFocus();
        TreeSelectItem(*this, item);
    }
    ready_ = wasReady;
    return item;
}

BuildingObject* CSiteTreeCtrl::FindBuildingOfItem(const QTreeWidgetItem* item) const
{
    const SiteRow* site = GetSite();
    const ClassKey key = GetItemClassKey(item);
    if (!site || key.code.size() < kBuildingCodeLength)
        return nullptr;
    const QString buildingCode = key.code.left(kBuildingCodeLength);
    for (int i = 0; i < project_.GetBuildingCount(); ++i) {
        BuildingObject* building = project_.GetBuilding(i);
        if (GetBuildingKey(*site, *building) == buildingCode)
            return building;
    }
    return nullptr;
}

bool CSiteTreeCtrl::ShowsBuilding(const BuildingObject&) const
{
    return true;
}

bool CSiteTreeCtrl::FillBranch(QTreeWidgetItem* item)
{
    const SiteRow* site = GetSite();
    if (!site)
        return false;
    const bool wasReady = std::exchange(ready_, false);
    const ClassKey key = GetItemClassKey(item);
    if (key.code.size() == kFloorCodeLength) {
        ShowMemberKinds(item, 2);
    } else if (key.code.size() == kBuildingCodeLength) {
        if (const BuildingObject* building = FindBuildingOfItem(item))
            FillFloors(item, *building);
    } else if (key.code.size() < kBuildingCodeLength) {
        FillLevel(item, *site, key.code);
    }
    ready_ = wasReady;
    return true;
}

void CSiteTreeCtrl::FillLevel(QTreeWidgetItem* item, const SiteRow& site, const QString& code)
{
    // The level that the item's children stand for is the next character of the key.
    const int level = static_cast<int>(code.size());
    std::vector<int> positions;
    for (int i = 0; i < project_.GetBuildingCount(); ++i) {
        const BuildingObject& building = *project_.GetBuilding(i);
        const std::optional<QString> buildingKey = GetBuildingKey(site, building);
        if (!buildingKey || !buildingKey->startsWith(code) || buildingKey->size() <= code.size() ||
            !ShowsBuilding(building))
            continue;
        const int position = buildingKey->at(level).unicode() - u'0';
        if (std::ranges::find(positions, position) == positions.end())
            positions.push_back(position);
    }
    std::ranges::sort(positions);
    for (const int position : positions)
        AddItem(item, site.GetLevelName(level, position), position, true);
}

void CSiteTreeCtrl::FillFloors(QTreeWidgetItem* item, const BuildingObject& building)
{
    const std::span<const int> floors = building.GetFloorList();
    for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor)
        AddItem(item, building.GetFloorName(*floor, true), *floor, mode_ == Mode::Model);
}

void CSiteTreeCtrl::ShowMemberKinds(QTreeWidgetItem*, int) {}

void CSiteTreeCtrl::OnExpanded(QTreeWidgetItem* item)
{
    if (item && item->childCount() == 0)
        FillBranch(item);
}

void CSiteTreeCtrl::OnSelectionChanged()
{
    if (ready_)
        emit ItemChosen(TreeGetSelectedItem(*this));
}

QString CSiteTreeCtrl::CheckNewName(const QTreeWidgetItem* item, const QString& name) const
{
    const QString trimmed = name.trimmed();
    if (!IsUsableFolderName(trimmed))
        return u"String is invalid !\n\nnot allowed string =  \\ / : * \" < >"_s;
    const QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
        if (sibling != item && sibling->text(0).compare(trimmed, Qt::CaseInsensitive) == 0)
            return GetMessageText(Message::DuplicateItem);
    }
    return {};
}

} // namespace kestrane
