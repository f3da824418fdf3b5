/// The system settings window: the drawing options, the colours of the drawing categories and of the bars.
#pragma once

class QWidget;

namespace kestrane {

class COptionMainDlg;
class DrawingEnvironment;

/// Adds the system pages, which edit `environment`, to an empty sheet.
void AddSystemSettingsPages(COptionMainDlg& sheet, DrawingEnvironment& environment);

/// Runs the window on the installed environment. On OK the environment is written and backed up in the
/// work folder; the answer says whether the user confirmed.
bool RunSystemSettingsSheet(QWidget* parent);

} // namespace kestrane
