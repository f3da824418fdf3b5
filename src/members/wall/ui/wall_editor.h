/// Makes walls editable in the member manager: picked with their mark, made from outlines, their count-bar
/// groups placed and deleted, and their recognition options on the scan page.
#pragma once

class QWidget;

namespace kestrane {

class QoObject;

/// Also registers the member kinds of walls and balconies.
void RegisterWallEditor();

/// The member page of walls and balcony parapets; a wall that a rebar object holds only shows, and is edited
/// through that object's pages. True on OK.
bool EditWalls(QWidget* parent, QoObject& buffer, bool readOnly);

} // namespace kestrane
