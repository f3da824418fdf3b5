/// A column type as a picture: on the canvas of the schedule pages, with rows and items to highlight, and as
/// entities of the drawing. Millimetres about the section's centre.
#pragma once

#include "geometry/poly_set.h"
#include "schedule/column_type.h"

#include <QRect>

#include <span>

namespace kestrane {

class KtDrawLib;
class UcEntList;

/// A bar row to highlight: the side and the row, both counted from 1.
struct ColumnRowMark {
    int side = 0;
    int row = 0;
    bool operator==(const ColumnRowMark&) const = default;
};

void DrawColumnPreview(KtDrawLib& canvas, const QRect& target, const MbColumnType& type,
                       const StdSettingsDB& settings, std::span<const int> items = {},
                       std::span<const ColumnRowMark> rows = {});
/// The outlines of the items, highlighted ones with their hooks.
void DrawColumnItems(KtDrawLib& canvas, const MbColumnType& type, const StdSettingsDB& settings,
                     const UcPoint& centre, double size, std::span<const int> highlight = {});
/// The outlines of every item but the main hoops, for the shapes of the ties.
UcPolySet GetItemPolylines(const MbColumnType& type, const StdSettingsDB& settings, const UcPoint& centre,
                           double size);

struct SectionPlacement {
    UcPoint insert;
    /// Radians about the insert point.
    double rotation = 0;
    /// The bar size of the picture; a negative one draws a polygon's bars as hatched octagons.
    double size = 40;
    double scale = 1;
    bool highlight = false;
};

/// The bars, ties and added lines of the section as entities.
void DrawColumnSection(UcEntList& list, const MbColumnType& type, const StdSettingsDB& settings,
                       const SectionPlacement& placement);

} // namespace kestrane
