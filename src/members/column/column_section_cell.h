/// A column type's section fitted into a cell of a column rebar sheet: scaled until it fills the cell but a
/// quarter, and centred there. Drawing units.
#pragma once

#include "geometry/extents.h"

namespace kestrane {

class QoEntMake;
class StdSettingsDB;
struct MbColumnType;

/// The sheets put the dimensions of a section three text heights out.
inline constexpr int kSheetDimensionOffset = 3;

struct SectionCell {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

/// What the section would take at the insertion point, dimensions included.
Extents MeasureSection(const QoEntMake& maker, const MbColumnType& type, const UcPoint& at, int dimOffset,
                       double factor);
void DrawSection(QoEntMake& maker, const StdSettingsDB& settings, const MbColumnType& type, const UcPoint& at,
                 int dimOffset, double factor);

/// Finds the factor, centres the section in the cell and draws it; answers the factor. A later section of
/// a sheet never takes a larger factor than `previousFactor`, unless that is 0.
double FitSectionInCell(QoEntMake& maker, const StdSettingsDB& settings, const SectionCell& cell,
                        const MbColumnType& type, double previousFactor);

} // namespace kestrane
