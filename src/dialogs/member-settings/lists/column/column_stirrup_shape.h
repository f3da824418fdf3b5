/// The shape button of a column's hoops and ties: its picture, and the picker that it opens.
#pragma once

#include <vector>

class QPushButton;

namespace kestrane {

class MbColumnType;
class StdSettingsDB;

/// Shows the items' shape on the button: a single item's own picture, several items' shape when they
/// share one, else nothing.
void ShowStirrupShape(QPushButton& button, const MbColumnType& type, const StdSettingsDB& settings,
                      const std::vector<int>& items);

/// Opens the picker beside the button for the selected items: a hoop without a shape code chooses
/// among its hook variants, anything else among the shapes that its letter may take in the section.
/// Several items must all be X ties. True when the items took the choice.
bool ChooseStirrupShape(QPushButton& button, MbColumnType& type, const StdSettingsDB& settings,
                        const std::vector<int>& items);

} // namespace kestrane
