/// The choice of a drawing colour index, as the colour chooser offers it.
#pragma once

class QWidget;

namespace kestrane {

/// Runs the chooser on `colour`; on OK stores the chosen index and answers true, else leaves it.
bool ChooseColor(int& colour, QWidget* parent = nullptr);

} // namespace kestrane
