#include "plugin/cad/entity_maker.h"

#include "base/number_format.h"
#include "host/database/attributes.h"
#include "host/database/dimension.h"
#include "host/database/hatch.h"
#include "host/database/plan_math.h"
#include "host/database/spline.h"
#include "host/database/transfer.h"
#include "host/dxf/drawing_file.h"
#include "platform/files.h"
#include "plugin/cad/symbols.h"

namespace kestrane {
namespace {

using drafter::Entity;
using drafter::Flat;
using drafter::Polyline;

/// Hundredths of a millimetre.
constexpr std::array kLineweights = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                     53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

std::vector<drafter::Vertex> MakeVertices(PointSpan points, BulgeSpan bulges, std::optional<double> elevation)
{
    std::vector<drafter::Vertex> vertices;
    vertices.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices.push_back(
            {{points[i].x, points[i].y, elevation.value_or(points[i].z)}, GetBulgeAt(bulges, i)});
    return vertices;
}

/// The z of a text record's point is no height but the text's known width, so texts lie in the plan.
void Justify(drafter::Text& text, const UcPoint& point, int justification)
{
    using enum drafter::HorizontalAlignment;
    using Vertical = drafter::VerticalAlignment;
    const int column = justification % 3;
    text.horizontal = column == 1 ? Left : column == 2 ? Center : Right;
    text.vertical = justification <= 3   ? Vertical::Bottom
                    : justification <= 6 ? Vertical::Middle
                                         : Vertical::Top;
    text.position = text.alignmentPoint = Flat(point);
}

void MakeStandardDimStyleCurrent(Database& db)
{
    const QString& standard = drafter::kStandardStyle;
    if (GetCurrentDimStyleName(db).compare(standard, Qt::CaseInsensitive) == 0)
        return;
    if (!db.DimStyles().Has(standard)) {
        CreateOrUpdateDimStyle(db, {.name = standard,
                                    .lineColor = 7,
                                    .textColor = 3,
                                    .textHeight = 2.5,
                                    .arrowBlock = u"DOT"_s,
                                    .textStyle = standard,
                                    .extensionBeyond = 2,
                                    .arrowSize = 1,
                                    .scale = 50});
    }
    SetCurrentDimStyle(db, standard);
}

} // namespace

CadEntityMaker::CadEntityMaker(Database& db) : db_(db)
{
    properties.color = drafter::kDefaultColor;
    properties.linetype = drafter::kContinuous;
}

void CadEntityMaker::TakeCurrentProperties()
{
    const bool visible = properties.visible;
    properties = db_.CurrentProperties();
    properties.lineweight = drafter::kLineweightByLayer;
    properties.visible = visible;
}

void CadEntityMaker::SetLineWeightMm(double width)
{
    const auto found = std::ranges::find(kLineweights, width, [](int weight) { return weight / 100.0; });
    properties.lineweight = found == kLineweights.end() ? drafter::kLineweightByLayer : *found;
}

ObjectId CadEntityMaker::Add(drafter::Shape shape, int color)
{
    return Append(Entity{std::move(shape)}, color);
}

ObjectId CadEntityMaker::Append(Entity entity, int color)
{
    entity.properties = properties;
    if (color != kCurrentColor)
        entity.properties.color = color;
    if (entity.properties.color < 0 || entity.properties.color > drafter::kColorByLayer)
        entity.properties.color = drafter::kColorByLayer;
    SetLayerOn(db_, properties.layer, true);
    return db_.Append(std::move(entity));
}

ObjectId CadEntityMaker::AddPoint(const UcPoint& position)
{
    return Add(drafter::Point{position});
}

ObjectId CadEntityMaker::AddLine(const UcPoint& start, const UcPoint& end, int color)
{
    if (color == kAllowEmptyLine)
        return Add(drafter::Line{start, end});
    return start == end ? ObjectId::Null : Add(drafter::Line{start, end}, color);
}

ObjectId CadEntityMaker::AddArc(const UcPoint& center, double radius, double startAngle, double endAngle,
                                int color)
{
    return Add(drafter::Arc{center, radius, startAngle, endAngle}, color);
}

ObjectId CadEntityMaker::AddArcFromPoints(const UcPoint& center, const UcPoint& start, const UcPoint& end,
                                          int color)
{
    return AddArc(center, GetDistance(center, start), GetAngle(center, start), GetAngle(center, end), color);
}

ObjectId CadEntityMaker::AddCircle(const UcPoint& center, double radius)
{
    return Add(drafter::Circle{center, radius});
}

ObjectId CadEntityMaker::AddEllipse(const UcPoint& center, double majorRadius, double minorRadius,
                                    double axisAngle)
{
    if (!(majorRadius > 0 && minorRadius > 0))
        return ObjectId::Null;
    if (minorRadius > majorRadius)
        return AddEllipse(center, minorRadius, majorRadius, axisAngle + kHalfPi);
    return Add(
        drafter::Ellipse{center, drafter::Direction(axisAngle) * majorRadius, minorRadius / majorRadius});
}

ObjectId CadEntityMaker::AddPolyline(PointSpan points, BulgeSpan bulges, bool closed, int color, double width)
{
    if (points.size() < 2)
        return ObjectId::Null;
    return Add(Polyline{.vertices = MakeVertices(points, bulges, points.front().z),
                        .closed = closed,
                        .constantWidth = width},
               color);
}

ObjectId CadEntityMaker::AddClosedPolyline(PointSpan points, double width)
{
    return AddPolyline(points, {}, true, kCurrentColor, width);
}

ObjectId CadEntityMaker::Add3dPolyline(PointSpan points)
{
    if (points.size() < 2)
        return ObjectId::Null;
    return Add(Polyline{.vertices = MakeVertices(points, {}, {}), .form = Polyline::Form::Space});
}

ObjectId CadEntityMaker::AddSpline(PointSpan fitPoints)
{
    return fitPoints.size() < 2 ? ObjectId::Null
                                : Add(drafter::SplineThrough({fitPoints.begin(), fitPoints.end()}));
}

ObjectId CadEntityMaker::AddSolid(PointSpan corners)
{
    if (corners.size() < 3)
        return ObjectId::Null;
    return Add(drafter::Solid{{corners[0], corners[1], corners[2], corners[corners.size() > 3 ? 3 : 2]}});
}

ObjectId CadEntityMaker::AddHatch(const HatchInfo& hatch, int color)
{
    if (hatch.boundary.GetCount() < 3)
        return ObjectId::Null;
    std::vector<drafter::Vertex> loop = MakeVertices(hatch.boundary, hatch.bulges, 0);
    if (loop.front().point != loop.back().point)
        loop.push_back({loop.front().point});
    auto shape = drafter::MakeHatch(std::move(loop), hatch.pattern, hatch.scale, hatch.angle);
    return shape ? Add(std::move(*shape), color) : ObjectId::Null;
}

ObjectId CadEntityMaker::AddPolyFaceMesh(drafter::PolyFaceMesh mesh)
{
    return mesh.faces.empty() ? ObjectId::Null : Add(std::move(mesh));
}

ObjectId CadEntityMaker::AddText(const TextInfo& text, int color)
{
    drafter::Text shape;
    shape.text = text.text;
    shape.height = text.height;
    shape.rotation = text.rotation;
    shape.style = text.style;
    if (text.widthFactor > 0)
        shape.widthFactor = text.widthFactor;
    Justify(shape, text.point, text.justification);
    return Add(std::move(shape), color);
}

ObjectId CadEntityMaker::AddAttDef(const AttributeDefInfo& definition)
{
    drafter::AttributeDefinition shape;
    shape.tag = definition.tag;
    shape.prompt = definition.prompt;
    shape.text = definition.defaultValue;
    shape.height = definition.height;
    shape.rotation = definition.rotation;
    shape.style = definition.style;
    Justify(shape, definition.point, definition.justification);
    return Add(drafter::Boxed(std::move(shape)));
}

ObjectId CadEntityMaker::AddAlignedDim(const DimensionInfo& dimension, std::optional<int> decimals)
{
    MakeStandardDimStyleCurrent(db_);
    drafter::Dimension shape;
    shape.first = dimension.first;
    shape.second = dimension.second;
    const UcPoint away =
        dimension.linePoint - ProjectPointOnLine(dimension.linePoint, shape.first, shape.second);
    shape.linePoint = shape.textPoint = GetMidPoint(shape.first, shape.second) + Flat(away);
    shape.style = dimension.style;
    shape.text = decimals ? FormatDecimal(drafter::Measurement(shape), *decimals) : dimension.text;
    Entity entity{std::move(shape)};
    if (dimension.scale > 0)
        drafter::OverrideDimVariable(entity, drafter::DimVariable::Scale, dimension.scale);
    return Append(std::move(entity), kCurrentColor);
}

ObjectId CadEntityMaker::AddBlockRef(const QString& path, const QString& block, const UcPoint& position,
                                     double rotation, double scale)
{
    if (!db_.Blocks().Has(block) && (path.isEmpty() || !InsertDrawingAsBlock(path, block)))
        return ObjectId::Null;
    drafter::Insert insert;
    insert.block = block;
    insert.position = position;
    insert.rotation = rotation;
    insert.scale = {scale, scale, scale};
    return Add(std::move(insert));
}

bool CadEntityMaker::InsertDrawingAsBlock(const QString& path, const QString& block)
{
    const drafter::LoadedDrawing drawing = drafter::LoadDrawing(WithForwardSlashes(path));
    return drawing.database && !drafter::InsertAsBlock(db_, block, *drawing.database).isEmpty();
}

bool CadEntityMaker::AddAttributes(ObjectId reference, const QStringList& tags, const QStringList& values,
                                   double scale)
{
    const auto* insert = db_.FindShape<drafter::Insert>(reference);
    if (!insert)
        return false;
    std::vector<Entity> attributes = drafter::DefaultAttributes(*insert, db_);
    auto next = attributes.begin();
    for (const ObjectId id : db_.Entities(insert->block)) {
        const auto* definition = db_.FindShape<drafter::AttributeDefinition>(id);
        if (!definition || (definition->flags & drafter::Attribute::kConstant))
            continue;
        drafter::Text& attribute = *(next++)->AsAnyText();
        attribute.text = values.value(tags.indexOf(definition->tag), definition->text);
        attribute.alignmentPoint = insert->position + definition->alignmentPoint * scale;
        attribute.widthFactor = definition->widthFactor;
    }
    return db_.Modify(reference, [&](Entity& entity) {
        std::ranges::move(attributes, std::back_inserter(entity.As<drafter::Insert>()->attributes));
    });
}

} // namespace kestrane
