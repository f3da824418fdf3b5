/// "벽체 보강근": the dialog of a wall's added bars, a box of crossing bars around a wall crossing, one or
/// two rows of end bars at a wall's end, or count bars at given positions. It holds the added-bar object,
/// previews it in the drawing after every change and draws it for good on OK; opened by its command menu,
/// which takes the geometry, or on picked groups to edit them.
#pragma once

#include "shop/wall/ui/wall_bar_dialog.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wcross_counts.h"

class QListWidget;

namespace kestrane {

class VyShopWallVert;

/// The picture of the dialog's layout: the bars of the object's kind and counts, the bars of `selected`
/// stronger than the others.
QPixmap DrawWallCrossPicture(const VyShopWCross& cross, const std::vector<bool>& selected, QSize size);

class CShopWallCrossBarDlg : public WallBarDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30150;
    /// The menu's items; `kEditSelected` edits the groups of the command's selection.
    static constexpr int kBoxItem = 1;
    static constexpr int kPointsItem = 2;
    static constexpr int kEndLineItem = 3;
    static constexpr int kCountBarsItem = 4;
    static constexpr int kBarInfoItem = 5;
    static constexpr int kDummyItem = 6;
    static constexpr int kBySizeItem = 7;
    static constexpr int kEditSelected = 100;

    CShopWallCrossBarDlg(UcCadLink& link, QWidget* parent);
    ~CShopWallCrossBarDlg() override;

    VyShopSpot& Spot() override { return cross_; }
    VyShopWCross& Cross() { return cross_; }
    int CurrentBarIndex() const override { return 0; }

    bool RunCommandMenu(int param) override;
    /// The added-bar groups of the command's selection, edited together; false when none reads.
    bool EditSelection();
    /// The settings and defaults of `kind` for the geometry already given.
    void InitForKind(int kind);
    /// Count bars on `dots` with the bar of their old tag, whose text the user picks; false when cancelled.
    bool ReadDotsAndText(const PointList& dots, UcEntId region);
    /// Count bars in place of the bars of a drawn vertical-bar group laid by count, drawn for good with the
    /// tag's line; the wall's tag and its crossing groups' tags go. False when the group holds no dots or
    /// its tag does not read.
    bool ConvertFromVerticalBars(VyShopWallVert& vert);

    /// The items of the count list, "USER" last.
    QStringList GetCountItems() const;
    /// The bars "1".."n", all selected.
    void FillBarList();
    void SelectAllBars();
    UcArrayTemplate<int> GetSelectedBars() const;
    /// A shape type into the selected bars.
    void SetShapeOfSelection(int type);

    // Its own handlers, public for the commands and the tests.
    void OnCountChanged();
    void OnBarsSelected();
    void OnSingleMode();
    void OnThreshold();
    void OnSideChecked();
    void OnAllCovers();
    /// The counts of a "USER" answer, then the bars laid again; an answer without "x" changes nothing.
    void TakeUserCounts(const QString& answer);

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    void RedrawPreview(bool final) override;
    bool CommitEdit() override;
    void RestoreGroups() override;
    bool SaveSettings() const override;
    int GetShapePickerPage() const override;
    void SetPickedShape(int type) override;
    void OnOwnFloorChange() override;
    void OnOwnFckChange() override;
    void OnOwnBarSizeChange(bool second) override;
    bool OnOwnOption(QWidget* option) override;
    std::optional<int> PickShapeType(int page, int type) override;
    bool TakeMemberData() override;

private:
    void BuildLayout();
    void FillCountList();
    void ShowCounts();
    void UpdateSideChecks();
    void UpdateCoverControls();
    void UpdateShapeControls();
    void ReadCovers();
    void ReadSides();
    void ReadMark();
    void ResetBars();
    /// The counts of one side to the other, the bars laid again.
    void TakeCounts();
    void DrawPreviewPicture();
    bool AllBarsSelected() const;
    bool AnyUShape(bool all) const;
    void AddCrossOption(QWidget* option);
    bool RunMenuItem(int item, const UcPoint& start);
    /// The picked tag of a vertical-bar group by count, confirmed with Enter, read into `vert`.
    bool PickCountedWall(const UcEnt& tag, VyShopWallVert& vert);
    bool PickBox(const UcPoint& start);
    bool PickPoints(const UcPoint& start);
    bool PickEndLine(const UcPoint& start);
    void SetBox(const CrossingBox& box);

    VyShopWCross cross_;
    std::vector<CountPair> countPairs_;
    QString countListPath_;
    /// The mark and floor whose member data was last taken.
    QString linkedMark_;
    int linkedFloor_ = 0;
    QComboBox* countList_;
    QLabel* countLabel_;
    QComboBox* rowSpacingList_;
    QLabel* rowSpacingLabel_;
    QCheckBox* singleCheck_;
    QCheckBox* thresholdCheck_;
    QCheckBox* bottomCheck_;
    QCheckBox* topCheck_;
    QCheckBox* leftCheck_;
    QCheckBox* rightCheck_;
    QComboBox* coverBottomList_;
    QComboBox* coverTopList_;
    QComboBox* gapLeftList_;
    QComboBox* gapRightList_;
    QCheckBox* allCoversCheck_;
    QListWidget* barList_;
    QComboBox* wallTypeList_;
    QCheckBox* keepSizeCheck_;
    QLabel* picture_;
    QWidget* firstPage_ = nullptr;
    QWidget* secondPage_ = nullptr;
};

} // namespace kestrane
