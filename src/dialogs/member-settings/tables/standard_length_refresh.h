/// After covers or hooks changed: the standard hoop, tie and stirrup lengths of the building's column and
/// girder lists are made again, and the user is told what was and what still needs it.
#pragma once

class QWidget;

namespace kestrane {

class BuildingObject;

void RefreshStandardLengths(BuildingObject& building, bool columns, bool girders, QWidget* parent);

} // namespace kestrane
