/// "멀티스케일" rescales picked blocks, texts, dimensions or any entities by a factor; "치수선 작도" draws a
/// dimension sized for one of five preset drawing scales.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

/// `param` names the item to start at; any other value starts at the remembered one.
void MultiScale(UcCadLink& link, int param, const QString& title);
void DrawScaledDimension(UcCadLink& link, int param);

} // namespace kestrane
