/// The dialog "배근영역 정보": one rebar-area type, its bars on the top and the bottom face in both
/// directions, edited on a copy. The caller decides what becomes of the schedule.
#pragma once

#include "base/member_kind.h"
#include "schedule/footing_type.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CRbShopDbDlg : public FormDialog {
    Q_OBJECT

public:
    /// The answer of `exec` when the user deleted the type.
    static constexpr int kDeleted = 1030;

    /// `existing` null: a new type of the list of `rbKind`.
    CRbShopDbDlg(MemberKind rbKind, const MbFootType* existing, QWidget* parent = nullptr);

    const MbFootType& Work() const { return work_; }

private:
    struct BarRow {
        QComboBox* grade;
        QComboBox* size;
        QComboBox* size2;
        QComboBox* spacing;
    };

    bool Validate() override;
    void ShowWork();
    /// The controls into the copy, before every change and on OK.
    void ReadWork();
    /// A value of the top or bottom Lx row chosen: it goes on to the rows that follow it.
    void Propagate(int row, int column);
    void Delete();
    bool IsNew() const { return existing_ == nullptr; }

    MemberKind rbKind_;
    const MbFootType* existing_;
    MbFootType work_;
    std::array<BarRow, 4> rows_;
    QCheckBox* topOn_;
    QCheckBox* bottomOn_;
    QCheckBox* topAlternate_;
    QCheckBox* bottomAlternate_;
    QLineEdit* mark_;
    QLabel* note_;
    bool filling_ = false;
};

} // namespace kestrane
