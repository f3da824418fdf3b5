/// The wall shop dialogs whose object lays vertical bars as spots: the spot-bar, added-bar and vertical-bar
/// dialogs. They share the controls of the floor, the bar sizes, the bar shape with its lengths and
/// splices, the drawing and tag options, and what those controls do; each dialog lays them out with its own
/// and names which it uses.
#pragma once

#include "core/notices.h"
#include "geometry/plane.h"
#include "shop/wall/ui/wall_shop_dialog.h"

#include <QPoint>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CCouplerCombo;
class CSetColorButton;
class KtButtonST;
class VyShopSpot;
struct SpotShape;

/// The shared controls; each one's object name is its member's name.
struct WallBarControls {
    QComboBox* floorList = nullptr; ///< "층 : "
    QLabel* storeyLabel = nullptr;  ///< "층고 : ", "기초 :" on the foundation
    QLineEdit* storeyEdit = nullptr;
    QComboBox* fckList = nullptr;      ///< "Fck :"
    QLineEdit* markEdit = nullptr;     ///< "부재명 : "
    QComboBox* gradeList = nullptr;    ///< "강종1"
    QComboBox* sizeList = nullptr;     ///< "규격1"
    QComboBox* altGradeList = nullptr; ///< "강종2"
    QComboBox* altSizeList = nullptr;  ///< "규격2"
    QComboBox* spacingList = nullptr;  ///< "배근간격", editable
    QLineEdit* countEdit = nullptr;    ///< "배근개수 : "
    QCheckBox* countCheck = nullptr;   ///< "개수로 배근하기"
    QComboBox* coverList = nullptr;    ///< "피복 :", editable
    QLineEdit* gapStartEdit = nullptr; ///< "L :"
    QLineEdit* gapEndEdit = nullptr;   ///< "R :"
    KtButtonST* shapeButton = nullptr; ///< the picture of the current shape; opens the picker
    QLineEdit* tlEdit = nullptr;
    QLineEdit* blEdit = nullptr;
    QLineEdit* tdEdit = nullptr;
    QLineEdit* bdEdit = nullptr;
    QLineEdit* slEdit = nullptr;
    QLineEdit* sdEdit = nullptr;
    QCheckBox* couplerCheck = nullptr;     ///< "커플러"
    QCheckBox* weldCheck = nullptr;        ///< "압접"
    CCouplerCombo* startCoupler = nullptr; ///< "시점 :"
    CCouplerCombo* endCoupler = nullptr;   ///< "끝점 :"
    QComboBox* lapAddList = nullptr;       ///< "TL +=", editable
    QCheckBox* adjustCheck = nullptr;      ///< "단척조정"
    QComboBox* adjustList = nullptr;
    QCheckBox* endBendCheck = nullptr;   ///< "끝단 구부림"
    QCheckBox* beamDepthCheck = nullptr; ///< "보춤"
    QCheckBox* depthCheck = nullptr;     ///< "Depth"
    KtButtonST* bentButton = nullptr;    ///< "벤트길이.."
    QComboBox* scaleList = nullptr;      ///< "도면축척"
    QComboBox* dotSizeList = nullptr;    ///< "점크기 :"
    QCheckBox* altColorCheck = nullptr;  ///< "교대철근 :"
    CSetColorButton* altColorButton = nullptr;
    QCheckBox* tagMarkCheck = nullptr;   ///< "태그부호"
    QCheckBox* shortTagCheck = nullptr;  ///< "단축태그"
    QCheckBox* tagShapeCheck = nullptr;  ///< "태그형상"
    QCheckBox* tagNameCheck = nullptr;   ///< "태그 부재명"
    QCheckBox* tagGroupCheck = nullptr;  ///< "태그그룹"
    KtButtonST* reorderButton = nullptr; ///< "태그위치 재정렬"
    QCheckBox* memberDbCheck = nullptr;  ///< "DB"
    QTabBar* tabs = nullptr;
    QLabel* layoutPicture = nullptr;
};

/// Message 14 with the floor and the mark, in a box of the program's own: no wall type of the mark there.
inline constexpr int kMemberNotFoundNotice = kProgramBoxNoticeOffset + 1;

/// The pages of the shape picker that the dialogs open.
namespace shape_page {
inline constexpr int kMain = 1;
inline constexpr int kAddedBar = 2;
inline constexpr int kAddedBars = 3;
inline constexpr int kFoundation = 8;
inline constexpr int kAddedFoundation = 9;
inline constexpr int kAlternate = 10;
} // namespace shape_page

class WallBarDialog : public WallShopDialog {
    Q_OBJECT

public:
    WallBarDialog(const QString& title, int dialogId, UcCadLink& link, QWidget* parent);
    ~WallBarDialog() override;

    /// The object that the dialog holds.
    virtual VyShopSpot& Spot() = 0;
    const VyShopSpot& Spot() const { return const_cast<WallBarDialog*>(this)->Spot(); }
    /// The layer whose shape the shape controls show.
    virtual int CurrentBarIndex() const = 0;
    SpotShape& CurrentShape();

    const WallBarControls& Controls() const { return ui_; }

    /// The picture of the current shape type on the shape button.
    virtual void ShowBarPicture();

    // The shared handlers, public for the commands and the tests.
    void OnFloorChanged();
    void OnFckChanged();
    void OnBarSizeChanged(bool second);
    void OnComboChanged(QWidget* list);
    /// Disables the option, reads the controls, lets the dialog act, and refreshes enabling it again.
    void OnOptionButton(QWidget* option);
    void OnPickShape();
    /// Rounds the crank dimension of a cranked bar to the next 10 up or down.
    void OnAdjustBentLength();
    void OnReorderTags();
    void OnMemberDbToggled();
    void OnColorPicked(int colorIndex);

    /// The bent dimension of the current layer that is no multiple of 10, or 0.
    int GetOddBentLength();
    /// Steps the crank offset of the current layer until the bent dimension reaches `target`; false, with the
    /// offset restored, when a bound of steps does not reach it.
    bool StepBentLength(int target);

protected:
    /// Makes the shared controls; the dialog lays out those it uses.
    void MakeControls();
    /// What each number field holds, which OK and the leaving of a field check.
    void MarkNumberFields();
    WallBarControls& Ui() { return ui_; }

    /// The frame's part of the set-up: the lists, the pages between `firstPage` and `secondPage`.
    void InitSharedControls(QWidget* firstPage, QWidget* secondPage);
    void UpdateOptionPage() override;
    /// The preview of a spot-bar object: while groups are edited the final drawing replaces them only when
    /// it stands, else the one drawing is drawn again, on the temporary layer until it is final.
    template <class Object>
    void RedrawSpotPreview(Object& spot, bool final);

    // The dialog's steps within the shared handlers.
    /// After the floor's data was taken.
    virtual void OnOwnFloorChange() {}
    virtual void OnOwnFckChange();
    virtual void OnOwnBarSizeChange(bool second);
    /// After the controls were read for a clicked option; false stops without a refresh.
    virtual bool OnOwnOption(QWidget* option);
    /// The picker page for the current shape type.
    virtual int GetShapePickerPage() const = 0;
    /// Sets a picked type on the current layer.
    virtual void SetPickedShape(int type) = 0;
    /// Runs the shape picker on `page` with `type` chosen; nothing when the user cancelled.
    virtual std::optional<int> PickShapeType(int page, int type);
    /// Takes the bar data of the wall type `mark` on the floor of the member list; false when it has none.
    virtual bool TakeMemberData() { return false; }
    /// Options that the refresh re-enables; the frame disables them while a click is applied.
    void AddOption(QWidget* option);

    // Showing and reading the shared values.
    void ShowFloor();
    void ReadFloor();
    void ShowBarSizes(bool second);
    void ReadBarSizes();
    void ShowShapeLengths(const std::vector<QLineEdit*>& shown);
    /// A line from `start` to a picked end point and the side of it that the user picks: -1 or 1.
    struct SidedLine {
        LineSegment line;
        int side = 0;
    };
    /// Nothing when the user ends a pick or picks on the line.
    std::optional<SidedLine> PickSidedLine(const UcPoint& start);
    /// TL, BL and the edits of the lengths that a vertical bar of the type has.
    std::vector<QLineEdit*> ShapeLengthEdits(int type) const;
    /// "보춤" ticked for the girder-anchored type and "Depth" for the dowel; each offered only for its type
    /// and the straight bar.
    void ShowDepthChecks(int type);
    void ReadShapeLengths();
    void ShowTagOptions();
    void ReadTagOptions();

private:
    void ConnectControls();

    WallBarControls ui_;
    std::vector<QWidget*> options_;
};

} // namespace kestrane
