/// The sheet of a column rebar drawing, made from the template drawing "LkColumn": its frame, the cell of
/// the elevation and three cells for the sections of the floor below, this floor and the floor above, and
/// the texts that the schedule fills.
#pragma once

#include "base/array.h"
#include "geometry/extents.h"
#include "members/column/column_section_cell.h"

#include <QString>

namespace kestrane {

class UcCadLink;
class UcEntList;

inline const QString kColumnSheetTemplate = QStringLiteral("LkColumn");
/// The colours that mark the frame and the cells of the template.
inline constexpr int kSheetFrameColor = 8;
inline constexpr int kSheetCellColor = 255;
inline constexpr int kSheetCellCount = 4;

/// The sheet frame first, then the cells by ascending left x; cells of one left x keep their order.
class ColumnSheetFrameArray : public UcArrayTemplate<SectionCell> {
public:
    /// At 0 to the count; another index throws.
    void InsertAt(int index, const SectionCell& frame);
    void InsertCell(const SectionCell& cell);
    /// One frame and four cells.
    bool IsUsable() const { return GetCount() == 1 + kSheetCellCount; }
};

/// The box of a polyline's points.
SectionCell GetFrameOf(PointSpan points);
/// The frames of the template read from the host, scaled by `scale` / 100.
bool ReadColumnSheetFrames(UcCadLink& link, double scale, ColumnSheetFrameArray* out);
/// The frames of template entities, unscaled.
ColumnSheetFrameArray CollectColumnSheetFrames(const UcEntList& ents);

/// The template as this system ships it, in drawing units at scale 100: the frame, the cells, the
/// headings of the section cells and the placeholders "$C", "$10" to "$13", "$20" to "$23", "$30" to "$33".
void DrawColumnSheetTemplate(UcEntList& list);

} // namespace kestrane
