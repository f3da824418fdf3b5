/// Stairs in the member manager: picked in the drawing and reinforced there.
#pragma once

class QWidget;

namespace kestrane {

class QoStair;

/// The stair's sheet on its member page; true when closed with OK.
bool ShowStairSheet(QoStair& stair, QWidget* parent);

/// Also makes the kind known to the floor files.
void RegisterStairEditor();

} // namespace kestrane
