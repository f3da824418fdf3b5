/// The grid on which each palette command gets its aliases, and the saving of what was typed there. The
/// settings window's alias page shows it, and so does any window that edits the aliases alone.
#pragma once

#include "dialogs/system/command_aliases.h"

#include <QObject>

class QWidget;

namespace kestrane {

class CommandTable;
class KtGridCtrl;

/// One entry for every command that the palette lists, group by group, without aliases.
std::vector<CommandAliasEntry> BuildAliasEntries(const CommandTable& table);

class CommandAliasEditor : public QObject {
    Q_OBJECT

public:
    enum Column : int { NumberColumn, GroupColumn, CategoryColumn, NameColumn, AliasColumn };

    /// Reads the alias list of the config folder over the table's commands.
    explicit CommandAliasEditor(const CommandTable& table, QObject* parent = nullptr);

    /// The grid, as a child of `host` that fills it.
    KtGridCtrl* CreateGrid(QWidget* host);
    KtGridCtrl* Grid() const { return grid_; }
    /// One row per entry; the row of `selectCommand` is selected and shown.
    void FillGrid(int selectCommand = -1);

    /// The alias list and the host's loader, in the config folder. False when either could not be written.
    bool SaveAliases() const;
    bool IsModified() const { return modified_; }
    void ClearModified() { modified_ = false; }

signals:
    void Modified();

private:
    void OnEndEdit(int row, int col);
    void OnDeleteAliases();
    void MarkModified();
    CommandAliasEntry* EntryOfRow(int row);
    void MergeRuns(int column, int CommandAliasEntry::*field);

    const CommandTable& table_;
    CommandAliasList aliases_;
    KtGridCtrl* grid_ = nullptr;
    bool modified_ = false;
};

} // namespace kestrane
