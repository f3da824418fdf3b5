/// Asks which sheets of a workbook are to be read.
#pragma once

#include "platform/workbook/workbook.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrane {

enum class SheetChoice { Single = -1, SeveralFirstChecked = 1, SeveralAllChecked = 2 };

class CXlsSheetDlg : public FormDialog {
    Q_OBJECT

public:
    CXlsSheetDlg(const QStringList& names, SheetChoice mode, QWidget* owner = nullptr);

    std::vector<int> GetChosenSheets() const;

protected:
    bool Validate() override;

private:
    void OnSelectAll(bool checked);
    void OnItemChanged(const QTreeWidgetItem* changed);

    QTreeWidget* list_;
};

/// The selector for `KtExcelLib2::Import`. It picks no sheet when the user cancels.
SheetSelector ChooseExcelSheets(SheetChoice mode, QWidget* owner);

} // namespace kestrane
