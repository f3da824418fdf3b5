/// The questions of a list page's Copy From and Find: which building to copy from, how, and which mark
/// to look for.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kestrane {

class BuildingObject;

/// A menu of the project's buildings, `current` greyed; null when nothing was chosen.
BuildingObject* PickSourceBuilding(const BuildingObject& current, QWidget* owner);

enum class CopyChoice { None = 0, Replace = 1, Add = 2 };
/// Replace the list by the building's, or add its types to it.
CopyChoice AskCopyChoice(const QString& buildingName, QWidget* owner);

/// The input box "Find", whose pick button takes a text from the drawing; the text when confirmed.
std::optional<QString> AskMarkToFind(QWidget* owner);

} // namespace kestrane
