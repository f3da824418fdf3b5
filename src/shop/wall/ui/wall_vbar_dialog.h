/// "벽체 수직근": the dialog of the vertical bars of a wall, both faces with a main and an alternate bar
/// each, laid around the added bars of the wall's crossings and ends. It holds the vertical-bar object,
/// previews it in the drawing after every change and draws it for good on OK, the crossing groups' added
/// bars drawn again with it; opened by its command menu, which takes the wall, or on picked groups to edit
/// them, where it can also split a wall in two or move one of its ends.
#pragma once

#include "shop/wall/ui/wall_bar_dialog.h"
#include "shop/wall/vy_shop_wall_vert.h"

class QRadioButton;

namespace kestrane {

class UcDblLine;

class CShopWallVBarDlg : public WallBarDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30156;
    /// The menu's items; `kEditSelected` edits the groups of the command's selection.
    static constexpr int kTwoCornersItem = 1;
    static constexpr int kFacePointsItem = 2;
    static constexpr int kFloorChangeItem = 3;
    static constexpr int kMirrorItem = 4;
    static constexpr int kBoundaryItem = 5;
    static constexpr int kShapeTypeItem = 6;
    static constexpr int kBySizeItem = 7;
    static constexpr int kEditSelected = 100;
    /// The steps of the two buttons that work in the drawing.
    static constexpr int kSplitStep = 730;
    static constexpr int kExtendStep = 1316;

    CShopWallVBarDlg(UcCadLink& link, QWidget* parent);
    ~CShopWallVBarDlg() override;

    VyShopSpot& Spot() override { return wall_; }
    VyShopWallVert& Wall() { return wall_; }
    int CurrentBarIndex() const override;

    bool RunCommandMenu(int param) override;
    /// The vertical-bar groups of the command's selection, edited together; false when none reads or the
    /// groups cannot be edited together.
    bool StartEditSelection();
    /// A new drawing on the wall that the user gave; false when the mark was not given.
    bool StartNewDrawing(UcDblLine faces);

    // Its own handlers, public for the commands and the tests.
    void OnSingleWallToggled();
    void OnSameFacesToggled();
    void OnSwapFacesToggled();
    void OnSplitTagsToggled();
    void OnCountWithAddedToggled();
    void OnShownBarChanged();
    void OnOuterBarSizeChanged(bool second);
    /// "2개로 분할하기": the edited wall cut in two at a picked line.
    void OnSplitInTwo();
    /// "끝단부 연장하기": one end of the edited wall moved to a picked point.
    void OnExtendEnds();
    /// The face labels, by `swapFaces`.
    void UpdateSideLabels();
    /// The checks of OK; false keeps the dialog open.
    bool CheckBeforeOk();

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    void UpdateOptionPage() override;
    void RedrawPreview(bool final) override;
    bool CommitEdit() override;
    void RestoreGroups() override;
    bool SaveSettings() const override;
    void RunOwnStep(int step, int first, QWidget* second) override;
    void ShowLaidCount() override;
    int GetShapePickerPage() const override;
    void SetPickedShape(int type) override;
    void OnOwnFloorChange() override;
    void OnOwnFckChange() override;
    void OnOwnBarSizeChange(bool second) override;
    bool OnOwnOption(QWidget* option) override;
    bool TakeMemberData() override;

private:
    void BuildLayout();
    void ConnectOwnControls();
    void SetDefaults();
    bool RunMenuItem(int item, const std::optional<UcPoint>& start);
    bool IsLinked() const { return wall_.scheduleBuildingId != 0; }
    bool IsSameFaces() const { return wall_.sameFaces == 1; }
    int ShownFace() const { return face_; }
    void UpdateBarRows();
    void UpdateSpacingRows();
    void UpdateGapControls();
    void UpdateShapeControls();
    void UpdateSplices();
    void UpdateMarkControls();
    void ReadSpacing(QWidget* clicked);
    void ReadGaps();
    void ReadBars();
    void ReadAltSwitches();
    void ReadMark();
    void ReadShape(int oldCover);
    void ReadSplices(QWidget* clicked);
    void ReadShownBar();
    /// Both layers of `face` take its main layer's type again after its alternate bar was switched.
    void ResetFaceAfterSwitch(int face);
    /// The layers 0 to 3 derived again, keeping their types.
    void DeriveAllLayers();
    /// Notice that the wall type of the mark was not found; the link goes off.
    void TellMemberNotFound();
    /// Whether a group of the selection can be edited: its building and mark; the notice when not.
    bool CheckGroupLink(const VyShopWallVert& group, bool tell);

    VyShopWallVert wall_;
    int face_ = 0;
    int layer_ = 0;
    int floorChanged_ = 0;
    QComboBox* markList_;
    QCheckBox* basementCheck_;
    QCheckBox* singleWallCheck_;
    QCheckBox* swapCheck_;
    QCheckBox* sameCheck_;
    QLabel* outerRowLabel_;
    QLabel* innerRowLabel_;
    QComboBox* outerGradeList_;
    QComboBox* outerSizeList_;
    QComboBox* outerAltGradeList_;
    QComboBox* outerAltSizeList_;
    QCheckBox* outerAltCheck_;
    QCheckBox* innerAltCheck_;
    QLabel* outerSpacingLabel_;
    QLabel* innerSpacingLabel_;
    QComboBox* outerSpacingList_;
    QLineEdit* outerCountEdit_;
    QLineEdit* gapBeforeEdit_;
    QLineEdit* gapAfterEdit_;
    QCheckBox* fixBeforeCheck_;
    QCheckBox* fixAfterCheck_;
    QRadioButton* outerFace_;
    QRadioButton* innerFace_;
    QRadioButton* mainLayer_;
    QRadioButton* altLayer_;
    QLineEdit* aEdit_;
    QLineEdit* bEdit_;
    QLabel* aLabel_;
    QLabel* bLabel_;
    QLabel* legsPicture_;
    QWidget* lengthsBox_;
    QWidget* legsBox_;
    QCheckBox* splitTagsCheck_;
    QCheckBox* countWithAddedCheck_;
    QPushButton* splitButton_;
    QPushButton* extendButton_;
    QWidget* firstPage_ = nullptr;
    QWidget* secondPage_ = nullptr;
};

} // namespace kestrane
