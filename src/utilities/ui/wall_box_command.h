/// "벽체 일람박스": boxed tables of a wall type's bars drawn beside its mark, and elliptical tag leaders;
/// and the scale of the boxes, which then hands back to it.
#pragma once

class QString;
class QWidget;

namespace kestrane {

class UcCadLink;

/// `param` 1 to 4 starts at that item, anything else at the remembered one.
void WallBoxCommand(UcCadLink& link, int param, const QString& title);
void WallBoxScale(UcCadLink& link, QWidget* parent);

} // namespace kestrane
