/*
 * Edits the customer companies of `SiteServerData` in a grid and, in selection mode, returns the
 * chosen one. The grid and `customerCompanies` are tied by the company id in each row's number
 * cell; `CompanyOfRow` looks the id up each time, so rows need not match list positions and a
 * filter can hide companies. A row from `AddRow` has no id until its name is typed: `OnCellEdited`
 * sends such rows to `EditNewRow` and the others to the rename or note calls. `Fill()` rebuilds
 * all rows from the list and `filter_`.
 */
#include "admin/ui/customer_list_dialog.h"

#include "admin/customer_changes.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "platform/program_language.h"
#include "server/customer_workbook.h"
#include "widgets/controls/button.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

enum CustomerColumn : int { kNumber = 0, kName = 1, kNote = 2 };
constexpr int kNoteMargin = 10;
const QColor kNumberBack(0xEE, 0xEE, 0xEE);
// `kFileTitle` is the menu's heading line; `ShowFileMenu` has no branch for it, so choosing it
// does nothing.
enum FileCommand : int { kFileTitle = 1001, kLoadWorkbook = 1002, kSaveWorkbook = 1003 };

} // namespace

CListCompanyDlg::CListCompanyDlg(SiteServerData& data, int company, int selectionMode, QWidget* parent)
    : QDialog(parent), companyId(company), data_(data), mode_(selectionMode),
      grid_(Make<KtGridCtrl>("customers")), find_(Make<KtButtonST>("find", LabelText("&Find"))),
      add_(Make<KtButtonST>("add", LabelText("&Add"))),
      delete_(Make<KtButtonST>("delete", LabelText("&Delete"))),
      file_(Make<KtButtonST>("file", LabelText("File ..."))), ok_(MakeButton("ok", u"확인"_s)),
      cancel_(MakeButton("cancel", u"취소"_s))
{
    setWindowTitle(u"고객사 리스트"_s);
    for (KtButtonST* button : {find_, add_, delete_, file_})
        button->SetupButton({}, KtButtonST::FlatMode::Framed, palette().color(QPalette::Button));
    grid_->SetFixedRowCount(1);
    grid_->SetListMode(true);
    // Users without the right to edit can still look, search and choose; `Refused()` guards the
    // buttons that would change data.
    grid_->SetEditable(data_.CanEdit());
    grid_->AddColumn(u"No."_s, 27);
    grid_->AddColumn(u"회사명"_s, 160);
    grid_->AddColumn(u"비고"_s, 100);
    grid_->m_nStretchColumn = 1;
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    file_->hide();
    // Managing returns no company, so the OK button goes, and the workbook menu appears in this
    // mode only.
    if (mode_ == kManage) {
        ok_->hide();
        cancel_->setText(LabelText("Close"));
        file_->show();
    }
    setLayout(
        Column({Row({find_, add_, delete_, file_, Stretch()}), Grow(grid_), Row({Stretch(), ok_, cancel_})}));
    resize(420, 480);
    connect(find_, &QPushButton::clicked, this, &CListCompanyDlg::Find);
    connect(add_, &QPushButton::clicked, this, &CListCompanyDlg::AddRow);
    connect(delete_, &QPushButton::clicked, this, &CListCompanyDlg::DeleteSelected);
    connect(file_, &QPushButton::clicked, this, &CListCompanyDlg::ShowFileMenu);
    connect(ok_, &QPushButton::clicked, this, &CListCompanyDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &GridView::CellEdited, this, &CListCompanyDlg::OnCellEdited);
    connect(grid_, &GridView::DeletePressed, this, &CListCompanyDlg::DeleteSelected);
    // Comes last, since it needs the columns and the heading row set up above.
    Fill();
}

CListCompanyDlg::~CListCompanyDlg()
{
    // An edit still open ends as the window goes, when there is nothing left to store it in.
    grid_->disconnect(this);
}

void CListCompanyDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // One coordinate other than 0 is enough: (0, 40) moves the window, and only (0, 0) leaves the
    // place to Qt.
    if (position.x() != 0 || position.y() != 0)
        move(position);
}

// Null for the heading, for a row out of range, for a new row that has no id yet, and for an id no
// longer in the list. The pointer leads into `customerCompanies` itself, so don't keep it across
// calls that add or delete companies.
const CustomerCompanyRow* CListCompanyDlg::CompanyOfRow(int row) const
{
    if (row < grid_->GetFixedRowCount() || row >= grid_->GetRowCount())
        return nullptr;
    const QVariant id = grid_->GetItemData(row, kNumber);
    if (!id.isValid())
        return nullptr;
    const auto found = std::ranges::find(data_.customerCompanies, id.toInt(), &CustomerCompanyRow::id);
    return found == data_.customerCompanies.end() ? nullptr : &*found;
}

// Fills an existing row and ties it to the company by storing the id. The number shown is the row
// index, which starts at 1 below the single heading row. Returns `row`, so that the call can be
// passed straight on to `SelectRow`.
int CListCompanyDlg::WriteRow(int row, const CustomerCompanyRow& company)
{
    grid_->PutText(row, kNumber, QString::number(row));
    grid_->SetCellEditable(row, kNumber, false, kNumberBack);
    grid_->PutText(row, kName, company.name);
    grid_->PutTextFormat(row, kNote, company.reserve, kCellLeft);
    grid_->SetCellMargin(row, kNote, kNoteMargin);
    grid_->SetItemData(row, kNumber, company.id);
    return row;
}

void CListCompanyDlg::Fill()
{
    grid_->DeleteNonFixedRows();
    int selected = -1;
    for (const CustomerCompanyRow* company : FilterCustomers(data_.customerCompanies, filter_)) {
        const int row = WriteRow(grid_->InsertRow(), *company);
        if (company->id == companyId)
            selected = row;
    }
    // Stays -1 when `companyId` is not in the list or the filter hides it; nothing is selected
    // then.
    if (selected > 0)
        grid_->SelectRow(selected);
    grid_->StretchColumnToFit(kNote);
}

// True means the action must stop, and the user has already been told why.
bool CListCompanyDlg::Refused()
{
    if (data_.CanEdit())
        return false;
    ShowWarning(this, kProgramCaption, GetMessageText(Message::NoPermission));
    return true;
}

void CListCompanyDlg::AddRow()
{
    // Local mode returns before `Refused()` is asked, so it gives no warning. The row added below
    // is only a place to type; the company comes into being in `EditNewRow`.
    if (data_.IsLocalMode() || Refused() || data_.user.companyId == 0)
        return;
    const int row = grid_->InsertRow();
    grid_->SetCellEditable(row, kNumber, false, kNumberBack);
    grid_->EnsureVisible(row, kName);
    grid_->ClickCell(row, kName);
    // The user types the new name at once.
    static_cast<QAbstractItemView*>(grid_)->edit(grid_->model()->index(row, kName));
}

void CListCompanyDlg::OnCellEdited(int row, int col)
{
    const QString text = grid_->GetItemText(row, col).trimmed();
    const CustomerCompanyRow* company = CompanyOfRow(row);
    // Covers a fresh row and one whose company the server failed to add.
    if (!company) {
        EditNewRow(row, col, text);
        return;
    }
    if (col == kName) {
        // Copied before the call, so that a refused rename can put the former name back into the
        // cell.
        const QString old = company->name;
        const auto renamed = RenameCustomer(data_, company->id, text);
        if (const Message* refusal = std::get_if<Message>(&renamed)) {
            ShowWarning(this, kProgramCaption, GetMessageText(*refusal));
            grid_->SetItemText(row, col, old);
        }
    } else if (col == kNote) {
        SetCustomerNote(data_, company->id, text);
    }
}

void CListCompanyDlg::EditNewRow(int row, int col, const QString& text)
{
    // A note typed before the name is wiped, as there is no company yet to store it with. The row
    // stays and waits for its name.
    if (col != kName) {
        grid_->SetItemText(row, col, {});
        return;
    }
    const auto added = AddCustomer(data_, text);
    if (const int* id = std::get_if<int>(&added)) {
        // Relies on `AddCustomer` having put the company into the list before it returns the id.
        // `WriteRow` then stores that id, so the next edit of this row is a rename instead of
        // another addition.
        const auto found = std::ranges::find(data_.customerCompanies, *id, &CustomerCompanyRow::id);
        WriteRow(row, *found);
        return;
    }
    // The cases that break lead to `DeleteRow` below, an empty name without any message.
    // `ServerFailed` returns instead, and since the row still has no id, editing its name again
    // makes another attempt.
    switch (std::get<CustomerRefusal>(added)) {
    case CustomerRefusal::Empty:
        break;
    case CustomerRefusal::TooLong:
        ShowWarning(this, kProgramCaption, u"The length of the name must be less than 30."_s);
        break;
    case CustomerRefusal::Duplicate:
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        break;
    case CustomerRefusal::ServerFailed:
        // The row keeps the typed text without a company behind it.
        return;
    }
    grid_->DeleteRow(row);
}

// Closes the gaps after a deletion: with rows 1, 2 and 3, deleting row 2 moves the last one up,
// and its number changes from 3 to 2. Rows without a company keep their empty number.
void CListCompanyDlg::Renumber()
{
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row)
        if (CompanyOfRow(row))
            grid_->PutText(row, kNumber, QString::number(row));
}

void CListCompanyDlg::DeleteSelected()
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    // An empty selection is tested first, so it brings up neither the permission warning nor the
    // question.
    if (rows.empty() || Refused())
        return;
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Goes through the rows backwards, so that a deletion does not shift those still to come. With
    // rows 2 and 4 selected, deleting 2 first would move the other to 3, and index 4 would hit the
    // wrong row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const CustomerCompanyRow* company = CompanyOfRow(*row);
        // The row goes only when `DeleteCustomer` reports success, so a company that could not be
        // deleted stays visible.
        if (company && DeleteCustomer(data_, company->id))
            grid_->DeleteRow(*row);
    }
    Renumber();
}

void CListCompanyDlg::Find()
{
    CSetDlg input(InputMode::Text, find_->text(), {}, this);
    if (input.exec() != QDialog::Accepted)
        return;
    // Kept in the member, so later calls of `Fill()` apply the same filter until another search
    // replaces it.
    filter_ = input.value;
    Fill();
}

void CListCompanyDlg::ShowFileMenu()
{
    const int choice =
        ShowPopupMenu(this, {LabelText("== File =="), u"엑셀파일 불러오기 .."_s, u"엑셀파일 저장하기 .."_s},
                      {kFileTitle, kLoadWorkbook, kSaveWorkbook});
    const QString filter = u"Excel Files(*.xlsx)|*.xlsx||"_s;
    if (choice == kLoadWorkbook) {
        // Asked before the file prompt, so that nobody picks a file in vain. `Import` asks again
        // because it can also be called directly.
        if (Refused())
            return;
        if (const std::optional<QString> path =
                BrowseOpenFile(u"xlsx"_s, kCustomerWorkbookName.toString(), filter, this))
            Import(*path);
    } else if (choice == kSaveWorkbook) {
        if (const std::optional<QString> path =
                BrowseSaveFile(u"xlsx"_s, kCustomerWorkbookName.toString(), filter, this))
            Export(*path);
    }
}

bool CListCompanyDlg::Import(const QString& path)
{
    if (Refused())
        return false;
    // Relies on the import appending to the end of the list. With 12 companies before and 15
    // after, indexes 12 to 14 are the new ones. They get rows whether or not they match `filter_`.
    const auto before = data_.customerCompanies.size();
    if (!ImportCustomerCompanies(data_, path))
        return false;
    // The rows taken get rows of their own, all selected.
    grid_->SelectRow(kAllRows, false);
    for (auto index = before; index < data_.customerCompanies.size(); ++index)
        grid_->SelectRow(WriteRow(grid_->InsertRow(), data_.customerCompanies[index]), true, true);
    return true;
}

// Writes the whole list, including companies that the filter hides.
bool CListCompanyDlg::Export(const QString& path)
{
    return ExportCustomerCompanies(data_.customerCompanies, path);
}

void CListCompanyDlg::accept()
{
    // An edit still open in the grid has to be stored first, and if that fails the window stays
    // open. The selection is read only afterwards, since storing the edit can delete or fill a new
    // row.
    if (!CommitGridEdits(*this))
        return;
    const std::vector<int> rows = grid_->GetSelectedRows();
    const CustomerCompanyRow* company = rows.size() == 1 ? CompanyOfRow(rows.front()) : nullptr;
    // Becomes 0 when the selection is not exactly one row with a company. The window then stays
    // open.
    companyId = company ? company->id : 0;
    if (company)
        QDialog::accept();
}

void OpenCompanyList(QWidget* parent)
{
    // `theCore` may be null, so it is tested before its data is used.
    if (!theCore || !theCore->siteData.IsServerMode())
        return;
    CListCompanyDlg dialog(theCore->siteData, 0, CListCompanyDlg::kManage, parent);
    dialog.exec();
}

} // namespace kestrane
