/// The window "명령어 설정", in which the user names palette commands for the drawing host's command line,
/// restores the shipped names, and exchanges lists of names with other installations.
#pragma once

#include "dialogs/system/command_alias_editor.h"

#include <QDialog>

class QPushButton;

namespace kestrane {

class CUtilCommandAliasDlg : public QDialog {
    Q_OBJECT

public:
    /// The result of "&Reload": the aliases are saved, and the host is to load them before the window
    /// opens again.
    static constexpr int kReloadResult = 1097;

    /// The row of `selectCommand` is selected on opening; -1 selects none. The shipped defaults are read
    /// from `supportFolder`.
    CUtilCommandAliasDlg(const CommandTable& commands, QString supportFolder, int selectCommand,
                         QWidget* parent = nullptr);

    /// The command of the selected row, for opening the window again where it was.
    int SelectedCommand() const { return editor_.SelectedCommand(); }

    void accept() override;

private:
    void Reload();
    void ResetToDefaults();
    void ExportList();
    void ImportList();
    /// Both files, or a message and false.
    bool Save();

    CommandAliasEditor editor_;
    QString supportFolder_;
    QPushButton* ok_;
};

} // namespace kestrane
