/*
 * Turns database entities into records of a UcEntList. AddEntities sends each id through
 * AddEntity, which sets the pen on the target, lets AddShape choose a builder by entity type, and
 * notes the source id on the record. A block reference goes through AddInsert to DefineBlock,
 * which reads the block's entities by AddEntity again, into a list of their own. Records go to the
 * target passed along, but definitions go to list_ at any depth, and definitions_ remembers their
 * indices by block name.
 */
#include "plugin/cad/maker_form_reader.h"

#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_text.h"

#include <cmath>

namespace kestrane {
namespace {

using drafter::Entity;

/// Being made: a block that names itself, through its pieces, gets no definition.
constexpr int kDefining = -1;

/// The pen of the entity, which the record then takes; by layer and by block stay so.
void TakePen(UcEntList& target, const Entity& entity)
{
    // The pen stays on the list until the next entity replaces it, so it must be set before the
    // record is made.
    const drafter::Properties& properties = entity.properties;
    target.current.layer = properties.layer;
    target.current.color = properties.color;
    // A linetype by layer, in upper or lower case, becomes an empty string; other names, by block
    // among them, pass unchanged.
    target.current.lineType = properties.linetype.compare(drafter::kByLayer, Qt::CaseInsensitive) == 0
                                  ? QString()
                                  : properties.linetype.ToString();
}

// The angle is in radians from the x axis. Centre (1, 1), radius 2 and angle 0 give (3, 1).
UcPoint OnCircle(const UcPoint& center, double radius, double angle)
{
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), center.z};
}

UcEnt* AddPolyline(UcEntList& target, const drafter::Polyline& polyline)
{
    PointList points;
    BulgeList bulges;
    for (const drafter::Vertex& vertex : polyline.vertices) {
        points.Add(vertex.point);
        bulges.Add(vertex.bulge);
    }
    // Bulges and width are passed on for the light and plane forms alone; other forms become bare
    // points.
    if (polyline.form != drafter::Polyline::Form::Light && polyline.form != drafter::Polyline::Form::Plane) {
        UcEnt* ent = target.NewEnt(EntKind::Polyline);
        ent->points = points;
        // No closed flag is set on this record, so the first point is repeated: a closed triangle
        // gives 4 points.
        if (polyline.closed && !points.IsEmpty())
            ent->points.Add(points[0]);
        return ent;
    }
    return target.AddPolylineBulge(points, bulges, polyline.closed, kCurrentColor, polyline.constantWidth);
}

// Writes five numbers for each face: four corner numbers without their sign, then a mask of the
// edges whose corner was positive. The face 1, 2, -3, 4 gives 1, 2, 3, 4 and 11, as bits 0, 1 and
// 3 are set. A corner of 0 stays 0 and sets no bit.
UcEnt* AddMesh(UcEntList& target, const drafter::PolyFaceMesh& mesh)
{
    constexpr int kCorners = 4;
    UcEnt* ent = target.NewEnt(EntKind::Mesh);
    for (const UcPoint& vertex : mesh.vertices)
        ent->points.Add(vertex);
    for (const drafter::PolyFaceMesh::Face& face : mesh.faces) {
        int visibleEdges = 0;
        for (int corner = 0; corner < kCorners; ++corner) {
            ent->numbers.Add(std::abs(face[corner]));
            if (face[corner] > 0)
                visibleEdges |= 1 << corner;
        }
        ent->numbers.Add(visibleEdges);
    }
    return ent;
}

UcEnt* AddText(UcEntList& target, const Entity& entity)
{
    const std::optional<TextData> text = GetTextOrMText(entity);
    if (!text)
        return nullptr;
    return target.AddText(text->text, {text->point.x, text->point.y, 0}, text->height, text->justification,
                          text->rotation, text->style, kCurrentColor, text->widthFactor);
}

UcEnt* AddAttributeDef(UcEntList& target, const Entity& entity)
{
    // Both must be present: tag and prompt come from the definition, the placement from the text
    // data.
    const auto* definition = entity.As<drafter::AttributeDefinition>();
    const std::optional<TextData> text = GetTextData(entity);
    if (!definition || !text)
        return nullptr;
    return target.AddAttributeDef({definition->tag, definition->prompt, definition->text, text->style,
                                   text->point, text->height, text->justification, text->rotation});
}

// The record takes two lengths and an angle, measured in the xy plane. A major axis of (3, 4) with
// ratio 0.5 gives 5, 2.5 and about 0.927 radians.
UcEnt* AddEllipse(UcEntList& target, const drafter::Ellipse& ellipse)
{
    const double major = std::hypot(ellipse.majorAxis.x, ellipse.majorAxis.y);
    return target.AddEllipse(ellipse.center, major, major * ellipse.ratio,
                             std::atan2(ellipse.majorAxis.y, ellipse.majorAxis.x));
}

UcEnt* AddSpline(UcEntList& target, const drafter::Spline& spline)
{
    UcEnt* ent = target.NewEnt(EntKind::Spline);
    // Control points serve only when there are no fit points.
    for (const UcPoint& point : spline.fitPoints.empty() ? spline.controlPoints : spline.fitPoints)
        ent->points.Add(point);
    return ent;
}

} // namespace

MakerFormReader::MakerFormReader(const Database& db, UcEntList& list) : db_(db), list_(list) {}

int MakerFormReader::AddEntities(IdSpan ids)
{
    for (const ObjectId id : ids)
        AddEntity(list_, id);
    return list_.GetCount();
}

// Null for an id that is not found or an entity that gives no record; in the second case the
// target's pen has changed all the same.
UcEnt* MakerFormReader::AddEntity(UcEntList& target, ObjectId id)
{
    const Entity* entity = db_.Find(id);
    if (!entity)
        return nullptr;
    TakePen(target, *entity);
    UcEnt* ent = AddShape(target, *entity);
    if (ent)
        ent->handle = ToEntId(id);
    return ent;
}

// Tries the types in turn. Null when none fits or the chosen builder gives up, and the entity is
// then left out.
UcEnt* MakerFormReader::AddShape(UcEntList& target, const Entity& entity)
{
    if (const auto* point = entity.As<drafter::Point>()) {
        UcEnt* ent = target.NewEnt(EntKind::Point);
        ent->points = {point->position};
        return ent;
    }
    if (const auto* line = entity.As<drafter::Line>())
        return target.AddLine(line->start, line->end);
    // The record takes an arc by its end points, so these are worked out from the angles, start
    // before end.
    if (const auto* arc = entity.As<drafter::Arc>())
        return target.AddArc(arc->center, OnCircle(arc->center, arc->radius, arc->startAngle),
                             OnCircle(arc->center, arc->radius, arc->endAngle));
    if (const auto* circle = entity.As<drafter::Circle>())
        return target.AddCircle(circle->center, circle->radius);
    if (const auto* polyline = entity.As<drafter::Polyline>())
        return AddPolyline(target, *polyline);
    if (const auto* mesh = entity.As<drafter::PolyFaceMesh>())
        return AddMesh(target, *mesh);
    if (const auto* spline = entity.As<drafter::Spline>())
        return AddSpline(target, *spline);
    if (const auto* ellipse = entity.As<drafter::Ellipse>())
        return AddEllipse(target, *ellipse);
    if (entity.As<drafter::AttributeDefinition>())
        return AddAttributeDef(target, entity);
    if (entity.As<drafter::Text>() || entity.As<drafter::MText>())
        return AddText(target, entity);
    if (entity.As<drafter::Insert>())
        return AddInsert(target, entity);
    if (entity.As<drafter::Hatch>()) {
        const auto* hatch = entity.As<drafter::Hatch>();
        const BulgePolyline boundary = GetHatchBoundary(entity);
        if (boundary.points.IsEmpty())
            return nullptr;
        return target.AddHatchBulge(
            {boundary.points, boundary.bulges, hatch->pattern, hatch->patternScale, hatch->patternAngle});
    }
    if (entity.As<drafter::Solid>())
        return target.AddSolid(GetSolidCorners(entity));
    if (const auto* dimension = entity.As<drafter::Dimension>())
        return target.AddDimension(dimension->first, dimension->second, dimension->linePoint, dimension->text,
                                   dimension->style);
    return nullptr;
}

UcEnt* MakerFormReader::AddInsert(UcEntList& target, const Entity& entity)
{
    const std::optional<InsertData> insert = GetInsertData(db_, entity);
    // The definition must be in the list before the reference, which names it by index. A missing
    // block, or one still being made, has no index, and the reference is dropped.
    const std::optional<int> definition = insert ? DefineBlock(insert->block) : std::nullopt;
    if (!definition)
        return nullptr;
    InsertPlacement placement{insert->point, insert->rotation, insert->xScale};
    const AttributeTexts attributes = GetAttributes(entity);
    const auto& shown = entity.As<drafter::Insert>()->attributes;
    // One height serves all the attributes, that of the first; without attributes the placement
    // keeps its default.
    if (!shown.empty())
        placement.attributeHeight = shown.front().AsAnyText()->height;
    UcEnt* ent = target.AddInsert({}, FormatBlockDefReference(*definition), placement);
    ent->attributeTags = attributes.tags;
    ent->attributeValues = attributes.values;
    return ent;
}

// A known block answers its index at once, so many references share one definition. When A holds a
// reference to B and the list has no definitions yet, A is marked, B is added at 0, and A follows
// at 1. When A holds a reference to itself, the inner one meets the mark and is left out, while
// the other pieces stay.
std::optional<int> MakerFormReader::DefineBlock(const QString& name)
{
    if (const auto known = definitions_.find(name); known != definitions_.end())
        return known->second == kDefining ? std::nullopt : std::optional(known->second);
    const drafter::Block* block = db_.Blocks().Find(name);
    if (!block)
        return std::nullopt;
    // The mark must be set before the pieces are read, or a block that contains itself would
    // recurse without end.
    definitions_[name] = kDefining;
    UcEntList pieces;
    for (const ObjectId id : db_.Entities(name))
        AddEntity(pieces, id);
    // An anonymous block gets a new name when it is drawn again; a named one is found again by its name.
    const QString kept = name.startsWith(u'*') ? QString() : name;
    list_.AddBlockDef(block->basePoint, kept, pieces);
    // Worked out only now, since nested blocks may have added their own definitions while the
    // pieces were read.
    const int index = static_cast<int>(list_.GetBlockDefs().size()) - 1;
    // Stored under the original name, so that later references find an anonymous block too.
    definitions_[name] = index;
    return index;
}

} // namespace kestrane
