/*
 * Turns a set of drawn entities into a filled table: texts set the tolerance, lines build the
 * grid, and whatever is left is sorted into the cells. ReadFromDrawing runs the steps in a fixed
 * order, since the grid needs the tolerance, the cell index needs the finished cells, and placing
 * anything goes through that index in FindCellAt. Entities are placed by a core area that has to
 * fit into one cell; texts that fit nowhere are kept apart.
 */
#include "plugin/table/grid_table_reader.h"

#include "base/number_format.h"
#include "geometry/offset.h"
#include "geometry/polygon.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/id_filters.h"
#include "plugin/table/dots.h"
#include "plugin/table/grid_builder.h"

namespace kestrane {
namespace {

using drafter::Entity;

// The most frequent text height sets the scale for the whole table: texts of 2.5 give a tolerance
// of 0.5.
constexpr double kTolerancesPerTextHeight = 5;

/// Of equally frequent heights the first; 0 without a text.
double GetMostFrequentHeight(const Database& db, IdSpan texts)
{
    // Keeps the heights in the order of the texts, which a hash does not have; max_element then
    // takes the first of equals.
    std::vector<double> heights;
    QHash<double, int> counts;
    for (const ObjectId id : texts)
        ++counts[heights.emplace_back(GetTextOrMText(*db.Find(id)).value_or(TextData()).height)];
    const auto most =
        std::ranges::max_element(heights, {}, [&](double height) { return counts.value(height); });
    return most == heights.end() ? 0 : *most;
}

/// False for an entity of a kind that rules no tables.
bool AddLines(GridBuilder& builder, const Entity& entity)
{
    if (const auto line = GetLineEnds(entity)) {
        builder.AddLine(line->start, line->end);
    } else if (GetEntKind(entity) == EntKind::LwPolyline) {
        const auto [points, bulges] = GetPolylinePoints(entity).value_or(BulgePolyline());
        for (int i = 1; i < points.GetCount(); ++i) {
            // The bulge at i - 1 belongs to the segment that ends at point i; arcs rule nothing
            // and are passed over.
            if (GetBulgeAt(bulges, i - 1) == 0)
                builder.AddLine(points[i - 1], points[i]);
        }
    } else if (const PointList corners = GetSolidCorners(entity); !corners.IsEmpty()) {
        // A solid without area, as schedules use for a line that carries data.
        if (corners[0] == corners[2] && corners[0] == corners[3])
            builder.AddLine(corners[0], corners[1]);
    } else {
        return false;
    }
    // Also true for a polyline of arcs or a solid with area, which gave no line; the caller then
    // does not place them in a cell either.
    return true;
}

struct CellContent {
    // Without points the entity has no place and is not assigned.
    PointList points;
    /// What must lie inside a cell.
    Extents core = {};
    QString text = {};
    double height = 0;
};

CellContent ReadTextContent(const Database& db, const Entity& entity)
{
    const TextData text = GetTextOrMText(entity).value_or(TextData());
    PointList box = entity.AsAnyText() ? GetTextBox(entity) : GetEntityPoints(db, entity);
    if (box.IsEmpty())
        return {};
    // The ring is closed and given a known direction first, because that direction decides to
    // which side the offset goes.
    MakeCounterClockwise(box, Closing::Close);
    // Only the middle line counts, so a text may touch the rulings.
    const PointList middle = OffsetPolyline(box, text.height / 2);
    // Where the offset leaves nothing, the whole box has to fit into the cell.
    const Extents core = GetExtents(middle.IsEmpty() ? box : middle);
    return {std::move(box), core, text.text, text.height};
}

CellContent ReadContent(const Database& db, const Entity& entity)
{
    const EntKind kind = GetEntKind(entity);
    if (IsTextKind(kind))
        return ReadTextContent(db, entity);
    // A block is placed by the centre of its extents, so it may reach over the rulings. Other
    // kinds, except texts, must lie inside with all their points.
    CellContent content;
    if (kind != EntKind::Insert)
        content.points = GetEntityPoints(db, entity);
    else if (const auto box = GetEntExtents(db, entity))
        content.points = {box->Center()};
    if (kind == EntKind::Dimension)
        content.text = FormatDecimal(GetDimensionValue(db, entity), 0);
    content.core = GetExtents(content.points);
    return content;
}

// Either range is enough. With a cell side of 100 and texts of 2.5, sizes from 0.5 to below 5 pass
// by the cell, and from 0.25 to below 1.75 by the text.
bool HasSizeOfBarDot(double size, double cellSide, double textHeight)
{
    return (size >= cellSide / 200 && size < cellSide / 20) ||
           (size >= textHeight / 10 && size < 0.7 * textHeight);
}

} // namespace

bool GridTableReader::ReadFromDrawing(IdSpan ids, const std::optional<LineSegment>& window)
{
    table_.Clear();
    cellIndex_ = BoxIndex();
    ObjectIds others;
    AddIdsUnique(others, ids);
    // From here on all ids can be found, which the unchecked lookups below rely on.
    std::erase_if(others, [this](ObjectId id) { return !db_.Find(id); });
    ObjectIds toPlace = FilterIdsByKinds(db_, others, std::array{EntKind::Text, EntKind::MText});
    RemoveIds(others, toPlace);
    const double textHeight = GetMostFrequentHeight(db_, toPlace);
    // Without a height there is no tolerance to work with. The table has been cleared by then.
    if (!(textHeight > 0))
        return false;
    // Must be set before the builder is made, because its constructor hands the tolerance on to
    // the collectors.
    table_.tolerance = textHeight / kTolerancesPerTextHeight;

    GridBuilder builder(table_, window);
    PointList dots;
    for (const ObjectId id : others) {
        const Entity& entity = *db_.Find(id);
        // Asked before AddLines, which would take a circle drawn with many short segments for
        // rulings.
        if (const std::optional<UcPoint> dot = IsDot(db_, entity, table_.tolerance))
            dots.Add(*dot);
        else if (!AddLines(builder, entity))
            toPlace.push_back(id);
    }
    if (!builder.BuildGrid())
        return false;

    IndexCells();
    for (const ObjectId id : toPlace)
        AssignEntity(id);
    for (const UcCurve& line : builder.LooseLines())
        AssignLine(line);
    // Comes after the texts, whose heights AssignEntity stores in the cells, because dots are
    // measured against the table's common text height.
    AssignDots(MergeDots(dots));
    return true;
}

void GridTableReader::IndexCells()
{
    // A cell without bounds still gets an entry, so that an index found here is also the cell's
    // place in Cells().
    std::vector<Extents> boxes;
    for (const UcGridCell& cell : table_.Cells()) {
        const std::optional<CellRect> rect = table_.GetCellBounds(&cell);
        boxes.push_back(rect ? GetExtents(std::array{rect->topLeft, rect->bottomRight}) : Extents());
    }
    cellIndex_ = BoxIndex(boxes);
}

UcGridCell* GridTableReader::FindCellAt(const UcPoint& a, const UcPoint& b) const
{
    for (const int index : cellIndex_.FindAt(a)) {
        UcGridCell& cell = table_.Cells()[index];
        const CellRect rect = *table_.GetCellBounds(&cell);
        const auto holds = [&rect](const UcPoint& p) {
            // The y axis points up, so the top left corner has the larger y. The comparisons are
            // strict, and a point on a ruling belongs to neither neighbour.
            return p.x > rect.topLeft.x && p.x < rect.bottomRight.x && p.y > rect.bottomRight.y &&
                   p.y < rect.topLeft.y;
        };
        if (holds(a) && holds(b))
            return &cell;
    }
    return nullptr;
}

bool GridTableReader::AssignEntity(ObjectId id)
{
    const Entity* entity = db_.Find(id);
    CellContent content = entity ? ReadContent(db_, *entity) : CellContent();
    if (content.points.IsEmpty())
        return false;
    const EntKind kind = GetEntKind(*entity);
    UcGridCell* cell = FindCellAt(content.core.min, content.core.max);
    // Texts alone are kept when no cell holds them; other kinds are refused.
    if (!cell && !IsTextKind(kind))
        return false;
    AddRecord(cell ? cell->ents : table_.outsideTexts, id, std::move(content.points), kind,
              GetEntColor(db_, *entity), entity->properties.layer, content.text);
    // The last text placed in a cell sets its height; entities without one leave it alone.
    if (cell && content.height != 0)
        cell->textHeight = content.height;
    return true;
}

void GridTableReader::AssignLine(const UcCurve& line)
{
    // A loose line that crosses from one cell into another belongs to neither and stays with the
    // table.
    UcGridCell* cell = FindCellAt(line.start, line.end);
    (cell ? cell->curves : table_.looseLines).Add(line);
}

void GridTableReader::AssignDots(PointSpan dots)
{
    const double textHeight = table_.GetCommonTextHeight();
    for (const UcPoint& dot : dots) {
        UcGridCell* cell = FindCellAt(dot, dot);
        const std::optional<CellRect> rect = table_.GetCellBounds(cell);
        // The shorter side counts, so a long narrow cell does not let large circles pass as bars.
        // Dots that fail are dropped.
        if (rect && HasSizeOfBarDot(dot.z, std::min(rect->Width(), rect->Height()), textHeight)) {
            cell->dots.Add(dot);
            table_.dotSizes.AddUnique(dot.z);
        }
    }
}

} // namespace kestrane
