/// "경계 폴리라인 작도" draws a picked boundary as a wide polyline; "경계 영역복사" copies what lies inside a
/// box or a closed polyline to another place.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

enum class BoundaryCopyItem : int { Box = 1, Polyline = 2 };

void DrawBoundaryPolyline(UcCadLink& link, const QString& name);
/// `param` names the item to start at; any other value starts at the box.
void BoundaryAreaCopy(UcCadLink& link, int param);

} // namespace kestrane
