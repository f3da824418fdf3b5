/// The system settings window: the defaults of this installation, the drawing options, the colours of
/// categories and layers, the bar colours and the command aliases, each on a page of one sheet.
#pragma once

#include "dialogs/system-settings/drawing_settings_page.h"
#include "dialogs/system-settings/system_defaults.h"

namespace kestrane {

class CommandTable;

struct SystemSettingsRun {
    /// `QDialog::Accepted`, `Rejected`, or a result of the default page's buttons.
    int result = 0;
    /// The host must load its command aliases again.
    bool aliasesApplied = false;
};

/// After OK the environment is written and copied to the work folder.
SystemSettingsRun RunSystemSettingsSheet(SystemDefaultsHost& host, DrawingEnvironment& environment,
                                         BarStandardSwitches standards, const CommandTable& commands,
                                         QWidget* parent);

} // namespace kestrane
