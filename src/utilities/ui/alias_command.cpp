/*
 * Runs the alias window in a loop until the user leaves it by something other than reload. A
 * reload is carried out here and now, while OK leaves a follow-up command behind.
 */
#include "utilities/ui/alias_command.h"

#include "cadlink/host_requests.h"
#include "core/app_core.h"
#include "core/follow_up_command.h"
#include "dialogs/system/command_alias_window.h"
#include "utilities/ui/utility_commands.h"

namespace kestrane {

namespace {

constexpr int kNoRow = -1;

QString SupportFolder()
{
    return theCore ? theCore->GetSupportPath() : QString();
}

void BackUpConfigFiles()
{
    if (DrawingEnvironment* environment = theCore ? theCore->GetDrawingEnvironment() : nullptr)
        environment->BackupToWorkFolder();
}

} // namespace

void OpenCommandAliases(UcCadLink& link, const CommandTable& commands, int command, QWidget* parent)
{
    // Reset first, so that leaving the window without OK keeps no follow-up from an earlier
    // command.
    SetFollowUpCommand(0);
    int select = command > 0 ? command : kNoRow;
    for (;;) {
        CUtilCommandAliasDlg dialog(commands, SupportFolder(), select, parent);
        const int result = dialog.exec();
        if (result == QDialog::Accepted) {
            BackUpConfigFiles();
            SetFollowUpCommand(utility_command::kCommandAliases);
            return;
        }
        if (result != CUtilCommandAliasDlg::kReloadResult)
            return;
        LoadAliasLisp(link);
        // The next window is built anew, so the row has to be carried over from this one.
        select = dialog.SelectedCommand();
    }
}

} // namespace kestrane
