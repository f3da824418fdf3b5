/// Ramps in the member manager: picked in the drawing, reinforced and drawn there, and edited in their
/// sheet "경사로".
#pragma once

class QWidget;

namespace kestrane {

class QoRamp;
class RbRamp;

/// The member page, and with a rebar object its two rebar pages, which the sheet opens on; true when
/// closed with OK. The pages write into the ramp and the object at once.
bool ShowCommandMenu(QoRamp& ramp, RbRamp* rebar, QWidget* parent);

/// Also makes the kind known to the floor files.
void RegisterRampEditor();

} // namespace kestrane
