/// The site's classification as a tree: the site, then one level for each classification level that the
/// site divides, the buildings, and their floors. Branches are filled when they open. Each item stands for
/// a classification key: the site's depth mask, then one character for each level below it, '0' + the
/// level's position, or '~' with the number held beside the key.
#pragma once

#include "widgets/trees/tree.h"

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

signals:
    /// The user, not the program, selected another item.
    void ItemChosen(QTreeWidgetItem* item);

protected:
    /// Adds the children of the item; false without a site.
    virtual bool FillBranch(QTreeWidgetItem* item);
    /// The model tree shows the member kinds under a floor item.
    virtual void ShowMemberKinds(QTreeWidgetItem* item, int how);
    /// Whether a building's branch shows it.
    virtual bool ShowsBuilding(const BuildingObject& building) const;

    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int number, bool hasChildren);

    SiteServerData& siteData_;
    ProjectObject& project_;
    /// Off while the program fills or selects, so that only the user's choices are told.
    bool ready_ = false;

private:
    void FillLevel(QTreeWidgetItem* item, const SiteRow& site, const QString& code);
    void FillFloors(QTreeWidgetItem* item, const BuildingObject& building);
    void OnExpanded(QTreeWidgetItem* item);
    void OnSelectionChanged();

    Mode mode_;
    SiteRow* boundSite_ = nullptr;
};

} // namespace kestrane
