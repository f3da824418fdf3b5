/// "벽체 수평근": the dialog of the horizontal bars of a wall in plan, both faces with their end forms,
/// laps, order lengths, covers and tag options. It holds the horizontal-bar object, previews it in the
/// drawing after every applied change and draws it for good on OK; opened by its command menu, which takes
/// the wall, or on picked drawings to edit them together. Millimetres.
#pragma once

#include "shop/wall/ui/wall_shop_dialog.h"
#include "shop/wall/vy_shop_wall_horz.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace kestrane {

class KtButtonST;
struct UcDblLine;

/// How one end dimension edit of an end form is offered.
enum class EndDimUse : int {
    Unused = 0,
    Edited = 1,
    /// Shows its value, greyed.
    Shown = 2,
};

/// The end dimensions that an end form uses, at one side.
struct EndDimRow {
    EndDimUse a = EndDimUse::Unused;
    EndDimUse b = EndDimUse::Unused;
    EndDimUse c = EndDimUse::Unused;
    EndDimUse angle = EndDimUse::Unused;
    /// The third edit holds the a leg of the second face.
    bool thirdIsSecondA = false;
    /// The "90"/"45" list in place of the angle edit.
    bool angleList = false;
    /// "Mirror" in place of the angle's label.
    bool mirror = false;
};

/// The row of the start (`atStart`) or the end of `wall`.
EndDimRow GetEndDimRow(const VyShopWallHorzType& wall, bool atStart);

/// The end types that the picker offers at one side, in their order.
std::vector<int> GetOfferedEndTypes(const VyShopWallHorz& wall, bool atStart);

class CShopWallHBarDlg : public WallShopDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30037;
    /// The menu's items; 81 to 87 are the utilities, `kEditSelected` edits the command's selection.
    static constexpr int kTwoCornersItem = 1;
    static constexpr int kFacePointsItem = 2;
    static constexpr int kFloorChangeItem = 3;
    static constexpr int kMirrorItem = 4;
    static constexpr int kConversionItem = 5;
    static constexpr int kAddLevelsItem = 6;
    static constexpr int kBoundaryItem = 7;
    static constexpr int kUtilitiesItem = 8;
    static constexpr int kFirstUtility = 81;
    static constexpr int kLastUtility = 87;
    static constexpr int kEditSelected = 100;
    /// The end-type picture numbers beyond the digits.
    static constexpr int kHookedHoopType = 10;
    static constexpr int kOpenHoopType = 11;

    CShopWallHBarDlg(UcCadLink& link, QWidget* parent);
    ~CShopWallHBarDlg() override;

    VyShopWallHorz& Wall() { return wall_; }
    const VyShopWallHorz& Wall() const { return wall_; }

    bool RunCommandMenu(int param) override;
    /// The drawings of the command's selection, edited together; false when none can be.
    bool EditSelected();
    /// A new drawing on the wall that the user gave; false when the name was not given or two sets were
    /// drawn without the dialog.
    bool StartNewDrawing(UcDblLine faces);

    // The handlers of the controls, public for the commands and the tests.
    void OnLengthChoice(QComboBox* list);
    void ComputeMiddleLength();
    /// The picker of the start or the end type; `chosen` stands for the user's click in it.
    void PickEndType(bool atStart, std::optional<int> chosen = std::nullopt);
    void OnLengthModeMenu(std::optional<int> choice = std::nullopt);
    void OnOneSideCapMenu(std::optional<int> choice = std::nullopt);
    void OnBarTypeMenu(std::optional<int> choice = std::nullopt);
    void OnOverhangSideMenu(std::optional<int> choice = std::nullopt);
    void OnManualType();
    void OnManualBars();
    void OnDbLink();
    void OnMarkChosen();
    void OnFloorChange();
    void OnSingleLayer();
    void OnSwapFaces();
    void OnSameFaces();
    void OnRealignTags();
    void OnBarSizeChange(bool face2);
    void OnCheckBox(QCheckBox* box);
    void RecountBars(QWidget* spacingList);
    void ShowLowerPage();

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    void UpdateOptionPage() override;
    void RedrawPreview(bool final) override;
    /// A wall whose faces lie on one line is refused by its thickness before any bar end's size.
    void accept() override;
    bool CommitEdit() override;
    void RestoreGroups() override;
    bool SaveSettings() const override;
    void RunOwnStep(int step, int first, QWidget* second) override;
    bool RefreshesByItself(const QWidget* focus) const override;

private:
    struct EndControls {
        KtButtonST* typeButton;
        QCheckBox* fixCap;
        std::array<QLineEdit*, 3> dims;
        std::array<QLabel*, 3> dimLabels;
        QLineEdit* angle;
        QLabel* angleLabel;
        QCheckBox* share;
        QCheckBox* mirror;
        QCheckBox* reverse;
        QLabel* picture;
        QLabel* secondPicture;
    };

    void MakeControls();
    void MarkNumberFields();
    void BuildLayout();
    void ConnectControls();
    void SetDefaults();
    bool RunMenuItem(int item, const std::optional<UcPoint>& start);
    bool RunUtility(int item);
    bool IsLinked() const { return wall_.dbBuildingId != VyShopWallHorzType::kNotLinked; }
    bool IsManual() const { return wall_.endCode == VyShopWallHorzType::kManual; }
    /// Pending on the round trip that the frame runs; the handlers of controls do nothing meanwhile.
    bool IsBusy() const { return !IsReady(); }
    /// Reads, shows and redraws after a handler changed the object.
    void ApplyAndRedraw(QWidget* focus = nullptr);
    /// Reads the controls and redraws: the apply of a control whose change was chosen.
    void ApplyControl(QWidget* control, bool relayout = false);
    void SetFaceLabels();
    void AddMiddleItems();
    void ForceSameFaces();

    // Showing.
    void ShowMember();
    void ShowBars();
    void ShowLengths();
    void ShowCovers();
    void ShowEnds();
    void ShowEnd(const EndControls& end, bool atStart);
    void ShowCounts();
    void ShowLowerHalf();
    void ShowOverhangs();
    void ShowOptions();
    void ShowEndPictures();

    // Reading.
    void ReadMember(QWidget* clicked);
    void ReadBars(QWidget* clicked);
    void ReadLengths();
    void ReadCovers();
    void ReadEnds(QWidget* clicked);
    void ReadOverhangs(QWidget* clicked);
    void ReadOptions(QWidget* clicked);
    void ReadName();
    /// The levels counted again after a spacing or a height changed.
    void RecountLevels(bool spacing1Changed, bool spacing2Changed);

    void TellMemberNotFound();
    /// Asks the length of "Other" until it is in range; nothing on Cancel.
    void SelectLength(QComboBox* list, int value);
    int CurrentOrderLength() const;
    int CurrentStartLength() const;

    VyShopWallHorz wall_;
    int wallLength_ = 0;
    int wallLengthFixed_ = 0;
    bool heightsChanged_ = false;
    int savedStartLength_ = 0;
    int lengthMode_ = 0;

    // "부재정보"
    QComboBox* floorList_;
    QLineEdit* storeyEdit_;
    QComboBox* fckList_;
    QLineEdit* nameEdit_;
    QComboBox* markList_;
    QCheckBox* dbCheck_;
    QCheckBox* singleLayerCheck_;
    QCheckBox* basementCheck_;
    QCheckBox* manualCheck_;
    QPushButton* manualButton_;
    // "철근설정"
    QCheckBox* swapCheck_;
    QCheckBox* sameCheck_;
    QLabel* face2Label_;
    QLabel* face1Label_;
    QComboBox* grade2List_;
    QComboBox* size2List_;
    QComboBox* spacing2List_;
    QLineEdit* lap2Edit_;
    QComboBox* grade1List_;
    QComboBox* size1List_;
    QComboBox* spacing1List_;
    QLineEdit* lap1Edit_;
    QPushButton* lengthModeButton_;
    QComboBox* orderList_;
    QComboBox* startList_;
    QComboBox* roundList_;
    QComboBox* capFaceList_;
    // "피복설정"
    QLineEdit* cover2Edit_;
    QLineEdit* cover1Edit_;
    QLineEdit* endCoverStartEdit_;
    QLineEdit* endCoverEndEdit_;
    QLineEdit* topDepthEdit_;
    QLineEdit* topOffsetEdit_;
    QLineEdit* bottomOffsetEdit_;
    QCheckBox* fixTopCheck_;
    QCheckBox* fixBottomCheck_;
    QLineEdit* wallLengthEdit_;
    QLabel* planPicture_;
    QLabel* sectionPicture_;
    // "배근설정"
    EndControls start_;
    EndControls end_;
    QComboBox* startAngleList_;
    QCheckBox* countCheck_;
    QCheckBox* countLabelCheck_;
    QLabel* spacingLabel_;
    QLineEdit* count1Edit_;
    QLineEdit* count2Edit_;
    QComboBox* extraList_;
    QRadioButton* endTypesRadio_;
    QRadioButton* overhangRadio_;
    QCheckBox* wholeHoopCheck_;
    QCheckBox* openHoopCheck_;
    QCheckBox* hookedHoopCheck_;
    QPushButton* oneSideCapButton_;
    QPushButton* barTypeButton_;
    QPushButton* overhangSideButton_;
    QWidget* endTypesHalf_ = nullptr;
    QWidget* overhangHalf_ = nullptr;
    QCheckBox* overhangOn2StartCheck_;
    QLineEdit* overhang2StartEdit_;
    QCheckBox* overhangOn1StartCheck_;
    QLineEdit* overhang1StartEdit_;
    QCheckBox* overhangOn2EndCheck_;
    QLineEdit* overhang2EndEdit_;
    QCheckBox* overhangOn1EndCheck_;
    QLineEdit* overhang1EndEdit_;
    QCheckBox* fixOverhangStartCheck_;
    QCheckBox* fixOverhangEndCheck_;
    // "옵션설정"
    QComboBox* scaleList_;
    QCheckBox* hideUCheck_;
    QCheckBox* plainUCheck_;
    QCheckBox* lapDimsCheck_;
    QCheckBox* arcStraightCheck_;
    QCheckBox* lineWidthCheck_;
    QComboBox* lineWidthList_;
    QCheckBox* singleLineCheck_;
    QCheckBox* tagMarkCheck_;
    QCheckBox* tagNameCheck_;
    QCheckBox* showSpacingCheck_;
    QCheckBox* tagShapeCheck_;
    QCheckBox* shortTagCheck_;
    QCheckBox* tagLineCheck_;
    QCheckBox* tagGroupCheck_;
    QWidget* lapGroup_ = nullptr;
    QCheckBox* lapSplitCheck_;
    QLineEdit* lapOffsetEdit_;
    QCheckBox* centreLapCheck_;
    QPushButton* realignButton_;
    QLabel* lapPicture_;
    QTabBar* tabs_;
    QWidget* firstPage_ = nullptr;
    QWidget* secondPage_ = nullptr;
};

/// Opens the dialog: the visible one again, else a new one whose menu ran with `mode`. Null when the menu
/// ended without a dialog.
CShopWallHBarDlg* RunWallHBarCommand(UcCadLink& link, int mode, QWidget* parent);

} // namespace kestrane
