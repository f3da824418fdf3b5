#include "admin/ui/worker_chooser.h"

#include "admin/ui/team_tree_ctrl.h"
#include "admin/worker_choice.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QDialogButtonBox>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNumberWidth = 27;
constexpr int kMemberWidth = 145;
constexpr int kKindWidth = 160;
constexpr int kNameMargin = 10;
constexpr int kTreeWidth = 180;
enum WorkerColumn : int { kNumber, kMember, kKind };

} // namespace

CListWorkerDlg::CListWorkerDlg(SiteServerData& data, int preselected, QWidget* parent)
    : QDialog(parent), workerId(preselected), data_(data), tree_(Make<CTeamTreeCtrl>("teams", data)),
      grid_(Make<KtGridCtrl>("workers"))
{
    setWindowTitle(LabelText("Team Member"));
    tree_->locked = 1;
    tree_->setFixedWidth(kTreeWidth);
    grid_->CreateGrid(
        {{u"No."_s, kNumberWidth}, {LabelText("Member"), kMemberWidth}, {u"구분"_s, kKindWidth}});
    grid_->SetListMode(true, true);
    grid_->StretchColumnToFit(kKind);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CListWorkerDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setLayout(Column({Grow(Row({tree_, Grow(grid_)})), buttons}));
    resize(560, 420);
    connect(tree_, &CTeamTreeCtrl::SelectionNotice, this, &CListWorkerDlg::FillGrid);
    byName_ = SortWorkersByName(data_.workers, data_.teams);
    tree_->Fill(workerId);
    FillGrid();
}

void CListWorkerDlg::FillGrid()
{
    grid_->DeleteNonFixedRows();
    int selectedRow = -1;
    int number = 0;
    for (const WorkerRow* worker : CollectTeamWorkers(byName_, tree_->CollectTeamIds())) {
        // A team's subcontractors and guests work in no slot of a site.
        if (GetUserKind(*worker) >= UserKind::Guest)
            continue;
        const int row = grid_->AppendRow({QString::number(++number)});
        grid_->PutTextFormat(row, kMember, worker->name, kCellLeft);
        grid_->SetCellMargin(row, kMember, kNameMargin);
        grid_->PutTextFormat(row, kKind, data_.GetWorkerKindText(*worker), kCellCentre);
        grid_->SetItemData(row, kNumber, worker->id);
        if (worker->id == workerId)
            selectedRow = row;
    }
    // The blank row fills the grid's height.
    grid_->AppendRow({});
    grid_->StretchToFit();
    if (selectedRow > 0)
        grid_->SelectRow(selectedRow);
}

void CListWorkerDlg::accept()
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    const QVariant id = rows.size() == 1 ? grid_->GetItemData(rows.front(), kNumber) : QVariant();
    // With a team chosen and none of its workers, OK says what it waits for.
    const WorkerRow* worker = id.isValid() ? data_.workers.Find(id.toInt()) : nullptr;
    if (!worker || !IsChoosableWorker(*worker)) {
        ShowWarning(this, kProgramCaption, u"실제 작업자를 선택하십시오"_s);
        return;
    }
    workerId = worker->id;
    QDialog::accept();
}

} // namespace kestrane
