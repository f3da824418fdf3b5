/// What a dimension measures, and the picture that shows it.
#pragma once

#include "host/database/symbols.h"

namespace drafter {

class Database;

/// A length in drawing units, or an angle in radians.
double Measurement(const Dimension& dimension);

/// The style of a dimension or leader with the entity's own overrides applied.
DimStyle EffectiveDimStyle(const Entity& entity, const Database& database);
void OverrideDimVariable(Entity& entity, DimVariable variable, double value);

/// Whether `DrawDimension` knows the form: aligned or rotated.
bool IsLinear(const Dimension& dimension);
/// The entities of a linear dimension's block. Settles its line point and its text point.
std::vector<Entity> DrawDimension(Dimension& dimension, const DimStyle& style);

/// An arrowhead whose tip points along `angle`.
Entity DrawArrow(const DimStyle& style, const UcPoint& tip, double angle);
/// The block for an arrow name, made when it is a built-in one; empty for the filled arrow.
QString ProvideArrowBlock(Database& database, const QString& arrow);

} // namespace drafter
