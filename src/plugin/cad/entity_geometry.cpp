#include "plugin/cad/entity_geometry.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "geometry/segments.h"
#include "host/database/dimension.h"
#include "host/database/plan_math.h"
#include "host/database/segment.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/symbols.h"

namespace kestrane {
namespace {

using drafter::Entity;

constexpr int kPointDecimals = 4;

void AddVertex(BulgePolyline& outline, const UcPoint& point, double bulge)
{
    outline.points.Add(point);
    outline.bulges.Add(bulge);
}

void AddEdge(BulgePolyline& outline, const UcPoint& start, const UcPoint& end, double bulge)
{
    if (!outline.points.IsEmpty() && IsSamePoint(outline.points.GetLast(), start))
        outline.bulges.GetLast() = bulge;
    else
        AddVertex(outline, RoundPoint(start), bulge);
    AddVertex(outline, RoundPoint(end), 0);
}

void AddArcEdge(BulgePolyline& outline, const drafter::Arc& arc, bool clockwise)
{
    const drafter::Segment segment = drafter::Segment::Of(arc);
    const double bulge = std::tan(segment.sweep / 4);
    if (segment.start == segment.end) {
        for (const double side : {-arc.radius, arc.radius})
            AddVertex(outline, RoundPoint(arc.center + UcPoint(side, 0)), 1);
    } else if (clockwise) {
        AddEdge(outline, segment.end, segment.start, -bulge);
    } else {
        AddEdge(outline, segment.start, segment.end, bulge);
    }
}

/// Slides one of the measured points along its extension line until it faces the other.
void SquareUp(DimensionPoints& points)
{
    const UcPoint along = points.linePoint - points.second;
    if (IsSamePoint(points.linePoint, points.second))
        return;
    const UcPoint facingSecond = ProjectPointOnLine(points.second, points.first, points.first + along);
    const UcPoint facingFirst = ProjectPointOnLine(points.first, points.second, points.linePoint);
    if (IsProjectionOnSegment(points.first, points.second, points.linePoint)) {
        if (!IsSamePoint(points.second, facingFirst))
            points.first = facingSecond;
    } else if (!IsSamePoint(points.first, facingSecond)) {
        points.second = facingFirst;
    }
}

} // namespace

UcPoint RoundPoint(const UcPoint& point)
{
    return {RoundDecimal(point.x, kPointDecimals), RoundDecimal(point.y, kPointDecimals),
            RoundDecimal(point.z, kPointDecimals)};
}

std::optional<LineSegment> GetLineEnds(const Entity& entity)
{
    const auto* line = entity.As<drafter::Line>();
    if (!line)
        return std::nullopt;
    return LineSegment{RoundPoint(line->start), RoundPoint(line->end)};
}

std::optional<BulgePolyline> GetPolylinePoints(const Entity& entity)
{
    const auto* polyline = entity.As<drafter::Polyline>();
    // A mesh's vertices make no path.
    if (!polyline || polyline->form == drafter::Polyline::Form::Grid)
        return std::nullopt;
    BulgePolyline outline;
    for (const drafter::Vertex& vertex : polyline->vertices)
        AddVertex(outline, RoundPoint(vertex.point), vertex.bulge);
    PointList& points = outline.points;
    // A closed path repeats its first vertex, in whichever form it was drawn.
    if (polyline->closed && !points.IsEmpty() && points.GetLast() != points.GetFirst())
        points.Add(points.GetFirst());
    return outline;
}

PointList GetSolidCorners(const Entity& entity)
{
    PointList corners;
    if (const auto* solid = entity.As<drafter::Solid>())
        std::ranges::transform(solid->corners, std::back_inserter(corners), RoundPoint);
    return corners;
}

BulgePolyline GetHatchBoundary(const Entity& entity)
{
    const auto* hatch = entity.As<drafter::Hatch>();
    if (!hatch || hatch->loops.empty())
        return {};
    BulgePolyline outline;
    const drafter::HatchLoop& loop = hatch->loops.front();
    for (const drafter::HatchEdge& edge : loop.edges) {
        if (const auto* line = std::get_if<drafter::Line>(&edge.curve))
            AddEdge(outline, line->start, line->end, 0);
        else if (const auto* arc = std::get_if<drafter::Arc>(&edge.curve))
            AddArcEdge(outline, *arc, edge.clockwise);
    }
    for (const drafter::Vertex& vertex : loop.vertices)
        AddVertex(outline, vertex.point, vertex.bulge);
    if (loop.vertices.size() >= 3 && outline.points.GetLast() != outline.points.GetFirst())
        outline.points.Add(outline.points.GetFirst());
    return outline;
}

std::optional<InsertData> GetInsertData(const Database& db, const Entity& entity)
{
    const auto* insert = entity.As<drafter::Insert>();
    if (!insert)
        return std::nullopt;
    const drafter::Block* block = db.Blocks().Find(insert->block);
    return InsertData{RoundPoint(insert->position),
                      insert->block,
                      insert->scale.x,
                      insert->scale.y,
                      insert->rotation,
                      block ? block->basePoint : UcPoint()};
}

AttributeTexts GetAttributes(const Entity& entity)
{
    AttributeTexts texts;
    if (const auto* insert = entity.As<drafter::Insert>()) {
        for (const Entity& attribute : insert->attributes) {
            texts.tags << attribute.As<drafter::Attribute>()->tag;
            texts.values << attribute.AsAnyText()->text;
        }
    }
    return texts;
}

int GetEntColor(const Database& db, const Entity& entity)
{
    const int color = entity.properties.color;
    if (color == drafter::kColorByLayer)
        return GetLayerColour(db, entity.properties.layer);
    return color == drafter::kColorByBlock ? drafter::kDefaultColor : color;
}

std::optional<Extents> GetEntExtents(const Database& db, const Entity& entity)
{
    const drafter::Extents box = drafter::ExtentsOf(entity, db);
    if (box.IsEmpty())
        return std::nullopt;
    return Extents{RoundPoint(box.min), RoundPoint(box.max)};
}

Extents GetEntitiesExtents(const Database& db, IdSpan ids)
{
    drafter::Extents box;
    int count = 0;
    for (const ObjectId id : ids) {
        if (const drafter::Extents one = db.EntityExtents(id); !one.IsEmpty()) {
            box.Add(one);
            ++count;
        }
    }
    if (count == 0)
        return {{}, {}};
    if (count > 1)
        box.min.z = box.max.z = 0;
    return {RoundPoint(box.min), RoundPoint(box.max)};
}

std::optional<DimensionPoints> GetDimensionPoints(const Entity& entity)
{
    using Form = drafter::Dimension::Form;
    const auto* dimension = entity.As<drafter::Dimension>();
    if (!dimension || dimension->form == Form::Radius || dimension->form == Form::Diameter)
        return std::nullopt;
    DimensionPoints points{dimension->first, dimension->second, dimension->textPoint, dimension->linePoint};
    SquareUp(points);
    points.linePoint += points.second - ProjectPointOnLine(points.linePoint, points.first, points.second);
    return points;
}

QString GetDimensionBlockText(const Database& db, const Entity& entity)
{
    if (const auto* dimension = entity.As<drafter::Dimension>()) {
        for (const ObjectId id : db.Entities(dimension->block)) {
            if (const auto text = GetTextOrMText(*db.Find(id)))
                return CleanFormattedText(text->text);
        }
    }
    return {};
}

double GetDimensionValue(const Database& db, const Entity& entity)
{
    const auto* dimension = entity.As<drafter::Dimension>();
    if (!dimension)
        return 0;
    const bool isTyped = !dimension->text.isEmpty() && !dimension->text.startsWith(u"<>");
    const double lengthFactor =
        drafter::EffectiveDimStyle(entity, db).Get(drafter::DimVariable::LengthFactor);
    const double value = isTyped ? ParseDouble(CleanFormattedText(dimension->text).trimmed())
                                 : drafter::Measurement(*dimension) * std::abs(lengthFactor);
    const auto points = GetDimensionPoints(entity);
    return value <= 0 && points ? GetDistance(points->first, points->second) : value;
}

} // namespace kestrane
