/// The command that adds bar lists and worksheets to the nesting project.
#pragma once

class QWidget;

namespace kestrane {

class WovAppData;

/// Asks for files and for their columns. True when sheets were added.
bool ImportFiles(WovAppData& data, QWidget* owner);

} // namespace kestrane
