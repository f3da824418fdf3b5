/// Qt's own file dialog with columns wide enough for what they show.
#pragma once

class QFileDialog;

namespace kestrane {

/// Lets the dialog's size, type and date columns take the width of their texts, and the names the rest.
void FitFileDialogColumns(QFileDialog& dialog);

} // namespace kestrane
