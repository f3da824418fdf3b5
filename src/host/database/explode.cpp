/*
 * Breaks an entity into the simpler ones it is made of, one level at a time. `Explode` picks the
 * way by shape: references copy the contents of their block, other shapes are turned into lines,
 * arcs, curves or texts that take over the entity's properties. `DisplayPieces` builds on it for
 * showing: it adds a reference's attributes, drops what does not show, and settles by-block
 * properties, which `Explode` leaves in block pieces as they are.
 */
#include "host/database/explode.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/dimension.h"
#include "host/database/hatch.h"
#include "host/database/plan_math.h"
#include "host/database/segment.h"
#include "host/database/spline.h"
#include "host/database/text_layout.h"
#include "host/database/transform.h"

namespace drafter {
namespace {

using Pieces = std::vector<Entity>;

/// Foreign shapes cannot be carried to the place of the reference, and are left out.
void AddBlockPieces(Pieces& pieces, const QString& block, const UcMatrix& matrix, const Database& database)
{
    for (const ObjectId id : database.Entities(block)) {
        // Works on a copy, so the block itself stays unchanged. `Portable` first turns a foreign
        // shape that has a block into a reference, which can be transformed.
        Entity piece = Portable(*database.Find(id));
        if (Transform(piece, matrix))
            pieces.push_back(std::move(piece));
    }
}

/// From the first copy of an array to each copy.
std::vector<UcPoint> CellOffsets(const Insert& insert)
{
    // Rows and columns follow the reference's rotation: turned by 90 degrees with a column spacing
    // of 10, the second column lies at (0, 10). Counts below 1 mean one copy, and the first offset
    // is always zero.
    const UcPoint along = Direction(insert.rotation);
    std::vector<UcPoint> offsets;
    for (int row = 0; row < std::max(insert.rows, 1); ++row) {
        for (int column = 0; column < std::max(insert.columns, 1); ++column)
            offsets.push_back(along * (column * insert.columnSpacing) +
                              Perpendicular(along) * (row * insert.rowSpacing));
    }
    return offsets;
}

Pieces InsertPieces(const Insert& insert, const Database& database)
{
    Pieces pieces;
    const Block* block = database.Blocks().Find(insert.block);
    // Also spares a large array of an empty block the walk through all its cells.
    if (!block || database.EntityCount(insert.block) == 0)
        return pieces;
    const UcMatrix first = BlockTransform(insert, block->basePoint);
    // The offset comes after the block's transform because it is already rotated and in the units
    // of the drawing; applied before, it would be scaled and rotated again.
    for (const UcPoint& offset : CellOffsets(insert))
        AddBlockPieces(pieces, insert.block, Then(first, Translation(offset)), database);
    return pieces;
}

// Takes the dimension by value, since `DrawDimension` settles points in it and the entity must not
// change.
Pieces DimensionPieces(const Entity& entity, Dimension dimension, const Database& database)
{
    // Without its block, a linear dimension is drawn afresh from its style, and the other forms
    // give nothing.
    if (!database.Blocks().Has(dimension.block))
        return IsLinear(dimension) ? DrawDimension(dimension, EffectiveDimStyle(entity, database)) : Pieces();
    Pieces pieces;
    AddBlockPieces(pieces, dimension.block, dimension.blockTransform ? *dimension.blockTransform : UcMatrix(),
                   database);
    return pieces;
}

Pieces LeaderPieces(const Entity& entity, const Leader& leader, const Database& database)
{
    // One point gives neither a line nor a direction for the arrow.
    if (leader.vertices.size() < 2)
        return {};
    Polyline line;
    for (const UcPoint& point : leader.vertices)
        line.vertices.push_back({point});
    Pieces pieces{{leader.curved ? Shape(SplineThrough(leader.vertices)) : Shape(line), entity.properties}};
    if (leader.hasArrow) {
        const UcPoint tip = leader.vertices[0];
        // Only the shape of the arrow is kept; the leader's properties replace those that
        // `DrawArrow` set.
        pieces.push_back(
            {DrawArrow(EffectiveDimStyle(entity, database), tip, AngleOf(tip - leader.vertices[1])).shape,
             entity.properties});
    }
    return pieces;
}

std::vector<Line> VisibleEdges(const PolyFaceMesh& mesh)
{
    // Vertex numbers start at 1, and a negative one refers to the same vertex but hides the edge
    // that starts there. Widening to 64 bits keeps the absolute value of the lowest int from
    // overflowing.
    const auto exists = [&](int number) {
        return number != 0 && std::abs(std::int64_t{number}) <= std::ssize(mesh.vertices);
    };
    std::vector<Line> edges;
    for (const PolyFaceMesh::Face& face : mesh.faces) {
        // The face ends at its first unusable number, so {1, 2, 3, 0} is a triangle.
        const auto corners = std::ranges::find_if_not(face, exists) - face.begin();
        for (int i = 0; i < corners; ++i) {
            // The last corner wraps round to the first. {1, -2, 3, 0} gives the edges 1-2 and 3-1,
            // while 2-3 is hidden. An edge visible in two faces comes out twice.
            const int next = std::abs(face[(i + 1) % corners]);
            if (face[i] > 0 && face[i] != next)
                edges.push_back({mesh.vertices[face[i] - 1], mesh.vertices[next - 1]});
        }
    }
    return edges;
}

std::vector<Shape> PolylineShapes(const Entity& entity, const Polyline& polyline, const Database& database)
{
    std::vector<Shape> shapes;
    // A grid has no single run of segments, so each path of its outline is cut into lines.
    if (polyline.form == Polyline::Form::Grid) {
        for (const Path& path : Outline(entity, database)) {
            for (std::size_t i = 1; i < path.size(); ++i)
                shapes.emplace_back(Line{path[i - 1], path[i]});
        }
        return shapes;
    }
    for (const Segment& segment : Segments(CurveVertices(polyline), polyline.closed))
        shapes.push_back(segment.IsArc() ? Shape(segment.ToArc()) : Shape(Line{segment.start, segment.end}));
    return shapes;
}

/// False for an attribute or definition that shows nothing on a reference.
bool ShowAsText(Entity& piece)
{
    const Attribute* attribute = piece.As<Attribute>();
    if (const auto* definition = piece.As<AttributeDefinition>()) {
        // Only a constant definition shows its own text; for others a reference carries
        // attributes.
        if (!(definition->flags & Attribute::kConstant))
            return false;
        attribute = definition;
    }
    if (attribute && (attribute->flags & Attribute::kInvisible))
        return false;
    // Copies just the text part. The copy is finished before the assignment destroys the attribute
    // that the pointer refers to.
    if (attribute)
        piece.shape = Text(*attribute);
    return true;
}

} // namespace

std::vector<Entity> Explode(const Entity& entity, const Database& database)
{
    const auto withProperties = [&](const auto& shapes) {
        Pieces pieces;
        for (const auto& shape : shapes)
            pieces.push_back({shape, entity.properties});
        return pieces;
    };
    return VisitShape(
        Overloaded{[&](const Insert& insert) { return InsertPieces(insert, database); },
                   [&](const Dimension& dimension) { return DimensionPieces(entity, dimension, database); },
                   [&](const Leader& leader) { return LeaderPieces(entity, leader, database); },
                   [&](const MText& text) { return withProperties(LayOutMText(text)); },
                   [&](const Polyline& polyline) {
                       return withProperties(PolylineShapes(entity, polyline, database));
                   },
                   [&](const PolyFaceMesh& mesh) { return withProperties(VisibleEdges(mesh)); },
                   [&](const Hatch& hatch) {
                       return withProperties(HatchLines(hatch).value_or(std::vector<Line>()));
                   },
                   [&](const ForeignShape& foreign) {
                       // `Portable` makes this an insert, so the call goes just one level deeper;
                       // without a block that would never end, hence the test.
                       return foreign.block.isEmpty() ? Pieces() : Explode(Portable(entity), database);
                   },
                   [](const auto&) { return Pieces(); }},
        entity.shape);
}

bool ExplodesWhole(const Entity& entity, const Database& database)
{
    return std::ranges::none_of(database.Entities(entity.ReferencedBlock()), [&](ObjectId id) {
        const auto* foreign = database.FindShape<ForeignShape>(id);
        // Looks at the direct members of the block only. A foreign member with a block of its own
        // does not count, as `Portable` can turn it into a reference.
        return foreign && foreign->block.isEmpty();
    });
}

Entity Portable(const Entity& entity)
{
    const auto* foreign = entity.As<ForeignShape>();
    if (!foreign || foreign->block.isEmpty())
        return entity;
    // Keeps block, place, rotation and properties. Extended data, extension dictionary and file
    // data do not come along.
    Insert insert;
    insert.block = foreign->block;
    insert.position = foreign->position;
    insert.rotation = foreign->rotation;
    return {insert, entity.properties};
}

bool IsCompound(const Entity& entity)
{
    // Polylines, meshes and hatches are not counted, though `Explode` can give pieces for them.
    return entity.As<Insert>() || entity.As<Dimension>() || entity.As<MText>() || entity.As<Leader>() ||
           entity.As<ForeignShape>();
}

std::vector<Entity> DisplayPieces(const Entity& entity, const Database& database)
{
    Pieces pieces = Explode(entity, database);
    if (const auto* insert = entity.As<Insert>(); insert && !insert->attributes.empty()) {
        // Attributes already stand in their place for the first copy, so they need the cell's
        // offset but not the block's transform.
        for (const UcPoint& offset : CellOffsets(*insert)) {
            for (const Entity& attribute : insert->attributes)
                Transform(pieces.emplace_back(attribute), Translation(offset));
        }
    }
    Pieces shown;
    shown.reserve(pieces.size());
    // `ShowAsText` also changes the piece it accepts, turning attributes into plain text, and so
    // runs on every piece.
    for (Entity& piece : pieces) {
        // The points in a dimension's block only mark what it measures.
        if (!ShowAsText(piece) || (entity.As<Dimension>() && piece.As<Point>()))
            continue;
        piece.properties = InheritProperties(std::move(piece.properties), entity.properties);
        shown.push_back(std::move(piece));
    }
    return shown;
}

Properties InheritProperties(Properties piece, const Properties& owner)
{
    // Settles one level only: if the owner is itself by block, the piece stays so until its own
    // owner is applied. By-layer values pass through untouched.
    if (piece.layer == kDefaultLayer)
        piece.layer = owner.layer;
    if (piece.color == kColorByBlock) {
        // The true colour goes along with the index, because it takes precedence and a stale one
        // would hide the owner's colour.
        piece.color = owner.color;
        piece.trueColor = owner.trueColor;
    }
    if (piece.linetype.compare(kByBlock, Qt::CaseInsensitive) == 0)
        piece.linetype = owner.linetype;
    if (piece.lineweight == kLineweightByBlock)
        piece.lineweight = owner.lineweight;
    if (piece.transparency == kTransparencyByBlock)
        piece.transparency = owner.transparency;
    return piece;
}

} // namespace drafter
