/*
 * Lists the buildings of the site in a grid and leaves the work on them to the catalog. After a
 * change Refresh reads the list again, so the grid, buildings_ and the mark of the current
 * building come from one reading. A grid row stands for the entry of buildings_ at the same place
 * after the fixed rows, and the selection is carried over by name because places can change.
 */
#include "project/ui/building_manager.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

using namespace Qt::StringLiterals;

namespace kestrane {

CBuildingManager::CBuildingManager(BuildingCatalog& catalog, QWidget* parent)
    : QDialog(parent), catalog_(catalog), grid_(Make<KtGridCtrl>("buildings")), open_(MakeButton("open", u"열기"_s)),
      add_(MakeButton("add", u"추가 .."_s)), edit_(MakeButton("edit", u"수정 .."_s)),
      delete_(MakeButton("delete", u"삭제"_s)), close_(MakeButton("close", u"닫기"_s))
{
    setWindowTitle(u"빌딩 관리"_s);
    grid_->CreateGrid({{u"빌딩명"_s, 120, Qt::AlignLeft | Qt::AlignVCenter},
                       {u"분류"_s, 140, Qt::AlignLeft | Qt::AlignVCenter}, {u"층수"_s, 50}, {u"현재"_s, 44}});
    grid_->setMinimumSize(400, 240);
    setLayout(Row({Grow(grid_), Column({open_, add_, edit_, delete_, Stretch(), close_})}));

    connect(grid_, &GridView::SelectionChanged, this, &CBuildingManager::UpdateButtons);
    // The double click and the Delete key do not pass through the buttons, so the methods they
    // reach check the selection themselves.
    connect(grid_, &GridView::CellDoubleClicked, this, &CBuildingManager::OpenBuilding);
    connect(grid_, &GridView::DeletePressed, this, &CBuildingManager::DeleteBuilding);
    connect(open_, &QPushButton::clicked, this, &CBuildingManager::OpenBuilding);
    connect(add_, &QPushButton::clicked, this, &CBuildingManager::AddBuilding);
    connect(edit_, &QPushButton::clicked, this, &CBuildingManager::EditBuilding);
    connect(delete_, &QPushButton::clicked, this, &CBuildingManager::DeleteBuilding);
    // OpenBuilding is what accepts the dialog, so an accepted result means that a building was
    // opened.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
    SelectBuilding(catalog_.CurrentBuilding());
    // Over the window it was opened from, whose own place the window system may not have told it.
    ensurePolished();
    // The size must be settled before the window is centred by it.
    adjustSize();
    CentreWindow(GetOwnerRect(*this), *this);
}

void CBuildingManager::Refresh()
{
    // Read before buildings_ is replaced, since the selected row is looked up in that list.
    const QString selected = SelectedBuilding();
    buildings_ = catalog_.ListBuildings();
    grid_->DeleteNonFixedRows();
    const QString current = catalog_.CurrentBuilding();
    for (const BuildingEntry& building : buildings_)
        grid_->AppendRow({building.name, building.classPath, QString::number(building.floorCount),
                          building.name == current ? u"●"_s : QString()});
    SelectBuilding(selected);
    UpdateButtons();
}

// Empty when no row or more than one is selected, so the actions on a building need exactly one.
QString CBuildingManager::SelectedBuilding() const
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.size() != 1)
        return {};
    const int index = rows.front() - grid_->GetFixedRowCount();
    // The range check covers a fixed row, which gives a negative index, and a row beyond a list
    // that has just become shorter.
    return index >= 0 && index < static_cast<int>(buildings_.size()) ? buildings_[index].name : QString();
}

// A name that is not in the list, or an empty one, leaves the grid's selection as it is.
void CBuildingManager::SelectBuilding(const QString& name)
{
    for (int i = 0; i < static_cast<int>(buildings_.size()); ++i) {
        if (buildings_[i].name == name)
            grid_->SelectRow(i + grid_->GetFixedRowCount());
    }
    UpdateButtons();
}

void CBuildingManager::UpdateButtons()
{
    const bool selected = !SelectedBuilding().isEmpty();
    const bool changes = !catalog_.IsReadOnly();
    open_->setEnabled(selected);
    // Adding needs no selection. A full site does not disable the button; AddBuilding tells the
    // user instead.
    add_->setEnabled(changes);
    edit_->setEnabled(selected && changes);
    delete_->setEnabled(selected && changes);
}

// True means success, so callers can go on directly from the answer.
bool CBuildingManager::Report(const QString& failure)
{
    if (!failure.isEmpty())
        ShowMessageBoxAt(this, kProgramCaption, failure, MessageIcon::Error);
    return failure.isEmpty();
}

void CBuildingManager::AddBuilding()
{
    // Asked first, so that the user does not fill in a dialog for nothing.
    if (!catalog_.CanAddBuilding()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::ItemLimitExceeded));
        return;
    }
    CSetBuildingDlg dialog({}, catalog_.GetChoices({}), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (Report(catalog_.AddBuilding(dialog.Record()))) {
        Refresh();
        // Follows Refresh, because the new name must be in buildings_ to be found.
        SelectBuilding(dialog.GetName());
    }
}

void CBuildingManager::EditBuilding()
{
    const QString name = SelectedBuilding();
    if (name.isEmpty())
        return;
    // Passing the name keeps the building's own name out of the taken ones; otherwise saving it
    // without renaming would be refused as a duplicate.
    CSetBuildingDlg dialog(catalog_.GetRecord(name), catalog_.GetChoices(name), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The old name tells the catalog which building is meant; the record may carry a new one.
    if (Report(catalog_.UpdateBuilding(name, dialog.Record()))) {
        Refresh();
        SelectBuilding(dialog.GetName());
    }
}

void CBuildingManager::DeleteBuilding()
{
    const QString name = SelectedBuilding();
    // The order matters: a building that may not be deleted is reported before the user is asked
    // to confirm.
    if (name.isEmpty() || !Report(catalog_.RefuseDeletion(name)) ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    Report(catalog_.DeleteBuilding(name));
    // Runs after a failure too, so the grid shows what the catalog now holds.
    Refresh();
}

void CBuildingManager::OpenBuilding()
{
    const QString name = SelectedBuilding();
    // On failure the manager stays open, and the catalog has already told the user why.
    if (!name.isEmpty() && catalog_.OpenBuilding(name))
        accept();
}

} // namespace kestrane
