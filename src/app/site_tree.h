/// The site's classification as a tree: the site, then one level for each classification level that the
/// site divides, the buildings, and their floors. Branches are filled when they open. Each item stands for
/// a classification key: the site's depth mask, then one character for each level below it, '0' + the
/// level's position, or '~' with the number held beside the key.
#pragma once

#include "base/message_id.h"
#include "server/site_server_data.h"
#include "widgets/trees/tree.h"

#include <functional>
#include <optional>

#include <array>

namespace kestrane {

class BuildingObject;
class ProjectObject;
class SiteRow;
class SiteServerData;

struct ClassKey {
    QString code;
    /// The number that the last '~' of the code stands for.
    int extra = 0;

    bool operator==(const ClassKey&) const = default;
};

/// Numbers up to this are written as their own character.
inline constexpr int kLargestCharNumber = 70;
inline constexpr QChar kLargeNumberChar = u'~';
/// The site's other files hang under its depth mask with this last character in place of its own.
inline constexpr QChar kOtherFilesRootChar = u'2';
/// The stages of the status items: the work states that they list, and the totals by date and by member.
inline constexpr int kCheckedStage = 5;
inline constexpr int kConfirmedStage = 6;
inline constexpr int kOrderedStage = 7;
inline constexpr int kDeliveredStage = 8;
inline constexpr int kTotalsByDateStage = 200;
inline constexpr int kTotalsByMemberStage = 300;
/// The length of a building's key; a floor's is one more, a member part's two more.
inline constexpr int kBuildingCodeLength = 5;
inline constexpr int kFloorCodeLength = 6;
inline constexpr int kMemberPartCodeLength = 7;

/// The character of a number, and the number kept beside it when the character cannot hold it.
QChar NumberChar(int number);
/// What the last character of a key stands for.
int LastLevelNumber(const ClassKey& key);

/// The key of a building of the site: nothing when a level of its path is none of the site's names.
std::optional<QString> GetBuildingKey(const SiteRow& site, const BuildingObject& building);

/// The commands of the tree's pop-up menu on the server, as their numbers are known to the program.
enum class SiteTreeCommand : int {
    SubFolders = 32781,
    OpenLocalFolder = 32825,
    MakeUnitDrawings = 32812,
    DeleteFolder = 32780,
    RenameFolder = 32785,
    AddBuilding = 32829,
    EditBuilding = 32815,
    ProjectProperty = 32830,
};

struct SiteTreeMenuEntry {
    SiteTreeCommand command;
    QString text;
    bool enabled = true;
};

/// What the tree asks of the program around its folders: the building of a key deleted with its rows,
/// the buildings' folders found again after a folder took a new name, a building dialog for a key.
struct SiteTreeHooks {
    std::function<std::optional<Message>(const QString& buildingCode, FolderRemoval folders)> deleteBuilding;
    std::function<void()> foldersRenamed;
    std::function<void(SiteTreeCommand command, const QString& code)> buildingCommand;
};

class CSiteTreeCtrl : public KtTreeCtrlExt {
    Q_OBJECT

public:
    enum class Mode : int { ProjectManager = -1, Drawing = 0, Model = 1 };

    CSiteTreeCtrl(Mode mode, SiteServerData& siteData, ProjectObject& project, QWidget* parent = nullptr);

    Mode GetMode() const { return mode_; }
    /// Null shows the current site.
    void BindSite(SiteRow* site) { boundSite_ = site; }
    SiteRow* GetSite() const;

    /// Builds the top items when the tree is empty.
    virtual void FillRoots() = 0;
    /// Empties the tree and builds it again.
    void Reset();

    ClassKey GetItemClassKey(const QTreeWidgetItem* item = nullptr) const;
    QTreeWidgetItem* FindChildByNumber(QTreeWidgetItem* item, int number);
    /// The kind of the selection's code on the current site: 0 the classification, 1 the other files' root,
    /// 2 a folder of the other files; 0 without a site.
    int ClassifySelection() const;
    /// The stage lists that a reduced user's site item shows, as added.
    const std::vector<QTreeWidgetItem*>& StatusItems() const { return statusItems_; }
    /// The stage that a status item (null: the selected item) stands for; nothing for another item.
    std::optional<int> GetStatusStage(const QTreeWidgetItem* item = nullptr) const;
    /// The number of the selected item when the site takes its key, else 0.
    int GetSelectedRowNumber() const;
    QTreeWidgetItem* FindItemByKey(const ClassKey& key);
    QTreeWidgetItem* SelectByKey(const ClassKey& key);
    /// Follows the numbers of levels 1 to 5 from the site's first divided level, up to a 0; selects and
    /// answers the item reached, or null when a number has no item.
    QTreeWidgetItem* SelectByLevelNumbers(const std::array<int, 5>& numbers);
    /// The building whose key the item's key begins with.
    BuildingObject* FindBuildingOfItem(const QTreeWidgetItem* item) const;

    /// The text typed for a level's name, refused with the user's words when it cannot be a folder or a
    /// sibling has it; empty when it can be taken.
    QString CheckNewName(const QTreeWidgetItem* item, const QString& name) const;

    void SetHooks(SiteTreeHooks hooks) { hooks_ = std::move(hooks); }
    /// The pop-up menu of the item on the server; empty where it has none: in local mode, on the temporary
    /// server, without a site, in a site-bound model tree, and on a floor in the project manager.
    std::vector<SiteTreeMenuEntry> GetMenu(QTreeWidgetItem* item);
    /// Runs a command of the pop-up menu on the item.
    void RunMenuCommand(SiteTreeCommand command, QTreeWidgetItem* item);
    /// The item's children filled again.
    void Refill(QTreeWidgetItem* item);

signals:
    /// The user, not the program, selected another item.
    void ItemChosen(QTreeWidgetItem* item);
    /// Delete folder, add building or edit building chosen in the project manager's tree.
    void ParentCommand(SiteTreeCommand command);

protected:
    /// Adds the children of the item; false without a site.
    virtual bool FillBranch(QTreeWidgetItem* item);
    /// The model tree shows the member kinds under a floor item.
    virtual void ShowMemberKinds(QTreeWidgetItem* item, int how);
    /// Whether a building's branch shows it.
    virtual bool ShowsBuilding(const BuildingObject& building) const;

    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int number, bool hasChildren);
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    SiteServerData& siteData_;
    ProjectObject& project_;
    /// Off while the program fills or selects, so that only the user's choices are told.
    bool ready_ = false;

private:
    void FillLevel(QTreeWidgetItem* item, const SiteRow& site, const QString& code);
    /// The level's folders as the server's classification rows have them.
    void FillLevelFromRows(QTreeWidgetItem* item, SiteRow& site, const QString& code);
    bool IsOnServer() const;
    void AddStatusItems(QTreeWidgetItem* item);
    BuildingObject* FindBuildingByCode(const QString& code) const;
    void RenameItemFolder(QTreeWidgetItem* item);
    void DeleteItemFolder(QTreeWidgetItem* item);
    void FillFloors(QTreeWidgetItem* item, const BuildingObject& building);
    void OnExpanded(QTreeWidgetItem* item);
    void OnSelectionChanged();

    Mode mode_;
    SiteRow* boundSite_ = nullptr;
    SiteTreeHooks hooks_;
    std::vector<QTreeWidgetItem*> statusItems_;
};

} // namespace kestrane
