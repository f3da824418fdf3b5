#include "plugin/cad/entity_edits.h"

#include "host/database/dimension.h"
#include "host/database/plan_math.h"
#include "host/database/transfer.h"
#include "host/database/transform.h"
#include "host/dxf/drawing_file.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/ext_data.h"

namespace kestrane {
namespace {

using drafter::Entity;
using drafter::Flat;
using drafter::Polyline;

constexpr int kMostTransparent = 90;

bool ModifyProperties(Database& db, ObjectId id, const std::function<void(drafter::Properties&)>& change)
{
    return db.Modify(id, [&](Entity& entity) {
        change(entity.properties);
        if (auto* insert = entity.As<drafter::Insert>()) {
            for (Entity& attribute : insert->attributes)
                change(attribute.properties);
        }
    });
}

const Polyline* FindLightPolyline(const Database& db, ObjectId id)
{
    const auto* polyline = db.FindShape<Polyline>(id);
    return polyline && polyline->form == Polyline::Form::Light ? polyline : nullptr;
}

bool IsAnyText(const Database& db, ObjectId id)
{
    const Entity* entity = db.Find(id);
    return entity && entity->AsAnyText();
}

void TransformEntities(Database& db, IdSpan ids, const UcMatrix& matrix)
{
    for (const ObjectId id : ids)
        db.Transform(id, matrix);
}

std::optional<UcPoint> FindTextCenter(const Database& db, ObjectId id)
{
    if (db.FindShape<drafter::Text>(id)) {
        const PointList box = GetTextBox(*db.Find(id));
        return GetMidPoint(box[0], box[2]);
    }
    if (db.FindShape<drafter::MText>(id) && !db.EntityExtents(id).IsEmpty())
        return Flat(db.EntityExtents(id).Center());
    return std::nullopt;
}

QString GetFormatName(int year)
{
    switch (year) {
    case 0:
        return u"AC1032"_s;
    case 2013:
        return u"AC1027"_s;
    case 2010:
        return u"AC1024"_s;
    default:
        return u"AC1015"_s;
    }
}

} // namespace

void EraseEntities(Database& db, IdSpan ids)
{
    for (const ObjectId id : ids)
        db.Erase(id);
}

void HighlightEntities(Database& db, IdSpan ids, bool highlighted)
{
    for (const ObjectId id : ids)
        db.SetHighlighted(id, highlighted);
}

void ShowEntities(Database& db, IdSpan ids, bool visible)
{
    for (const ObjectId id : ids) {
        if (const Entity* entity = db.Find(id); entity && entity->properties.visible != visible)
            ModifyProperties(db, id, [visible](drafter::Properties& p) { p.visible = visible; });
    }
}

void SetDrawOrder(Database& db, IdSpan ids, bool front)
{
    if (ids.empty())
        return;
    if (front)
        db.BringToFront(ids);
    else
        db.SendToBack(ids);
}

void SetTransparency(Database& db, IdSpan ids, int percent)
{
    const auto transparency = static_cast<std::int16_t>(std::clamp(percent, 0, kMostTransparent));
    for (const ObjectId id : ids)
        ModifyProperties(db, id, [transparency](drafter::Properties& p) { p.transparency = transparency; });
}

bool SetEntColorLayer(Database& db, ObjectId id, int color, const QString& layer)
{
    return ModifyProperties(db, id, [&](drafter::Properties& properties) {
        if (color > 0 && color <= drafter::kColorByLayer) {
            properties.color = color;
            properties.trueColor = drafter::kNoTrueColor;
        }
        if (!layer.isEmpty())
            properties.layer = layer;
    });
}

void SetEntitiesColor(Database& db, IdSpan ids, int color)
{
    for (const ObjectId id : ids)
        SetEntColorLayer(db, id, color);
}

bool SetPolylinePoints(Database& db, ObjectId id, PointSpan points, BulgeSpan bulges)
{
    const Polyline* present = FindLightPolyline(db, id);
    if (!present || points.size() < present->vertices.size())
        return false;
    if (present->closed && points.size() > present->vertices.size() && points.front() == points.back())
        points = points.first(points.size() - 1);
    return db.Modify(id, [&](Entity& entity) {
        drafter::VertexList& vertices = entity.As<Polyline>()->vertices;
        const double elevation = vertices.empty() ? 0 : vertices.front().point.z;
        vertices.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            drafter::Vertex vertex = vertices[i];
            vertex.point = {points[i].x, points[i].y, elevation};
            if (i < bulges.size())
                vertex.bulge = bulges[i];
            vertices.Set(i, vertex);
        }
    });
}

bool SetConstantWidth(Database& db, ObjectId id, double width)
{
    return FindLightPolyline(db, id) && db.Modify(id, [width](Entity& entity) {
        Polyline& polyline = *entity.As<Polyline>();
        polyline.constantWidth = width;
        for (std::size_t i = 0; i < polyline.vertices.size(); ++i) {
            drafter::Vertex vertex = polyline.vertices[i];
            vertex.startWidth = vertex.endWidth = 0;
            polyline.vertices.Set(i, vertex);
        }
    });
}

bool SetTextString(Database& db, ObjectId id, const QString& text)
{
    return IsAnyText(db, id) && db.Modify(id, [&](Entity& entity) { entity.AsAnyText()->text = text; });
}

bool SetWidthFactor(Database& db, ObjectId id, double factor)
{
    return factor == 1 || (factor > 0 && IsAnyText(db, id) && db.Modify(id, [factor](Entity& entity) {
               entity.AsAnyText()->widthFactor = factor;
           }));
}

bool AdjustDimension(Database& db, ObjectId id, DimensionAdjustment adjustment, double value)
{
    using enum DimensionAdjustment;
    if (!db.FindShape<drafter::Dimension>(id))
        return false;
    if (adjustment < SetScale || adjustment > MultiplyTextHeight)
        return true;
    const auto variable =
        adjustment <= MultiplyScale ? drafter::DimVariable::Scale : drafter::DimVariable::TextHeight;
    if (adjustment == MultiplyScale || adjustment == MultiplyTextHeight)
        value *= drafter::EffectiveDimStyle(*db.Find(id), db).Get(variable);
    return db.Modify(id, [&](Entity& entity) { drafter::OverrideDimVariable(entity, variable, value); });
}

void MoveEntities(Database& db, IdSpan ids, const UcPoint& offset)
{
    TransformEntities(db, ids, drafter::Translation(offset));
}

void ScaleEntities(Database& db, IdSpan ids, const UcPoint& base, double factor)
{
    if (factor != 0)
        TransformEntities(db, ids, drafter::Scaling(base, factor));
}

void RotateEntities(Database& db, IdSpan ids, const UcPoint& base, const UcPoint& axisPoint, double angle)
{
    UcMatrix rotation;
    rotation.SetAxisRotation(base, base == axisPoint ? UcVector(0, 0, 1) : GetUnitVector(base, axisPoint),
                             angle);
    TransformEntities(db, ids, rotation);
}

void MirrorEntities(Database& db, IdSpan ids, const UcPoint& a, const UcPoint& b)
{
    const UcMatrix mirroring = drafter::Mirroring(a, b);
    for (const ObjectId id : ids) {
        const std::optional<UcPoint> center = FindTextCenter(db, id);
        db.Transform(id,
                     center ? drafter::Translation(mirroring.TransformPoint(*center) - *center) : mirroring);
    }
}

ObjectIds CopyEntities(Database& db, IdSpan ids, const UcPoint& offset, const QString& prefix)
{
    ObjectIds copies;
    for (const ObjectId id : ids) {
        const Entity* source = db.Find(id);
        if (!source)
            continue;
        Entity copy = *source;
        if (prefix.isEmpty() || !KeepsExtDataInCopies(GetEntKind(copy)) ||
            !HasExtEntryPrefix(copy.extension, prefix))
            copy.extension = {};
        if (!drafter::Transform(copy, drafter::Translation(Flat(offset))))
            continue;
        if (const ObjectId added = db.Append(std::move(copy)); added != ObjectId::Null)
            copies.push_back(added);
    }
    return copies;
}

ObjectId CopyEntity(Database& db, ObjectId id, const UcPoint& offset)
{
    const ObjectIds copies = CopyEntities(db, {&id, 1}, offset);
    return copies.empty() ? ObjectId::Null : copies.front();
}

bool WriteEntitiesToFile(const Database& db, IdSpan ids, const UcPoint& basePoint, const QString& path,
                         int formatYear)
{
    const std::unique_ptr<Database> drawing = drafter::ExtractEntities(db, ids, basePoint);
    drawing->SetVariable(u"ACADVER"_s, {1, GetFormatName(formatYear)});
    return drafter::SaveDrawing(*drawing, path).isEmpty();
}

} // namespace kestrane
