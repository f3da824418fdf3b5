/// The page "주근" of the sheet "배근속성": the schedule type that a rebar area names, shown with its bars,
/// the directions of the area's two layers and its placing options. Types are made, edited and deleted from
/// here; a deleted one leaves the schedule only when the sheet is confirmed.
#pragma once

#include "base/member_kind.h"
#include "widgets/dialogs/option_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

class RbShopPoly;
struct MbFootType;

class CRbShopPolyDlg : public OptionPage {
    Q_OBJECT

public:
    /// Edits `area` in place; for several areas, a merged record with their differences unset.
    CRbShopPolyDlg(RbShopPoly& area, MemberKind rbKind, QWidget* parent = nullptr);

    bool Check() override;
    bool Store() override;
    void Release() override;

    // The commands, as the buttons run them.

    void NewType();
    void EditType();
    /// In the host: the Lx (`lx`) or the Ly direction by two points.
    void PickAngle(bool lx);

private:
    struct BarRow {
        QComboBox* grade;
        QComboBox* size;
        QComboBox* size2;
        QComboBox* spacing;
    };

    void FillMarks();
    void ChooseMark(int index);
    void ShowArea();
    void ReadChecks();
    bool IsGeneral() const;
    void SelectMark(const QString& mark);

    RbShopPoly& area_;
    MemberKind rbKind_;
    QString savedMark_;
    QStringList pendingDeletes_;
    QComboBox* marks_;
    QPushButton* newType_;
    QPushButton* editType_;
    std::array<BarRow, 4> rows_;
    QCheckBox* lxOn_;
    QLineEdit* angleLx_;
    QPushButton* pickLx_;
    QCheckBox* lyOn_;
    QLineEdit* angleLy_;
    QPushButton* pickLy_;
    QCheckBox* overlay_;
    QCheckBox* shortBarException_;
    QCheckBox* useSlabLengths_;
    bool filling_ = false;
};

} // namespace kestrane
