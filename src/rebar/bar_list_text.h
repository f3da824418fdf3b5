/// The line of the bar list that a tagged entity carries in its extended data.
#pragma once

#include <QString>

namespace kestrane {

struct UcEnt;

void SetBarListText(UcEnt& entity, const QString& text);
/// Empty when the entity has none.
QString GetBarListText(const UcEnt& entity);

} // namespace kestrane
