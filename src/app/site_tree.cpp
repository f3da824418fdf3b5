/*
 * Builds and drives a lazily filled tree in which an item stores just its level number, and its
 * classification key is rebuilt by walking up to its root. Opening a branch leads through
 * OnExpanded to FillBranch, which picks floors, folders or member kinds by the length of that key.
 * Searches by key fill closed branches on the way down through the same path. The ready_ flag is
 * shared by filling and selecting code: each saves it, turns it off and restores it, so that
 * ItemChosen stays quiet meanwhile. The pop-up menu and the F2 and Delete keys both go through
 * GetMenu and RunMenuCommand, so one set of rules governs them.
 */
#include "app/site_tree.h"

#include "app/forced_deletion.h"
#include "app/sub_folder_dialog.h"
#include "app/worked_floors.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "platform/shell.h"
#include "project/ui/folder_names.h"
#include "server/site_server_data.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_tools.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// The text is both what the item shows and what GetStatusStage looks the stage up by, so no two
// entries may share a text.
struct StatusList {
    int stage;
    QStringView text;
};

/// The stage lists of a reduced user's site item, by the work state they list or the totals page.
constexpr StatusList kStatusLists[] = {
    {kCheckedStage, u"[검토완료] 리스트"},         {kConfirmedStage, u"[검수확인] 리스트"},
    {kOrderedStage, u"[가공요청] 리스트"},         {kDeliveredStage, u"[입고확정] 리스트"},
    {kTotalsByDateStage, u"총물량 집계 (일자별)"}, {kTotalsByMemberStage, u"총물량 집계 (부재별)"},
};

// Holds the item's position on its level, or the floor number for a floor; GetItemClassKey and
// FindChildByNumber read it back.
constexpr int kNumberRole = Qt::UserRole;
constexpr int kMenuSettleMs = 100;
// The permission string is padded to this width so that indexes 0 to 2 can be read.
constexpr int kPermissionDigits = 3;
/// The rename box opens a little right of the item's label, at its top.
constexpr int kRenameBoxOffset = 5;

// The inverse of NumberChar: '3' gives 3 and 'A' gives 65 - 48 = 17, while '~' gives the number
// passed beside the key.
int CharNumber(QChar c, int extra)
{
    return c == kLargeNumberChar ? extra : c.unicode() - u'0';
}

// Empty parts are dropped, so "A//B" fills the first two names and leaves the last two empty;
// parts after the fourth are ignored.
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
    // Numbers 0 to 70 give '0' to 'v', which lies below '~', so a written number can't be mistaken
    // for the large number mark. 71 and negative numbers both give '~'.
    return number > kLargestCharNumber || number < 0 ? kLargeNumberChar : QChar(u'0' + number);
}

int LastLevelNumber(const ClassKey& key)
{
    // An empty code has no last character to read and counts as 0.
    return key.code.isEmpty() ? 0 : CharNumber(key.code.back(), key.extra);
}

std::optional<QString> GetBuildingKey(const SiteRow& site, const BuildingObject& building)
{
    // The class path comes in two forms: a ready key of five characters that begins with the
    // site's mask, or names separated by slashes.
    const QString path = building.GetClassPath();
    if (path.size() == kBuildingCodeLength && path.startsWith(site.GetClassDepthMask()))
        return path;
    // A building that keeps its names instead of its key.
    std::array<QString, 4> names = SplitClassPath(path);
    // A path with fewer than four names takes the building's own name as the fourth: "A/B" becomes
    // A, B, empty, name.
    if (names[3].isEmpty())
        names[3] = building.GetName();
    return site.ComposeClassText(names);
}

CSiteTreeCtrl::CSiteTreeCtrl(Mode mode, SiteServerData& siteData, ProjectObject& project, QWidget* parent)
    : KtTreeCtrlExt(parent), siteData_(siteData), project_(project), mode_(mode)
{
    // Filling hangs on this signal, so an item made with no children gets them when it is first
    // opened.
    connect(this, &QTreeWidget::itemExpanded, this, &CSiteTreeCtrl::OnExpanded);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CSiteTreeCtrl::OnSelectionChanged);
}

SiteRow* CSiteTreeCtrl::GetSite() const
{
    // Without a bound site the current one is looked up at each call. The answer can be null, so
    // callers test it before use.
    return boundSite_ ? boundSite_ : siteData_.GetCurrentSite(false);
}

void CSiteTreeCtrl::Reset()
{
    // Turned off before clear(), which may drop a selection, and not turned back on here; a
    // derived class has access to the flag and decides when choices are told again.
    ready_ = false;
    // These are plain pointers to items that clear() deletes, so they must not outlive it.
    statusItems_.clear();
    clear();
    FillRoots();
}

// A null parent makes a top item. No child is created here whatever hasChildren says; it just
// marks the item, and OnExpanded does the filling.
QTreeWidgetItem* CSiteTreeCtrl::AddItem(QTreeWidgetItem* parent, const QString& text, int number,
                                        bool hasChildren)
{
    auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
    item->setData(0, kNumberRole, number);
    TreeSetHasChildren(*item, hasChildren);
    return item;
}

// For a mask "01" and an item reached through numbers 3 and 12 the key is "013<", since 48 + 12 is
// '<'. A null item means the selected one, and without an item or a site the key is empty.
ClassKey CSiteTreeCtrl::GetItemClassKey(const QTreeWidgetItem* item) const
{
    if (!item)
        item = TreeGetSelectedItem(*this);
    const SiteRow* site = GetSite();
    if (!item || !site)
        return {};
    // Collected from the item upwards but inserted at the front, so the chain runs from the root
    // down, in the order of the key's characters.
    std::vector<const QTreeWidgetItem*> chain;
    for (const QTreeWidgetItem* at = item; at; at = at->parent())
        chain.insert(chain.begin(), at);
    ClassKey key{site->GetClassDepthMask()};
    // The second top item is the root of the other files. The cast is there because Qt takes a
    // non-const pointer for this lookup; the item isn't changed.
    const bool otherFiles = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(chain.front())) == 1;
    // Replaces the mask's last character, so "01" becomes "02"; the mask must not be empty.
    if (otherFiles)
        key.code.back() = kOtherFilesRootChar;
    // Starts at 1 because the root is already covered by the mask.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const int number = chain[i]->data(0, kNumberRole).toInt();
        key.code += NumberChar(number);
        // There is room for one number beside the key, so with several '~' the deepest one is
        // kept.
        if (NumberChar(number) == kLargeNumberChar)
            key.extra = number;
    }
    // Applies to the root itself under a one-character mask, giving "2z". Its children get "2" and
    // their own character, and NumberChar never writes 'z', so the two can't collide.
    if (otherFiles && chain.size() == 1 && key.code.size() == 1)
        key.code += u'z';
    return key;
}

QTreeWidgetItem* CSiteTreeCtrl::FindChildByNumber(QTreeWidgetItem* item, int number)
{
    if (!item)
        return nullptr;
    // Fills a branch that was never opened, without expanding it, so that a search can go below
    // what the user has seen.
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
    // A selected item whose key the site doesn't accept answers 0, the same as no selection.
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
    // The first top item stands for the whole mask, so the walk begins with the character after
    // it.
    QTreeWidgetItem* item = topLevelItem(0);
    for (qsizetype i = mask.size(); i < key.code.size() && item; ++i) {
        const int number = CharNumber(key.code[i], key.extra);
        // A '0' ends the path early and the item reached so far is the answer: with mask "01", the
        // key "01350" stops at child 5 of child 3. A number without an item ends in null instead.
        if (number == 0)
            break;
        item = FindChildByNumber(item, number);
    }
    return item;
}

QTreeWidgetItem* CSiteTreeCtrl::SelectByKey(const ClassKey& key)
{
    // The earlier value is restored below rather than set to true, so a call made while the flag
    // is already off leaves it off.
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
    // Level 1 is numbers[0], so a mask of two characters starts at numbers[1] and the entries
    // before it are ignored.
    QTreeWidgetItem* item = topLevelItem(0);
    for (auto level = static_cast<std::size_t>(site->GetClassDepthMask().size() - 1);
         level < numbers.size() && item; ++level) {
        // Expanding emits itemExpanded, which fills the branch before the next number is looked
        // for in it. The item where the path ends is opened too.
        item->setExpanded(true);
        if (numbers[level] == 0)
            break;
        item = FindChildByNumber(item, numbers[level]);
    }
    // An item that is already selected is left alone, and the tree then doesn't take the focus.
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
    // Cutting the key to five characters makes a floor or member item answer the building it lies
    // under; shorter keys have no building yet.
    const QString buildingCode = key.code.left(kBuildingCodeLength);
    for (int i = 0; i < project_.GetBuildingCount(); ++i) {
        BuildingObject* building = project_.GetBuilding(i);
        // A building without a key compares unequal to any code, so it is passed over.
        if (GetBuildingKey(*site, *building) == buildingCode)
            return building;
    }
    return nullptr;
}

// Asked by FillLevel alone; a derived class can hide buildings there, and a folder whose buildings
// are all hidden then gets no item.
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
    // The key's length tells what the item is: six characters a floor, five a building, fewer a
    // folder. Longer keys get no children here.
    if (key.code.size() == kFloorCodeLength) {
        ShowMemberKinds(item, 2);
    } else if (key.code.size() == kBuildingCodeLength) {
        // A classification row may have no building in the project; its branch then stays empty.
        if (const BuildingObject* building = FindBuildingOfItem(item))
            FillFloors(item, *building);
    } else if (key.code.size() < kBuildingCodeLength) {
        // Done before the level's folders are added, so the status items come first under the
        // site. A tree bound to a site doesn't get them.
        if (!boundSite_ && key.code == site->GetClassDepthMask())
            AddStatusItems(item);
        // On the server the site's classification rows are its folders, buildings or not; the other files'
        // folders are only rows.
        const bool otherFiles = !key.code.startsWith(site->GetClassDepthMask());
        // The site is fetched again because the local pointer is const, while the fill from rows
        // needs a site it may change.
        if (IsOnServer() || otherFiles)
            FillLevelFromRows(item, *GetSite(), key.code);
        else
            FillLevel(item, *site, key.code);
    }
    ready_ = wasReady;
    return true;
}

// Derives folders from the buildings' keys: for code "01" and buildings "01312", "01345" and
// "01520", the third characters give 3, 3 and 5, so two items are added.
void CSiteTreeCtrl::FillLevel(QTreeWidgetItem* item, const SiteRow& site, const QString& code)
{
    // The level that the item's children stand for is the next character of the key.
    const int level = static_cast<int>(code.size());
    std::vector<int> positions;
    for (int i = 0; i < project_.GetBuildingCount(); ++i) {
        const BuildingObject& building = *project_.GetBuilding(i);
        const std::optional<QString> buildingKey = GetBuildingKey(site, building);
        // A key no longer than the code has no character at this level, so this test also guards
        // the read below.
        if (!buildingKey || !buildingKey->startsWith(code) || buildingKey->size() <= code.size() ||
            !ShowsBuilding(building))
            continue;
        const int position = buildingKey->at(level).unicode() - u'0';
        if (std::ranges::find(positions, position) == positions.end())
            positions.push_back(position);
    }
    // Buildings come in the project's order, so the positions are sorted to list the folders by
    // level position.
    std::ranges::sort(positions);
    for (const int position : positions)
        AddItem(item, site.GetLevelName(level, position), position, true);
}

void CSiteTreeCtrl::FillFloors(QTreeWidgetItem* item, const BuildingObject& building)
{
    // The workspace's trees list the floors as the palette does, the foundation with its mat among them, and
    // the model tree's floors hold their member kinds; the project manager lists the storeys.
    if (mode_ != Mode::ProjectManager) {
        for (const int floor : ListWorkedFloors(building))
            AddItem(item, building.GetFloorName(floor, true), floor, mode_ == Mode::Model);
        return;
    }
    // The list is walked backwards, so its last floor becomes the top item.
    const std::span<const int> floors = building.GetFloorList();
    for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor)
        AddItem(item, building.GetFloorName(*floor, true), *floor, false);
}

// Does nothing here, so floor items stay empty unless a derived class overrides it.
void CSiteTreeCtrl::ShowMemberKinds(QTreeWidgetItem*, int) {}

void CSiteTreeCtrl::OnExpanded(QTreeWidgetItem* item)
{
    // A filled branch isn't filled twice; it keeps its items until Refill. A branch that came out
    // empty is tried again at its next opening.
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
        return DescribeForbiddenNameCharacters();
    // A top item, or a null one, is compared with the other top items.
    const QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
        // The item itself is skipped, so its present name isn't refused as a duplicate. Case is
        // ignored: "Block A" and "block a" clash.
        if (sibling != item && sibling->text(0).compare(trimmed, Qt::CaseInsensitive) == 0)
            return GetMessageText(Message::DuplicateItem);
    }
    return {};
}

void CSiteTreeCtrl::AddStatusItems(QTreeWidgetItem* item)
{
    // A reduced user whose third permission digit is set finds the lists of his site's stages here.
    statusItems_.clear();
    // Padding is on the left: "11" becomes "011", which gives the checked, confirmed and ordered
    // lists and both totals, but not the delivered list.
    const QString permission = siteData_.user.permission.rightJustified(kPermissionDigits, u'0');
    if (!siteData_.IsReducedUser() || permission[2] != u'1')
        return;
    const auto add = [&](int stage) {
        // The result is used without a test, so each stage added below must have an entry in
        // kStatusLists.
        const auto list = std::ranges::find(kStatusLists, stage, &StatusList::stage);
        // The number 0 keeps these items out of key searches, which stop at a 0 before looking for
        // a child.
        statusItems_.push_back(AddItem(item, list->text.toString(), 0, false));
    };
    if (permission[1] == u'1') {
        add(kCheckedStage);
        add(kConfirmedStage);
    }
    add(kOrderedStage);
    if (permission[0] == u'1')
        add(kDeliveredStage);
    add(kTotalsByDateStage);
    add(kTotalsByMemberStage);
}

std::optional<int> CSiteTreeCtrl::GetStatusStage(const QTreeWidgetItem* item) const
{
    if (!item)
        item = currentItem();
    // Membership is tested by pointer first, so a folder that happens to bear a list's text isn't
    // taken for a status item.
    if (!item || std::ranges::find(statusItems_, item) == statusItems_.end())
        return std::nullopt;
    const QString text = item->text(0);
    const auto list =
        std::ranges::find_if(kStatusLists, [&](const StatusList& entry) { return entry.text == text; });
    return list == std::end(kStatusLists) ? std::nullopt : std::optional(list->stage);
}

int CSiteTreeCtrl::ClassifySelection() const
{
    const SiteRow* site = siteData_.GetCurrentSite();
    return site ? site->ClassifyCode(GetItemClassKey().code) : 0;
}

// Local mode wins over server mode. The answer decides whether folders come from rows or
// buildings, and whether F2 and Delete are handled.
bool CSiteTreeCtrl::IsOnServer() const
{
    return !siteData_.IsLocalMode() && siteData_.IsServerMode();
}

void CSiteTreeCtrl::FillLevelFromRows(QTreeWidgetItem* item, SiteRow& site, const QString& code)
{
    const ClassRowList rows(site.floorRows);
    std::vector<const FloorProgressRow*> children;
    rows.CollectChildren(code, children, 0);
    for (const FloorProgressRow* row : children) {
        const QString name = site.GetRowName(*row);
        // No number is passed beside the text, so a row ending in '0' or '~' gives 0 and is
        // skipped below.
        const int number = LastLevelNumber({row->classText});
        // Rows with a floor number belong to floors, not folders, and a row without a name has
        // nothing to show.
        if (row->floor != 0 || name.isEmpty() || number <= 0)
            continue;
        // Keys of up to three characters can always be opened, since a level lies between them and
        // the buildings. A key of four needs child rows, and a key of five needs a building in the
        // project.
        const bool hasChildren =
            row->classText.size() < kBuildingCodeLength
                ? rows.HasChildren(row->classText) || row->classText.size() + 1 < kBuildingCodeLength
                : FindBuildingByCode(row->classText) != nullptr;
        AddItem(item, name, number, hasChildren);
        siteData_.GetItemFolderPath(site, row->classText, true);
    }
}

// Compares the whole code, unlike FindBuildingOfItem, so a floor's key finds nothing.
BuildingObject* CSiteTreeCtrl::FindBuildingByCode(const QString& code) const
{
    const SiteRow* site = GetSite();
    for (int i = 0; site && i < project_.GetBuildingCount(); ++i) {
        BuildingObject* building = project_.GetBuilding(i);
        if (GetBuildingKey(*site, *building) == code)
            return building;
    }
    return nullptr;
}

void CSiteTreeCtrl::Refill(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Removing children can change the selection, which must not be reported as the user's choice.
    const bool wasReady = std::exchange(ready_, false);
    // The status items may be among the children that go.
    statusItems_.clear();
    // The children are detached first and then deleted, so the item no longer lists them while
    // they go.
    qDeleteAll(item->takeChildren());
    FillBranch(item);
    item->setExpanded(true);
    ready_ = wasReady;
}

std::vector<SiteTreeMenuEntry> CSiteTreeCtrl::GetMenu(QTreeWidgetItem* item)
{
    SiteRow* site = GetSite();
    if (!item || !site || siteData_.IsLocalMode() || siteData_.IsTemporaryServer() ||
        (boundSite_ && mode_ == Mode::Model))
        return {};
    const QString code = GetItemClassKey(item).code;
    const qsizetype length = code.size();
    if (mode_ == Mode::ProjectManager && length == kFloorCodeLength)
        return {};
    const QString mask = site->GetClassDepthMask();
    const int kind = site->ClassifyCode(code);
    // A count that can't be had is treated as no drawings here; DeleteItemFolder asks
    // CanDeleteBuilding again before it deletes.
    const qint64 drawings = siteData_.CountClassDrawings(*site, code).value_or(0);
    const bool hasChildren = !site->GetClassFloors(code).empty();
    const bool bareRoot = site->IsSiteRootWithoutRows(code);
    const FloorProgressRow* row = FindFloorProgressRow(site->floorRows, code, 0);
    const bool flaggedBuilding = length == kBuildingCodeLength && row && row->buildingFlag != 0;
    const bool flaggedBelow = length != kBuildingCodeLength && site->HasFlaggedBuildingBelow(code);
    const bool siteItem = code == mask;
    // The common condition for renaming and deleting: below the site item, without drawings, and
    // not the root of the other files.
    const bool changeable = !siteItem && drawings == 0 && kind != 1;
    const bool floorItem = length == kFloorCodeLength;

    std::vector<SiteTreeMenuEntry> menu = {
        {SiteTreeCommand::SubFolders, u"하위폴더 구성 ..."_s},
        {SiteTreeCommand::OpenLocalFolder, u"로컬폴더 열기 ..."_s},
    };
    if (floorItem)
        menu.push_back({SiteTreeCommand::MakeUnitDrawings, u"단위작업 DWG 일괄생성"_s});
    menu.push_back({SiteTreeCommand::DeleteFolder, u"선택폴더 삭제"_s});
    menu.push_back({SiteTreeCommand::RenameFolder, u"선택폴더 이름변경"_s});
    menu.push_back({SiteTreeCommand::AddBuilding, LabelText("Add Building ...")});
    menu.push_back({SiteTreeCommand::EditBuilding, LabelText("Edit Building ...")});
    if (!floorItem && siteItem && mode_ != Mode::ProjectManager)
        menu.push_back({SiteTreeCommand::ProjectProperty, LabelText("Project property ...")});

    // Only ever disables, so the order of the rules below doesn't matter, and a command that the
    // menu lacks is ignored.
    const auto grey = [&menu](SiteTreeCommand command) {
        for (SiteTreeMenuEntry& entry : menu) {
            if (entry.command == command)
                entry.enabled = false;
        }
    };
    // A flagged building somewhere below blocks renaming but not deleting, which is tested
    // separately.
    if (length == 1 || !changeable || flaggedBelow)
        grey(SiteTreeCommand::RenameFolder);
    if (length == 1 || !changeable)
        grey(SiteTreeCommand::DeleteFolder);
    if (floorItem && kind == 0) {
        grey(SiteTreeCommand::RenameFolder);
    } else {
        grey(SiteTreeCommand::MakeUnitDrawings);
        if (length >= kFloorCodeLength)
            grey(SiteTreeCommand::RenameFolder);
    }
    // In drawing mode, for example, a flagged building with a five-character key, kind 0 and no
    // drawings has this greyed, while renaming, deleting and editing the building stay enabled.
    if (kind == 2 || (kind == 0 && !hasChildren && drawings != 0) || (flaggedBuilding && length > 4) ||
        length >= kFloorCodeLength || mode_ == Mode::ProjectManager)
        grey(SiteTreeCommand::SubFolders);
    if (kind != 0) {
        grey(SiteTreeCommand::AddBuilding);
        grey(SiteTreeCommand::EditBuilding);
    } else {
        // A building's item takes no further building, except where it is a site root that has no
        // rows yet.
        if (length == kBuildingCodeLength && !bareRoot)
            grey(SiteTreeCommand::AddBuilding);
        if (!flaggedBuilding)
            grey(SiteTreeCommand::EditBuilding);
    }
    // A guest or a subcontractor reads the site and changes none of it.
    if (siteData_.IsReducedUser())
        for (SiteTreeMenuEntry& entry : menu)
            entry.enabled = entry.enabled && entry.command == SiteTreeCommand::OpenLocalFolder;
    return menu;
}

void CSiteTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // A click beside the items gives null, for which GetMenu answers an empty menu.
    QTreeWidgetItem* item = itemAt(event->pos());
    const std::vector<SiteTreeMenuEntry> menu = GetMenu(item);
    if (menu.empty())
        return;
    QStringList texts;
    QList<int> ids;
    for (const SiteTreeMenuEntry& entry : menu) {
        texts << entry.text;
        // The sign carries the enabled state: an enabled rename entry is 32785, a greyed one
        // -32785. Only a positive answer is run below.
        ids << (entry.enabled ? 1 : -1) * static_cast<int>(entry.command);
    }
    const int chosen = ShowPopupMenu(this, texts, ids, event->globalPos());
    if (chosen > 0)
        RunMenuCommand(static_cast<SiteTreeCommand>(chosen), item);
}

void CSiteTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* item = TreeGetSelectedItem(*this);
    const bool rename = event->key() == Qt::Key_F2;
    const bool remove = event->key() == Qt::Key_Delete;
    if ((rename || remove) && item && IsOnServer()) {
        for (const SiteTreeMenuEntry& entry : GetMenu(item)) {
            const bool wanted =
                entry.command == (rename ? SiteTreeCommand::RenameFolder : SiteTreeCommand::DeleteFolder);
            // Deleting frees the item, but the loop runs over a menu already built and the command
            // occurs in it once, so the item isn't used again.
            if (wanted && entry.enabled)
                RunMenuCommand(entry.command, item);
        }
        // On the server the key is consumed even when its entry is greyed or the item has no menu.
        return;
    }
    KtTreeCtrlExt::keyPressEvent(event);
}

void CSiteTreeCtrl::RunMenuCommand(SiteTreeCommand command, QTreeWidgetItem* item)
{
    SiteRow* site = GetSite();
    if (!item || !site)
        return;
    // Selects the item the command is for, since a right click may have been on another one.
    TreeSelectItem(*this, item);
    const QString code = GetItemClassKey(item).code;
    switch (command) {
    case SiteTreeCommand::SubFolders: {
        CSetSubFolderDlg dialog(siteData_, *site, code, this);
        dialog.SetFolderHooks(hooks_.deleteBuilding, hooks_.foldersRenamed);
        dialog.exec();
        // Done however the dialog ended, since its result isn't looked at.
        Refill(item);
        return;
    }
    case SiteTreeCommand::OpenLocalFolder:
        OpenWithShell(siteData_.GetItemFolderPath(*site, code, true));
        return;
    case SiteTreeCommand::DeleteFolder:
        // The signal carries no key, but the selection made above marks the folder it concerns.
        if (mode_ == Mode::ProjectManager && boundSite_)
            emit ParentCommand(command);
        else
            DeleteItemFolder(item);
        return;
    case SiteTreeCommand::RenameFolder:
        RenameItemFolder(item);
        return;
    case SiteTreeCommand::AddBuilding:
    case SiteTreeCommand::EditBuilding:
    case SiteTreeCommand::ProjectProperty:
        if (mode_ == Mode::ProjectManager && boundSite_)
            emit ParentCommand(command);
        else if (hooks_.buildingCommand)
            hooks_.buildingCommand(command, code);
        return;
    case SiteTreeCommand::MakeUnitDrawings:
        return;
    }
}

// Relies on RunMenuCommand having checked that the item and the site exist.
void CSiteTreeCtrl::RenameItemFolder(QTreeWidgetItem* item)
{
    SiteRow* site = GetSite();
    const QString code = GetItemClassKey(item).code;
    QStringList choices;
    // The item's own level is the index of its last character: "013" lists the names of level 2.
    // Positions count from 1, as in the keys.
    for (int position = 1; position <= site->GetLevelList(static_cast<int>(code.size()) - 1).size();
         ++position) {
        const QString name = site->GetLevelName(static_cast<int>(code.size()) - 1, position);
        if (!name.isEmpty())
            choices << name;
    }
    PumpMessages(kMenuSettleMs);
    // A refused name or a duplicate opens the box again with the item's present text; any other
    // outcome leaves the loop.
    for (;;) {
        CSetDlg box(InputMode::TypeOrChoose, u"폴더명 변경"_s, item->text(0), this);
        box.choices = choices;
        const QRect label = visualItemRect(item);
        box.position = viewport()->mapToGlobal(label.topLeft() + QPoint(kRenameBoxOffset, 0));
        if (box.exec() != QDialog::Accepted)
            return;
        const QString name = box.value.trimmed();
        // A name that differs in case alone counts as unchanged and isn't sent to the server.
        if (name.compare(item->text(0), Qt::CaseInsensitive) == 0)
            return;
        const QString refused = CheckNewName(item, name);
        if (!refused.isEmpty()) {
            ShowMessageBoxAt(this, kProgramCaption, refused, MessageIcon::Warning);
            continue;
        }
        if (const std::optional<Message> why = siteData_.RenameFolder(*site, code, name)) {
            ShowMessageBoxAt(this, kProgramCaption, GetMessageText(*why), MessageIcon::Warning);
            // The server data can know of a duplicate that the tree doesn't show, so the user may
            // try another name; other refusals end the renaming.
            if (*why == Message::DuplicateItem)
                continue;
            return;
        }
        // The item's text changes only after the rename was accepted, so a refusal leaves the tree
        // as it was.
        item->setText(0, name);
        if (hooks_.foldersRenamed)
            hooks_.foldersRenamed();
        return;
    }
}

void CSiteTreeCtrl::DeleteItemFolder(QTreeWidgetItem* item)
{
    SiteRow* site = GetSite();
    const QString code = GetItemClassKey(item).code;
    // The hook is used for a whole building key with a building in the project. Any other folder,
    // or a tree without the hook, goes through siteData_.DeleteFolder.
    const bool building =
        code.size() == kBuildingCodeLength && FindBuildingByCode(code) && hooks_.deleteBuilding;
    PumpMessages(kMenuSettleMs);
    // A forced-delete account is asked about the folders first; its deletions pass the drawings' check.
    const FolderRemoval folders = building ? AskFolderRemoval(siteData_, this) : FolderRemoval::Now;
    // A folder that the server holds drawings under is refused before the question.
    if (!siteData_.CanDeleteBuilding(*site, code)) {
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::CannotDeleteWithItems),
                         MessageIcon::Warning);
        return;
    }
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    std::optional<Message> refused;
    if (building)
        refused = hooks_.deleteBuilding(code, folders);
    else
        refused = siteData_.DeleteFolder(*site, code);
    // Both ways answer a reason when they refuse, and the item then stays in the tree.
    if (refused) {
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(*refused), MessageIcon::Warning);
        return;
    }
    // Qt takes the item out of the tree and deletes its children with it, so no caller may use the
    // pointer after this.
    delete item;
}

} // namespace kestrane
