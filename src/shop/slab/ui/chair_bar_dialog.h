/// The dialog "우마/폭고정근" of the command "우마/고정근": it stays beside the drawing while the user lays
/// chairs or width-fixing bars over one area after another ("영역배근"), tags the symbols selected
/// ("태그작도") and ends with "종료".
#pragma once

#include "shop/slab/chair_grid.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class UcCadLink;

class CShopDrawWoomaDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30045;

    /// The settings come from the building's file, or else the defaults.
    explicit CShopDrawWoomaDlg(QWidget* parent = nullptr);
    ~CShopDrawWoomaDlg() override;

    const ChairSettings& GetSettings() const { return settings_; }

    // In the host's command context.
    void PickBoxArea();
    void PickPolylineArea();
    /// The grid of one area, drawn; false when nothing was drawn.
    bool LayChairs(const UcPoint& origin, const UcPoint& direction, PointSpan area);
    void DrawChairTags();
    void MarkOpenings();

    void accept() override;
    void reject() override;

private:
    void FillLists();
    QLayout* LayOut();
    /// False after telling the user which field is wrong.
    bool CheckControls();
    void ReadControls();
    void WriteControls();
    void OnBarTypeChanged(int shapeCode);
    void ShowShapePicture();
    void ShowMethodPicture();
    void OnTagButton();
    void LayOneArea();
    void CancelInCad();

    UcCadLink& link_;
    ChairSettings settings_;
    QString cfgPath_;
    UcPolySet openings_;

    QRadioButton* chairOne_;
    QRadioButton* chairTwo_;
    QRadioButton* widthBar_;
    std::array<QLineEdit*, 5> dimensions_;
    QComboBox* grade_;
    QComboBox* size_;
    QComboBox* spacingAlong_;
    QComboBox* spacingAcross_;
    QCheckBox* clearanceOn_;
    QComboBox* clearanceX_;
    QComboBox* clearanceY_;
    QRadioButton* byBox_;
    QRadioButton* byPolyline_;
    QCheckBox* innerRegion_;
    QPushButton* markOpenings_;
    QComboBox* chairScale_;
    QComboBox* tagScale_;
    QPushButton* shapePicture_;
    QLabel* methodPicture_;
    QPushButton* tags_;
};

/// Command 323: closes an open chair dialog and opens a new one beside the drawing.
CShopDrawWoomaDlg* RunChairBarCommand(QWidget* parent);
/// Enables the command window again and closes the chair dialog.
void CloseChairBarDialog();

} // namespace kestrane
