/*
 * Connects the command alias editor to the settings sheet. An edit in the grid marks the page
 * modified, and Store saves the aliases and clears both modified marks only once that worked.
 * Export and import act on the whole drawing environment, not just on the aliases.
 */
#include "dialogs/system-settings/alias_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

CSetSysAliasDlg::CSetSysAliasDlg(const CommandTable& commands, DrawingEnvironment& environment, QWidget* parent)
    : OptionPage(parent), editor_(commands), environment_(environment)
{
    connect(&editor_, &CommandAliasEditor::Modified, this, [this] { SetModified(); });
}

void CSetSysAliasDlg::Load(const std::any&, qint64)
{
    // Load can run more than once; the grid is created the first time and only refilled after
    // that.
    if (!editor_.Grid())
        editor_.CreateGrid(this);
    editor_.FillGrid();
}

bool CSetSysAliasDlg::Store()
{
    if (editor_.IsModified()) {
        if (!editor_.SaveAliases()) {
            // The sheet stays on this page, with the aliases still to be saved.
            ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed), MessageIcon::Error);
            // Returning before the marks are cleared lets the next Store try the save again.
            return false;
        }
        applied_ = true;
    }
    editor_.ClearModified();
    SetModified(false);
    return true;
}

void CSetSysAliasDlg::Export()
{
    environment_.ExportZip(this);
}

void CSetSysAliasDlg::Import(bool)
{
    // After a successful import the whole settings window closes, not only this page.
    if (environment_.ImportZip(this))
        window()->close();
}

} // namespace kestrane
