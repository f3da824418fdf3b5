/*
 * Joins a list of aliases to the grid that edits it. The entries come from the command table, the
 * config folder's file fills in their aliases, and `FillGrid` gives each entry a row that carries
 * the entry's index. Edits, deletions and whole-list replacements change the entries in memory and
 * go through `MarkModified`, which tells the owning window; the config files change only in
 * `SaveAliases`. `CreateGrid` must run before anything that touches the grid, since `grid_` is
 * null until then.
 */
#include "dialogs/system/command_alias_editor.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/program_caption.h"
#include "core/commands.h"
#include "settings/drawing/environment_paths.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QDir>

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QColor kReadOnlyBack = Qt::white;

const QString kInvalidAliasText = u"명령어는 문자, 숫자, '-', '_'로만 입력하십시오: %1"_s;
const QString kRefusedAliasesText = u"명령어로 쓸 수 없는 다음 항목은 읽지 않았습니다:\n%1"_s;

} // namespace

// The order of the result is the order of the grid's rows. Commands of one group end up next to
// each other, which `MergeRuns` needs to join their cells.
std::vector<CommandAliasEntry> BuildAliasEntries(const CommandTable& table)
{
    std::vector<CommandAliasEntry> entries;
    entries.reserve(static_cast<std::size_t>(table.GetCount()));
    for (const int group : table.GetGroups()) {
        // The palette lists its commands right under their groups: each is its own category.
        for (const Command* command : table.GetGroup(group))
            entries.push_back({group, command->number, command->number, command->name, {}});
    }
    return entries;
}

// The table is kept by reference and asked again for titles in `FillGrid`, so it must outlive the
// editor.
CommandAliasEditor::CommandAliasEditor(const CommandTable& table, QObject* parent)
    : QObject(parent), table_(table), aliases_(BuildAliasEntries(table))
{
    // Without a list every alias stays empty, as for a new installation.
    aliases_.ReadFile(GetConfigPath(kAliasFileName));
}

KtGridCtrl* CommandAliasEditor::CreateGrid(QWidget* host)
{
    grid_ = new KtGridCtrl(host);
    grid_->setObjectName(u"aliasGrid"_s);
    grid_->CreateGrid({{u"No"_s, 28}, {u"그룹"_s, 100}, {u"분류"_s, 100}, {u"기능명칭"_s, 200}, {u"명령어"_s, 100}});
    // The columns up to the category are fixed, which leaves the name and the alias as ordinary
    // columns; `FillGrid` then makes only the alias editable.
    grid_->SetFixedColumnCount(CategoryColumn + 1);
    grid_->SetListMode(false);
    grid_->SetEditable(true);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    // A host that already has a layout keeps it, and the grid is added to that one.
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(grid_);
    connect(grid_, &GridView::CellEdited, this, &CommandAliasEditor::OnEndEdit);
    // The position of the key press is ignored because the deletion covers all selected rows.
    connect(grid_, &GridView::DeletePressed, this, [this](int, int) { OnDeleteAliases(); });
    return grid_;
}

// Can be called again at any time after `CreateGrid`: the old rows are removed first. Should
// several entries have `selectCommand`, the last of their rows is selected.
void CommandAliasEditor::FillGrid(int selectCommand)
{
    grid_->DeleteNonFixedRows();
    int selectRow = -1;
    const std::vector<CommandAliasEntry>& entries = aliases_.Entries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const CommandAliasEntry& entry = entries[i];
        const int row = grid_->AppendRow({FormatInt(i + 1), table_.GetGroupTitle(entry.group),
                                          table_.GetName(entry.category), entry.name, entry.alias});
        grid_->SetCellEditable(row, NameColumn, false, kReadOnlyBack);
        grid_->SetCellEditable(row, AliasColumn, true);
        // Ties the row to its entry. `IndexOfRow` reads this number back, so the handlers need not
        // work out header offsets.
        grid_->SetItemData(row, NumberColumn, i);
        if (entry.command == selectCommand)
            selectRow = row;
    }
    MergeRuns(GroupColumn, &CommandAliasEntry::group);
    MergeRuns(CategoryColumn, &CommandAliasEntry::category);
    grid_->StretchColumnToFit(AliasColumn);
    // `selectRow` is still -1 when no entry has the command, as with the default argument; the
    // selection is then left alone.
    if (selectRow > 0) {
        grid_->SelectRow(selectRow);
        grid_->EnsureVisible(selectRow, AliasColumn);
    }
}

// Joins the cells of neighbouring entries with equal `field` values. With groups 5, 5, 7 the run
// ends at `i` = 2, so entries 0 and 1 are merged and `start` becomes 2; at `i` = 3 the last run
// ends with a single entry, which needs no merge. An empty list never enters the loop.
void CommandAliasEditor::MergeRuns(int column, int CommandAliasEntry::*field)
{
    const std::vector<CommandAliasEntry>& entries = aliases_.Entries();
    const int fixedRows = grid_->GetFixedRowCount();
    int start = 0;
    for (int i = 1; i <= static_cast<int>(entries.size()); ++i) {
        // A category's run also ends where its group does.
        const bool ends = i == static_cast<int>(entries.size()) || entries[i].group != entries[start].group ||
                          entries[i].*field != entries[start].*field;
        if (!ends)
            continue;
        // Entry indexes count from 0 below the header, hence the added fixed rows. This holds
        // because `FillGrid` appends the rows in entry order.
        if (i - 1 > start)
            grid_->MergeCellRange(start + fixedRows, column, i - 1 + fixedRows, column);
        start = i;
    }
}

int CommandAliasEditor::IndexOfRow(int row) const
{
    const QVariant index = grid_->GetItemData(row, NumberColumn);
    if (!index.isValid() || index.toInt() < 0 || index.toInt() >= static_cast<int>(aliases_.Entries().size()))
        return -1;
    return index.toInt();
}

// The pointer leads into the entry vector, so it is good only while that vector is not resized.
CommandAliasEntry* CommandAliasEditor::EntryOfRow(int row)
{
    const int index = IndexOfRow(row);
    return index < 0 ? nullptr : &aliases_.Entries()[index];
}

// The grid already shows the typed text when this runs, so each path that refuses it has to put
// the entry's alias back into the cell.
void CommandAliasEditor::OnEndEdit(int row, int col)
{
    CommandAliasEntry* entry = col == AliasColumn ? EntryOfRow(row) : nullptr;
    if (!entry)
        return;
    const QString typed = grid_->GetItemText(row, AliasColumn);
    // Blanks pass, as they separate several names, and so does empty text: erasing the cell
    // removes the alias.
    if (!IsValidAlias(typed)) {
        grid_->SetItemText(row, AliasColumn, entry->alias);
        ShowWarning(grid_, kProgramCaption, kInvalidAliasText.arg(typed));
        return;
    }
    if (typed.compare(entry->alias, Qt::CaseInsensitive) == 0) {
        // Another letter case is the same command name on the host's command line.
        grid_->SetItemText(row, AliasColumn, entry->alias);
        return;
    }
    entry->alias = typed;
    MarkModified();
}

void CommandAliasEditor::OnDeleteAliases()
{
    for (const int row : grid_->GetSelectedRows()) {
        CommandAliasEntry* entry = EntryOfRow(row);
        // Rows that are already empty are skipped, so deleting nothing does not mark the list as
        // modified.
        if (!entry || entry->alias.isEmpty())
            continue;
        entry->alias.clear();
        grid_->SetItemText(row, AliasColumn, {});
        MarkModified();
    }
}

void CommandAliasEditor::MarkModified()
{
    modified_ = true;
    emit Modified();
}

bool CommandAliasEditor::ResetToDefaults(const QString& supportFolder)
{
    if (!AskYesNo(grid_, kProgramCaption, GetMessageText(Message::ResetAllToDefaults)))
        return false;
    return Replace(QDir(supportFolder).filePath(kAliasDefaultsName));
}

// `ReadFile` starts its list of refused aliases anew, so the warning names only those of this
// file. It can appear although the reading succeeded, since the other aliases were taken.
bool CommandAliasEditor::Import(const QString& path)
{
    const bool read = Replace(path);
    if (!aliases_.RefusedAliases().isEmpty())
        ShowWarning(grid_, kProgramCaption, kRefusedAliasesText.arg(aliases_.RefusedAliases().join(u'\n')));
    return read;
}

bool CommandAliasEditor::Replace(const QString& path)
{
    // `ReadFile` touches only the entries that the file names. Without this step, old aliases of
    // the other commands would remain among the new ones.
    for (CommandAliasEntry& entry : aliases_.Entries())
        entry.alias.clear();
    const bool read = aliases_.ReadFile(path);
    FillGrid();
    MarkModified();
    return read;
}

bool CommandAliasEditor::Export(const QString& path) const
{
    return aliases_.WriteFile(path);
}

// Several rows may be selected; the first one decides.
int CommandAliasEditor::SelectedCommand() const
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.empty())
        return -1;
    const int index = IndexOfRow(rows.front());
    return index < 0 ? -1 : aliases_.Entries()[index].command;
}

// The loader is written only after the list was, and both must succeed. `modified_` is left as it
// is, so clearing it is up to the owner.
bool CommandAliasEditor::SaveAliases() const
{
    return aliases_.WriteFile(GetConfigPath(kAliasFileName)) &&
           aliases_.WriteLispLoader(GetConfigPath(kAliasLispFileName));
}

} // namespace kestrane
