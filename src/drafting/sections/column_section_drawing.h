/// A column type's section as entities of the drawing, with its dimensions, for schedule tables. The
/// section stands about `insert`, turned upright when it is wider than deep.
#pragma once

#include "geometry/plane.h"
#include "schedule/column_type.h"

namespace kestrane {

class QoEntMake;

void DrawColumnSectionWithDimensions(QoEntMake& maker, const StdSettingsDB& settings, const MbColumnType& type,
                                     const UcPoint& insert, double dimensionFactor, double scale);

} // namespace kestrane
