/// The page of the system settings on which the command aliases are edited: the names that the user types
/// on the drawing host's command line in place of a palette command.
#pragma once

#include "dialogs/system/command_alias_editor.h"
#include "widgets/dialogs/option_page.h"

namespace kestrane {

class DrawingEnvironment;

class CSetSysAliasDlg : public OptionPage {
    Q_OBJECT

public:
    CSetSysAliasDlg(const CommandTable& commands, DrawingEnvironment& environment, QWidget* parent = nullptr);

    void Load(const std::any& data, qint64 extra) override;
    /// Writes the alias list and the host's loader when an alias changed.
    bool Store() override;
    void Export() override;
    void Import(bool more) override;

    /// Set once the files were written: the host must then load its aliases again.
    bool AliasesApplied() const { return applied_; }
    const CommandAliasEditor& Editor() const { return editor_; }

private:
    CommandAliasEditor editor_;
    DrawingEnvironment& environment_;
    bool applied_ = false;
};

} // namespace kestrane
