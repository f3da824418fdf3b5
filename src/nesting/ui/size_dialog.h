/// Chooses the grade, the sizes and the order lengths of one order-length set.
#pragma once

#include "nesting/project_data.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QLineEdit;

namespace kestrane {

class CRebarSizeDlg : public FormDialog {
public:
    /// Without `edited` it makes a new set. The default set, which has no keys, takes every size.
    CRebarSizeDlg(WovStandard standard, std::vector<int> sizes, const WovJOHAPDATA* edited, QWidget* parent);

    /// After OK.
    const WovJOHAPDATA& GetResult() const { return result_; }

private:
    static constexpr int kSizeButtonCount = 16;

    void FillGrades(WovStandard standard);
    QLayout* MakeSizeButtons();
    std::vector<WovBarKey> Collect() const;
    void UpdateOkButton();
    bool Validate() override;

    std::vector<int> sizes_;
    bool allMode_;
    WovJOHAPDATA result_;
    QLineEdit* lengths_;
    QComboBox* grade_;
    std::vector<QPushButton*> sizeButtons_;
};

} // namespace kestrane
