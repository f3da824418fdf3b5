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
    /// Every alias from the shipped defaults of `supportFolder`, after the user agreed; false when not asked
    /// to or when the defaults cannot be read.
    bool ResetToDefaults(const QString& supportFolder);
    /// Every alias from a list file; the aliases that hold no command name are named to the user.
    bool Import(const QString& path);
    bool Export(const QString& path) const;
    /// The command of the first selected row, or -1.
    int SelectedCommand() const;
    bool IsModified() const { return modified_; }
    void ClearModified() { modified_ = false; }

signals:
    void Modified();

private:
    void OnEndEdit(int row, int col);
    /// Reads `path` over emptied aliases and shows them.
    bool Replace(const QString& path);
    void OnDeleteAliases();
    void MarkModified();
    CommandAliasEntry* EntryOfRow(int row);
    /// The entry's index in the list, or -1 for a row without one.
    int IndexOfRow(int row) const;
    void MergeRuns(int column, int CommandAliasEntry::*field);

    const CommandTable& table_;
    CommandAliasList aliases_;
    KtGridCtrl* grid_ = nullptr;
    bool modified_ = false;
};

} // namespace kestrane
