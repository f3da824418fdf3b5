/// Stairs in the member manager: picked in the drawing and reinforced there.
#pragma once

class QString;
class QWidget;

namespace kestrane {

class QoStair;
class RbStair;

/// The stair's sheet on its member page, and with a rebar object its rebar pages, which edit it; true when
/// closed with OK.
bool ShowCommandMenu(QoStair& stair, QWidget* parent, RbStair* rebar);
/// Gives a new stair the floor and the mark, and shows its sheet when the floor has the mark's type; true
/// when the sheet was closed with OK.
bool SetupStairFromSchedule(QoStair& stair, const QString& mark, int floor, QWidget* parent);

/// Also makes the kind known to the floor files.
void RegisterStairEditor();

} // namespace kestrane
