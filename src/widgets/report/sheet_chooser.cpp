#include "widgets/report/sheet_chooser.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/forms/controls.h"

#include <QTreeWidget>

namespace kestrane {

CXlsSheetDlg::CXlsSheetDlg(const QStringList& names, SheetChoice mode, QWidget* owner)
    : FormDialog(u"Sheet 선택"_s, owner), list_(Make<QTreeWidget>("sheets"))
{
    const bool allChecked = mode == SheetChoice::SeveralAllChecked;
    list_->setHeaderLabel(LabelText("Sheet"));
    list_->setRootIsDecorated(false);
    for (int row = 0; row < names.size(); ++row)
        (new QTreeWidgetItem(list_, {names[row]}))
            ->setCheckState(0, allChecked || row == 0 ? Qt::Checked : Qt::Unchecked);

    QCheckBox* selectAll = MakeCheck("selectAll", LabelText("Select All"));
    selectAll->setChecked(allChecked);
    selectAll->setEnabled(mode != SheetChoice::Single);
    SetContent(list_, {selectAll});

    connect(selectAll, &QCheckBox::toggled, this, &CXlsSheetDlg::OnSelectAll);
    if (mode == SheetChoice::Single)
        connect(list_, &QTreeWidget::itemChanged, this, &CXlsSheetDlg::OnItemChanged);
}

std::vector<int> CXlsSheetDlg::GetChosenSheets() const
{
    std::vector<int> chosen;
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        if (list_->topLevelItem(row)->checkState(0) == Qt::Checked)
            chosen.push_back(row);
    }
    return chosen;
}

bool CXlsSheetDlg::Validate()
{
    return !GetChosenSheets().empty();
}

void CXlsSheetDlg::OnSelectAll(bool checked)
{
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        list_->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CXlsSheetDlg::OnItemChanged(const QTreeWidgetItem* changed)
{
    const QSignalBlocker ownChanges(list_);
    for (const int row : GetChosenSheets()) {
        if (list_->topLevelItem(row) != changed)
            list_->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    }
    OkButton()->setEnabled(Validate());
}

SheetSelector ChooseExcelSheets(SheetChoice mode, QWidget* owner)
{
    return [mode, owner](const QStringList& names) {
        CXlsSheetDlg dialog(names, mode, owner);
        return dialog.exec() == QDialog::Accepted ? dialog.GetChosenSheets() : std::vector<int>();
    };
}

} // namespace kestrane
