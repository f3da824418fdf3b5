// The frame and the cells of the column sheet template.

#include "members/column/column_sheet.h"

#include "base/exception.h"
#include "cadlink/read_requests.h"
#include "drafting/support_drawing.h"
#include "records/ent_list.h"

namespace kestrane {

// An index equal to the count appends; anything outside throws instead of being clamped.
void ColumnSheetFrameArray::InsertAt(int index, const SectionCell& frame)
{
    if (index < 0 || index > GetCount())
        throw UcException();
    UcArrayTemplate::InsertAt(index, frame);
}

// Keeps the cells sorted by left edge. Equal edges keep their order of arrival, which is what
// keeps the stacked section cells in slot order.
void ColumnSheetFrameArray::InsertCell(const SectionCell& cell)
{
    int index = 0;
    while (index < GetCount() && (*this)[index].left <= cell.left)
        ++index;
    InsertAt(index, cell);
}

SectionCell GetFrameOf(PointSpan points)
{
    const Extents box = GetExtents(points);
    return {box.min.x, box.max.y, box.max.x, box.min.y};
}

// Answers the sheet's frame first, then the cells from left to right. If several outlines have the
// frame colour, the last one counts.
ColumnSheetFrameArray CollectColumnSheetFrames(const UcEntList& ents)
{
    ColumnSheetFrameArray cells;
    std::optional<SectionCell> sheet;
    for (const UcEnt& ent : ents) {
        if ((ent.kind != EntKind::Polyline && ent.kind != EntKind::LwPolyline) || ent.points.IsEmpty())
            continue;
        if (ent.color == kSheetFrameColor)
            sheet = GetFrameOf(ent.points);
        else if (ent.color == kSheetCellColor)
            cells.InsertCell(GetFrameOf(ent.points));
    }
    // Put in front only after the cells are sorted, since it shares its left edge with the
    // elevation cell.
    if (sheet)
        cells.InsertAt(0, *sheet);
    return cells;
}

bool ReadColumnSheetFrames(UcCadLink& link, double scale, ColumnSheetFrameArray* out)
{
    const std::optional<UcEntList> ents =
        ReadBlockEnts(link, GetSupportDrawingPath(kColumnSheetTemplate), kColumnSheetTemplate);
    if (!ents)
        return false;
    *out = CollectColumnSheetFrames(*ents);
    // The template is drawn for scale 100, so at scale 50 each edge is halved. The frames stay
    // relative to the template's origin.
    const double factor = scale / 100;
    for (SectionCell& frame : *out)
        frame = {frame.left * factor, frame.top * factor, frame.right * factor, frame.bottom * factor};
    return out->IsUsable();
}

} // namespace kestrane
