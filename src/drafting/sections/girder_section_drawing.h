/// The section views of a girder type as entities of the drawing. A view's origin is the middle of its top
/// face.
#pragma once

#include "geometry/extents.h"
#include "schedule/girder_type.h"

namespace kestrane {

class QoEntMake;

/// The room that the views of a type take with their dimensions and titles.
struct GirderSectionSizes {
    /// 0 for a position that is not in use.
    std::array<double, kGirderPositionCount> widths{};
    double height = 0;
};

void DrawGirderTypeSection(QoEntMake& maker, const StdSettingsDB& settings, const MbGirderType& type,
                           const UcPoint& origin, int section);
/// The box that this would fill.
Extents MeasureGirderSection(const QoEntMake& maker, const MbGirderType& type, const UcPoint& origin,
                             int section);
GirderSectionSizes GetSectionExtents(const QoEntMake& maker, const MbGirderType& type);

/// The top bars, bottom bars and stirrups of a section, as three lines below `origin`.
void DrawSectionTexts(QoEntMake& maker, const StdSettingsDB& settings, const MbGirderType& type,
                      const UcPoint& origin, int section, bool withCaptions, double widthFactor = 1);

} // namespace kestrane
