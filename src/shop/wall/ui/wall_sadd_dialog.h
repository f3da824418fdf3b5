/// "벽체 전단보강": the dialog of one set of wall shear ties, laid along the wall's centre by spacing or at
/// listed positions and repeated in tiers up the storey. It holds the shear-tie object, previews it in the
/// drawing after every change and draws it for good on OK; opened for a new set on a wall given by its
/// corners or by face points, or on picked sets to edit them. Millimetres.
#pragma once

#include "shop/wall/ui/wall_shop_dialog.h"
#include "shop/wall/vy_shop_wall_sadd.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class KtButtonST;

/// Asked before the hook lengths go back to the bar size's standard ones.
inline const QString kResetHooksQuestion = QStringLiteral("후크길이를 철근규격의 표준값으로 초기화 합니다.");
/// Told when a pick of the move finds no tie.
inline const QString kPickShearTieText = QStringLiteral("전단근 객체를 선택하십시오.");
/// Posted when the wall's member list lays its vertical bars by count, whose spacing the set cannot know.
inline const QString kCountedWallSpacingNotice =
    QStringLiteral("주의) 개수배근 => 배근간격을 정확히 설정하십시오.");

/// The edits of the listed positions, by their place in the "..." menu.
enum class ShearPositionEdit : int { Add = 1, Remove = 2, Move = 3, MoveAll = 5 };

class CShopWallSAddDlg : public WallShopDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30472;
    /// The wall of a new set, by two opposite corners or by points on its faces; `kEditSelected` edits the
    /// sets of the command's selection.
    static constexpr int kTwoCornersMode = 2;
    static constexpr int kFacePointsMode = 3;
    static constexpr int kEditSelected = 100;
    /// Its own step in the host's command context: an edit of the positions, by `ShearPositionEdit`.
    static constexpr int kPositionEditStep = 1099;

    CShopWallSAddDlg(UcCadLink& link, QWidget* parent);
    ~CShopWallSAddDlg() override;

    /// The open and visible dialog, or a new set whose wall the user gives from `start`; null when the user
    /// ended without one.
    static CShopWallSAddDlg* OpenNewSet(UcCadLink& link, int mode, const UcPoint& start, QWidget* parent);

    VyShopWallSAdd& Set() { return set_; }

    bool RunCommandMenu(int param) override;

    // The handlers, public for the commands and the tests.
    void OnOptionButton(QWidget* clicked);
    void OnComboChanged(QComboBox* list);
    void OnEditMenu();
    void OnResetTiers();
    void OnReorderTags();
    void OnResetHooks();
    /// In the host's command context: the positions edited by picks until the user ends.
    void RunEditCommand(ShearPositionEdit edit);

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    void RedrawPreview(bool final) override;
    void RestoreGroups() override;
    bool SaveSettings() const override;
    void RunOwnStep(int step, int first, QWidget* second) override;
    void ShowLaidCount() override;

private:
    void BuildLayout();
    void MarkNumberFields();
    void Connect();
    bool StartNewSet(int mode);
    bool StartEdit();
    /// The defaults of a set without a settings file.
    void SetNewSetDefaults();
    /// The member list's shear values of the wall `mark` on the current floor; true when it has them.
    bool TakeScheduleValues(int& count, int& multiplier);
    void ShowShapePicture();
    void ShowBar();
    void ShowLayout();
    void ShowDrawingOptions();
    void ShowTagOptions();
    void ReadBar();
    void ReadLayout(QWidget* clicked);
    void ReadDrawingOptions();
    bool IsCountWritable() const;
    bool EditsPositions() const;
    /// One pick of an edit; false when the edit ends.
    bool EditPositionAt(ShearPositionEdit edit, const UcPoint& picked, double tolerance);
    bool MoveAllPositions(const UcPoint& base);

    VyShopWallSAdd set_;
    std::optional<UcPoint> start_;
    bool fromSchedule_ = false;
    QLineEdit* markEdit_;
    QComboBox* gradeList_;
    QComboBox* sizeList_;
    QLineEdit* tierEdit_;
    KtButtonST* resetTiersButton_;
    QLabel* layoutPicture_;
    QComboBox* spacingList_;
    QLineEdit* startGapEdit_;
    QLineEdit* endGapEdit_;
    QLineEdit* countEdit_;
    KtButtonST* editMenuButton_;
    QCheckBox* bySpacingCheck_;
    QCheckBox* byCountCheck_;
    KtButtonST* resetHooksButton_;
    KtButtonST* shapeButton_;
    QLineEdit* hookAEdit_;
    QLineEdit* lengthBEdit_;
    QLineEdit* hookCEdit_;
    QCheckBox* barColorCheck_;
    QComboBox* colorList_;
    QCheckBox* lineWidthCheck_;
    QComboBox* lineWidthList_;
    QLabel* hookPicture_;
    QComboBox* hookLengthList_;
    QCheckBox* tagSignCheck_;
    QCheckBox* tagNameCheck_;
    QCheckBox* tagShapeCheck_;
    QCheckBox* shortTagCheck_;
    QCheckBox* tierSpacingCheck_;
    QCheckBox* tagGroupCheck_;
    QComboBox* scaleList_;
    KtButtonST* reorderButton_;
};

} // namespace kestrane
