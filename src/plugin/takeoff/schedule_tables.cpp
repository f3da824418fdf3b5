/*
 * Reads schedules that are drawn, not stored, as tables. Three collectors find the table boxes:
 * from closed polylines inside a block, from the vertical line right of a marker block, or from
 * lines on a named layer. Each hands a box and its entities to ReadScheduleTable, which builds a
 * grid, takes headings from row 0 and items from the rows below, and answers a text height; at 0
 * the table is dropped. The collectors that select in the view run CheckZoomAll first and stop at
 * the first table that fails it.
 */
#include "plugin/takeoff/schedule_tables.h"

#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "host/editor/document.h"
#include "platform/prompts.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/id_filters.h"
#include "plugin/input/selections.h"
#include "plugin/input/user_input.h"
#include "plugin/table/grid_table_reader.h"
#include "plugin/table/ruling_grid.h"

namespace kestrane {
namespace {

constexpr double kRectTolerance = 0.1;
constexpr double kFrameTolerance = 0.01;
const QString kZoomAllMessage =
    QStringLiteral("Wkz : 물량추출을 위해 화면 Zoom All이 필요합니다.\n\n주의) 물량추출이 실패했습니다.");
const QString kNxTableLayer = QStringLiteral("NX_TABLE");
const QString kMarkerPrefix = QStringLiteral("kp-");

struct HeaderRule {
    QStringList pieces;
    ScheduleHeader kind;
};

// The first rule whose pieces all occur wins, so the order counts. A total length heading (총길이)
// also holds both pieces of Length, and a unit weight heading (단위중량) both pieces of Weight, so
// their rules stand earlier.
const std::vector<HeaderRule>& HeaderRules()
{
    static const std::vector<HeaderRule> rules = {
        {{u"부"_s, u"호"_s}, ScheduleHeader::Mark},
        {{u"번"_s, u"호"_s}, ScheduleHeader::Mark},
        {{u"직"_s, u"경"_s}, ScheduleHeader::Size},
        {{u"규"_s, u"격"_s}, ScheduleHeader::Size},
        {{u"형"_s, u"상"_s}, ScheduleHeader::Shape},
        {{u"형"_s, u"태"_s}, ScheduleHeader::Shape},
        {{u"SHAPE"_s}, ScheduleHeader::Shape},
        {{u"형"_s, u"번"_s}, ScheduleHeader::TypeNumber},
        {{u"수"_s, u"량"_s}, ScheduleHeader::Count},
        {{u"개"_s, u"수"_s}, ScheduleHeader::Count},
        {{u"갯"_s, u"수"_s}, ScheduleHeader::Count},
        {{u"총"_s, u"길"_s, u"이"_s}, ScheduleHeader::TotalLength},
        {{u"단"_s, u"위"_s, u"중"_s}, ScheduleHeader::Other},
        {{u"중"_s, u"량"_s}, ScheduleHeader::Weight},
        {{u"길"_s, u"이"_s}, ScheduleHeader::Length},
        {{u"부재명"_s}, ScheduleHeader::Member},
    };
    return rules;
}

bool IsVisible(const Database& db, ObjectId id)
{
    const drafter::Entity* entity = db.Find(id);
    return entity && entity->properties.visible;
}

QString BlockName(const Database& db, ObjectId id)
{
    const auto* insert = db.FindShape<drafter::Insert>(id);
    return insert ? insert->block : QString();
}

QString LayerOf(const Database& db, ObjectId id)
{
    const drafter::Entity* entity = db.Find(id);
    return entity ? entity->properties.layer.ToString() : QString();
}

std::optional<Extents> ExtentsOf(const Database& db, ObjectId id)
{
    const drafter::Entity* entity = db.Find(id);
    return entity ? GetEntExtents(db, *entity) : std::nullopt;
}

/// Horizontal and vertical lines, by how little their ends differ.
RulingGrid SortLines(const Database& db, IdSpan lines, double tolerance)
{
    RulingGrid grid;
    for (const ObjectId id : lines) {
        const drafter::Entity* entity = db.Find(id);
        const std::optional<LineSegment> ends = entity ? GetLineEnds(*entity) : std::nullopt;
        if (!ends)
            continue;
        // Horizontal is tested first, so a line shorter than the tolerance both ways counts as
        // horizontal. With tolerance 1, a line from (0, 0) to (50, 0.4) is horizontal, and one to
        // (50, 3) goes into neither array.
        if (std::abs(ends->start.y - ends->end.y) < tolerance)
            grid.horizontalLines.AddSegment(ends->start, ends->end);
        else if (std::abs(ends->start.x - ends->end.x) < tolerance)
            grid.verticalLines.AddSegment(ends->start, ends->end);
    }
    return grid;
}

bool SameSegment(const UcCurve& a, const UcCurve& b, double tolerance)
{
    const auto same = [tolerance](const UcPoint& p, const UcPoint& q) { return p.IsWithin(q, tolerance); };
    return (same(a.start, b.start) && same(a.end, b.end)) || (same(a.start, b.end) && same(a.end, b.start));
}

/// The nearest vertical lines on either side of a marker, kept once for each pair.
bool FindMarkerBorderPair(UcCurveArray& pairs, const UcCurveArray& verticals, const UcPoint& centre,
                          const UcPoint& probeStart, const UcPoint& probeEnd)
{
    std::optional<UcCurve> left;
    std::optional<UcCurve> right;
    double leftDistance = 0;
    double rightDistance = 0;
    for (const UcCurve& line : verticals) {
        if (!DoSegmentsIntersect(line.start, line.end, probeStart, probeEnd, kRectTolerance))
            continue;
        const bool isLeft = GetPointSide(centre, centre + UcPoint{0, 10}, line.start) == LineSide::Left;
        const UcPoint foot = ProjectPointOnLine(centre, line.start, line.end);
        const double distance = std::hypot(foot.x - centre.x, foot.y - centre.y);
        std::optional<UcCurve>& kept = isLeft ? left : right;
        double& keptDistance = isLeft ? leftDistance : rightDistance;
        if (!kept || distance < keptDistance) {
            kept = line;
            keptDistance = distance;
        }
    }
    if (!left || !right)
        return false;
    // The array is flat: the left line of a pair is at an even index and the right one follows it.
    // Several markers in one table find the same two lines, and this check keeps the table from
    // being read once for each.
    for (int i = 0; i + 1 < pairs.GetCount(); i += 2) {
        if (SameSegment(pairs[i], *left, kRectTolerance) && SameSegment(pairs[i + 1], *right, kRectTolerance))
            return true;
    }
    pairs.Add(*left);
    pairs.Add(*right);
    return true;
}

struct Frame {
    Extents box;
    QString name;
    ObjectIds ids;
};

/// The closed polylines of a block are the frames of its tables; the text above a frame is its name.
std::vector<Frame> FindNxTableFrames(const Database& db, IdSpan ids)
{
    std::vector<Frame> frames;
    for (const ObjectId id : ids) {
        const drafter::Entity* entity = db.Find(id);
        const std::optional<BulgePolyline> polyline =
            entity && GetEntKind(*entity) == EntKind::LwPolyline ? GetPolylinePoints(*entity) : std::nullopt;
        if (!polyline)
            continue;
        const PointList& points = polyline->points;
        const std::size_t count = points.size();
        if (count <= 3 || !points[0].IsWithin(points[count - 1], kRectTolerance))
            continue;
        const Extents box = GetExtents(points);
        const auto holder = std::ranges::find_if(frames, [&](const Frame& frame) {
            return IsPointInRect(points[0], frame.box.min, frame.box.max, kRectTolerance);
        });
        if (holder != frames.end()) {
            holder->box = box;
        } else if (std::ranges::none_of(frames, [&](const Frame& frame) {
                       return (frame.box.min.IsWithin(box.min, kFrameTolerance) &&
                               frame.box.max.IsWithin(box.max, kFrameTolerance));
                   })) {
            frames.push_back({box, {}, {}});
        }
    }
    // A second pass is needed because the frames must be known before entities are shared out. The
    // centre of an entity decides, and the first frame that holds it takes it; a text outside the
    // frames can still be a name.
    for (const ObjectId id : ids) {
        const std::optional<Extents> box = ExtentsOf(db, id);
        if (!box)
            continue;
        const UcPoint centre = box->Center();
        const auto holder = std::ranges::find_if(frames, [&](const Frame& frame) {
            return IsPointInRect(centre, frame.box.min, frame.box.max, kRectTolerance);
        });
        if (holder != frames.end()) {
            holder->ids.push_back(id);
            continue;
        }
        const drafter::Entity* entity = db.Find(id);
        const std::optional<TextData> text =
            entity && GetEntKind(*entity) == EntKind::Text ? GetTextData(*entity) : std::nullopt;
        if (!text)
            continue;
        // The text names every frame that lies below it and spans its centre in x, and a later
        // text overwrites an earlier one. The last opening bracket and what follows are cut off:
        // "C1(A)(2)" becomes "C1(A)".
        for (Frame& frame : frames) {
            if (frame.box.max.y < centre.y && frame.box.min.x < centre.x && centre.x < frame.box.max.x) {
                const qsizetype bracket = text->text.lastIndexOf(u'(');
                frame.name = bracket >= 0 ? text->text.left(bracket) : text->text;
            }
        }
    }
    return frames;
}

} // namespace

// Each piece need only occur somewhere, so "길 이(m)" is a Length despite the space. Upper-casing
// makes "Shape" match the rule for "SHAPE". A heading that fits no rule, an empty one too, is
// Other.
ScheduleHeader ClassifyScheduleHeader(const QString& text)
{
    const QString upper = text.toUpper();
    for (const HeaderRule& rule : HeaderRules()) {
        if (std::ranges::all_of(rule.pieces, [&](const QString& piece) { return upper.contains(piece); }))
            return rule.kind;
    }
    return ScheduleHeader::Other;
}

// CollectMarkerTables and CollectLayerTables call this before SelectInWindow, so that a table
// partly out of view ends the run with a message and is not read.
bool ScheduleTableReader::CheckZoomAll(const UcPoint& corner, const UcPoint& opposite) const
{
    const Extents view = GetViewCorners(input_.editor);
    if (IsPointInRect(corner, view.min, view.max, kRectTolerance) &&
        IsPointInRect(opposite, view.min, view.max, kRectTolerance))
        return true;
    CurrentPrompts().ShowMessage({kZoomAllMessage, MessageIcon::Error});
    return false;
}

// A return of 0 can leave the table partly filled, so the callers add it to their list only on
// another answer. The height is that of the first heading whose cell composes its text; one blank
// heading ends the reading with 0.
double ScheduleTableReader::ReadScheduleTable(TakeoffTable& table, IdSpan ids, const UcPoint& corner,
                                              const UcPoint& opposite, ScheduleReading mode) const
{
    const Database& db = input_.editor.Doc().Db();
    UcGridTable grid;
    GridTableReader reader(db, grid);
    if (!reader.ReadFromDrawing(ids, LineSegment{corner, opposite}))
        return 0;
    const int rows = grid.GetRowCount();
    const int columns = std::min(grid.GetColumnCount(), kTakeoffColumns);
    int shapeColumn = -1;
    double textHeight = 0;
    for (int i = 0; i < columns; ++i) {
        const QString heading = grid.GetCellText(0, i, false);
        if (heading.isEmpty())
            return 0;
        table.header[i] = heading;
        // With several shape headings the last one counts; with none, shapeColumn stays -1 and
        // matches no column below.
        if (ClassifyScheduleHeader(heading) == ScheduleHeader::Shape)
            shapeColumn = i;
        if (textHeight == 0) {
            UcGridCell* cell = grid.GetCell(0, i);
            const std::optional<CellRect> bounds = grid.GetCellBounds(cell);
            if (cell && bounds && cell->ComposeText(*bounds))
                textHeight = cell->textHeight;
        }
    }
    const UcGridCell* head = grid.GetCell(0, 0);
    // A heading merged over two rows puts the first item in row 2. If the merge reaches the last
    // row, as with 2 of 2, reading starts at row 1 instead, so that the rows under the first are
    // still looked at.
    int firstRow = head ? head->Range().RowCount() : 1;
    if (firstRow == rows)
        firstRow = 1;
    for (int r = firstRow; r < rows; ++r) {
        const UcGridCell* first = grid.GetCell(r, 0);
        if (!first || first->Range().firstColumn != first->Range().lastColumn)
            continue;
        TakeoffTableRow row;
        row.cells = QStringList(columns, QString());
        for (int j = 0; j < columns; ++j) {
            UcGridCell* cell = grid.GetCell(r, j);
            if (!cell)
                continue;
            const std::optional<CellRect> bounds = grid.GetCellBounds(cell);
            // A shape cell keeps geometry and no text, so row.cells[j] stays empty. The entities
            // within the cell are selected by kind and handed to the reader before row.shape takes
            // cell->ents. A shape cell without bounds is read as plain text.
            if (mode == ScheduleReading::KeepShapes && j == shapeColumn && bounds) {
                static constexpr std::array kShapeKinds = {EntKind::Line, EntKind::LwPolyline, EntKind::Arc,
                                                           EntKind::Circle};
                for (const ObjectId id : SelectInWindow(input_, bounds->topLeft, bounds->bottomRight,
                                                        SelectMode::Window, kShapeKinds))
                    reader.AssignEntity(id);
                row.shape.AddEntities(cell->ents, bounds->topLeft, bounds->bottomRight);
                continue;
            }
            row.cells[j] = grid.GetCellText(r, j, true);
            // A cell that holds one block reference and nothing else is given by its block name,
            // which replaces the text read above. Attributes are gathered per row, not per cell,
            // so those of several columns follow one another.
            if (mode == ScheduleReading::BlockNames && cell->ents.GetCount() == 1 &&
                cell->ents[0].kind == EntKind::Insert) {
                const ObjectId reference = ToObjectId(cell->ents[0].handle);
                row.cells[j] = BlockName(db, reference);
                if (const drafter::Entity* entity = db.Find(reference)) {
                    const AttributeTexts attributes = GetAttributes(*entity);
                    row.tags.append(attributes.tags);
                    row.values.append(attributes.values);
                }
            }
        }
        table.rows.push_back(std::move(row));
    }
    return textHeight;
}

// No span means the whole drawing, whereas an empty span means nothing to look at, so callers must
// not pass one for the other.
ObjectIds ScheduleTableReader::EntitiesOfKind(std::optional<IdSpan> entities, EntKind kind) const
{
    const Database& db = input_.editor.Doc().Db();
    return entities ? FilterIdsByKind(db, *entities, kind) : SelectAllOfKind(input_, kind);
}

// Works on the entities of the block itself and selects nothing in the view, so it needs no zoom
// check. The layer name only has to start with the prefix, as NX_TABLE_2 does. The count includes
// tables that were in the list before the call.
int ScheduleTableReader::CollectNxTables(TakeoffTableList& tables, std::optional<IdSpan> entities) const
{
    const Database& db = input_.editor.Doc().Db();
    for (const ObjectId id : EntitiesOfKind(entities, EntKind::Insert)) {
        const QString block = BlockName(db, id);
        if (!LayerOf(db, id).startsWith(kNxTableLayer) || !IsVisible(db, id) || !db.Blocks().Has(block))
            continue;
        for (Frame& frame : FindNxTableFrames(db, db.Entities(block))) {
            auto table = std::make_unique<TakeoffTable>();
            table->name = frame.name;
            if (ReadScheduleTable(*table, frame.ids, frame.box.min, frame.box.max,
                                  ScheduleReading::BlockNames) != 0)
                tables.push_back(std::move(table));
        }
    }
    return static_cast<int>(tables.size());
}

std::optional<int> ScheduleTableReader::CollectMarkerTables(TakeoffTableList& tables,
                                                            std::optional<IdSpan> entities) const
{
    const Database& db = input_.editor.Doc().Db();
    const RulingGrid lines = SortLines(db, EntitiesOfKind(entities, EntKind::Line), 1);
    UcCurveArray pairs;
    for (const ObjectId id : EntitiesOfKind(entities, EntKind::Insert)) {
        if (!IsVisible(db, id) || !BlockName(db, id).startsWith(kMarkerPrefix, Qt::CaseInsensitive))
            continue;
        const std::optional<Extents> box = ExtentsOf(db, id);
        if (!box)
            continue;
        const UcPoint centre = box->Center();
        const double width = box->Width();
        // The probe reaches half the block's width past it on each side: a block from x 10 to 30
        // searches from 0 to 40. A marker without a line on both sides adds no pair, and so no
        // table.
        FindMarkerBorderPair(pairs, lines.verticalLines, centre, {box->min.x - width / 2, centre.y},
                             {box->max.x + width / 2, centre.y});
    }
    // The right line of each pair is at an odd index. The box starts as that line and grows by the
    // horizontals that touch it; since they are tested against the line and not against the box,
    // their order does not matter.
    for (int i = 1; i < pairs.GetCount(); i += 2) {
        const UcCurve& border = pairs[i];
        Extents box;
        UpdateExtents(box, border.start);
        UpdateExtents(box, border.end);
        for (const UcCurve& line : lines.horizontalLines) {
            if (DoSegmentsIntersect(line.start, line.end, border.start, border.end, kRectTolerance)) {
                UpdateExtents(box, line.start);
                UpdateExtents(box, line.end);
            }
        }
        if (!CheckZoomAll(box.min, box.max))
            return std::nullopt;
        const ObjectIds inside = SelectInWindow(input_, box.min, box.max, SelectMode::Crossing, {});
        auto table = std::make_unique<TakeoffTable>();
        if (ReadScheduleTable(*table, inside, box.min, box.max, ScheduleReading::BlockNames) != 0)
            tables.push_back(std::move(table));
    }
    return static_cast<int>(tables.size());
}

// False comes at the first rectangle that is out of view, and the tables read before it stay in
// the list. True does not mean that a table was found.
bool ScheduleTableReader::CollectLayerTables(TakeoffTableList& tables, const QString& tableLayer,
                                             const QString& titleLayer, double tolerance,
                                             std::optional<IdSpan> entities) const
{
    const Database& db = input_.editor.Doc().Db();
    ObjectIds lines = EntitiesOfKind(entities, EntKind::Line);
    std::erase_if(lines,
                  [&](ObjectId id) { return LayerOf(db, id).compare(tableLayer, Qt::CaseInsensitive) != 0; });
    for (const CellRect& rect : SortLines(db, lines, tolerance).FindCells()) {
        // A CellRect holds the top left and bottom right corners, while the view check and the
        // selection are given the other diagonal: (0, 100) and (50, 0) become (0, 0) and (50,
        // 100).
        const UcPoint lowerLeft{rect.topLeft.x, rect.bottomRight.y};
        const UcPoint upperRight{rect.bottomRight.x, rect.topLeft.y};
        if (!CheckZoomAll(lowerLeft, upperRight))
            return false;
        const ObjectIds inside = SelectInWindow(input_, lowerLeft, upperRight, SelectMode::Crossing, {});
        auto table = std::make_unique<TakeoffTable>();
        if (const double height =
                ReadScheduleTable(*table, inside, lowerLeft, upperRight, ScheduleReading::KeepShapes);
            height != 0) {
            table->name = FindTableTitle(rect.topLeft, height, titleLayer);
            tables.push_back(std::move(table));
        }
    }
    return true;
}

// Looks in a square whose side is the header's text height, up and right from the table's top left
// corner: for corner (0, 100) and height 3, as far as (3, 103). With crossing selection a text
// need only reach into it. The first one on the layer, in any letter case, is the title; without
// one the name stays empty.
QString ScheduleTableReader::FindTableTitle(const UcPoint& corner, double size, const QString& layer) const
{
    const Database& db = input_.editor.Doc().Db();
    static constexpr std::array kTexts = {EntKind::Text};
    for (const ObjectId id :
         SelectInWindow(input_, corner, corner + UcPoint{size, size}, SelectMode::Crossing, kTexts)) {
        if (LayerOf(db, id).compare(layer, Qt::CaseInsensitive) != 0)
            continue;
        if (const drafter::Entity* entity = db.Find(id))
            if (const std::optional<TextData> text = GetTextData(*entity))
                return text->text;
    }
    return {};
}

} // namespace kestrane
