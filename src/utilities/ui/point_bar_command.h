/// "점철근 유틸리티": the point bars of a selection counted by colour into a legend, or those of one colour
/// made the drawing's selection.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

enum class PointBarItem : int { Count = 1, SelectByColour = 2 };

/// `param` names the item to start at; any other value starts at the remembered one.
void PointBarUtility(UcCadLink& link, int param, const QString& title);

} // namespace kestrane
