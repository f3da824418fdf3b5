/// "배근도 태그설정": the user arranges the tags of a wall rebar drawing in the host before the drawing is
/// made. A live preview of the group's walls is drawn in place of their drawings; the user moves and turns
/// tags and shapes with the host's own commands, draws arrows and sets six switches per wall, and OK keeps
/// the layout in each wall for the pour area of the drawing and the bar direction shown.
#pragma once

#include "members/wall/wall_tag_placement_entries.h"
#include "widgets/forms/form_dialog.h"

#include <array>
#include <optional>
#include <unordered_map>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTreeWidgetItem;

namespace kestrane {

class KtMultiTree;
class ShopDrawPage;
class ShopGroupList;
class UcCadLink;
class UcEntList;

class CVyShopWallTagPostDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CVyShopWallTagPostDlg(QWidget* parent = nullptr);
    ~CVyShopWallTagPostDlg() override;

    /// Before the run: the page's groups and the page, whose walls are drawn and whose switches the preview
    /// uses. The direction follows the bars the page draws.
    void Attach(ShopGroupList& groups, ShopDrawPage& page);
    /// The walls' stored places for the page's pour area, for both directions.
    void LoadEntries();

    int Direction() const { return direction_; }
    const WallTagPostEntryList& Entries(int direction) const { return entries_[direction]; }

    void accept() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    using Walls = std::vector<RbWall*>;

    QWidget* MakeSwitches();
    void AddGroupTab(int index);
    void FillTree(int group);
    Walls GroupWalls(int group) const;
    Walls SelectedWalls() const;
    void SelectWalls(const Walls& walls);
    WallTagPostEntryList& Current() { return entries_[direction_]; }
    UcPoint ReferenceOf(const RbWall& wall) const;

    // Steps in the host's command context.
    void Start();
    void EnableControls(bool enable);
    void ShowWallDrawings(bool show);
    void RedrawGroup(bool eraseFirst);
    void DrawPreview(const Walls& walls);
    void RecordHandles(const UcEntList& drawn);
    void ReadBackLayout(const Walls* walls);
    void ReadArrowsAgain(const std::vector<WallTagPostEntry*>& entries);
    void Highlight(const Walls* walls);
    void ShowOptions(const Walls* walls);
    void ApplyOptions(const Walls& walls);
    void ChangeSwitches();
    void ResetGroup();
    void AssignArrows();
    void DeleteArrows();
    void MoveShapesToTop();
    void ChangeTab();
    void ChangeDirection();
    void ClickTree();
    void SelectAllRows();
    void InvertRows();
    void ReceiveDoubleClick(const UcEntList& picked);
    void EndPreview();
    void StoreEntries();
    void Finish(bool accepted);

    UcCadLink& Link() const;

    int direction_ = 0;
    ShopGroupList* groups_ = nullptr;
    ShopDrawPage* page_ = nullptr;
    UcPoint editorBasePoint_;
    std::optional<WallTagWallIndex> walls_;
    /// The last entity before the preview; none until it starts.
    UcEntId marker_;
    EntIdList tagHighlight_;
    EntIdList anchorHighlight_;
    /// What the preview drew of each wall, to be erased whole before it is drawn again.
    std::unordered_map<const RbWall*, EntIdList> drawn_;
    bool selectionChanged_ = false;
    bool started_ = false;
    std::array<WallTagPostEntryList, 2> entries_;

    QRadioButton* horizontal_;
    QRadioButton* vertical_;
    QTabBar* tabs_;
    KtMultiTree* tree_;
    QCheckBox* tagMemberName_;
    QCheckBox* tagMark_;
    QCheckBox* tagShape_;
    QCheckBox* shortTag_;
    QCheckBox* fitOption_;
    QCheckBox* normalUBar_;
    QCheckBox* lineWidthStep_;
    QPushButton* shapesToTop_;
};

/// The tag dialog over the host for the wall page's groups and page; true when the user kept a layout.
bool RunWallTagDialog(QWidget* owner, ShopGroupList& groups, ShopDrawPage& page);

} // namespace kestrane
