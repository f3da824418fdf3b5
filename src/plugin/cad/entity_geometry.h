/// Points and colours of drawing entities, rounded to four decimals. Each reader gives nothing for an
/// entity of another kind. Plain members are read from `Database::FindShape`.
#pragma once

#include "geometry/extents.h"
#include "plugin/cad/ids.h"

namespace kestrane {

UcPoint RoundPoint(const UcPoint& point);

std::optional<LineSegment> GetLineEnds(const drafter::Entity& entity);
/// The path of any polyline but a mesh; a closed one ends on its first point again, which has no bulge.
std::optional<BulgePolyline> GetPolylinePoints(const drafter::Entity& entity);
PointList GetSolidCorners(const drafter::Entity& entity);
/// The first loop, bulge i belonging to point i. Elliptical and spline edges are left out.
BulgePolyline GetHatchBoundary(const drafter::Entity& entity);

struct InsertData {
    UcPoint point;
    QString block;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    UcPoint blockBasePoint;
};
std::optional<InsertData> GetInsertData(const Database& db, const drafter::Entity& entity);

struct AttributeTexts {
    QStringList tags;
    QStringList values;
};
AttributeTexts GetAttributes(const drafter::Entity& entity);

/// By layer gives the layer's colour, by block gives 7.
int GetEntColor(const Database& db, const drafter::Entity& entity);

std::optional<Extents> GetEntExtents(const Database& db, const drafter::Entity& entity);
/// Both corners are the origin when none has extents. The box of several entities is flat.
Extents GetEntitiesExtents(const Database& db, IdSpan ids);

struct DimensionPoints {
    /// The measured points, facing each other square to the extension lines.
    UcPoint first;
    UcPoint second;
    UcPoint textPoint;
    /// On the dimension line, opposite `second`.
    UcPoint linePoint;
};
std::optional<DimensionPoints> GetDimensionPoints(const drafter::Entity& entity);
/// The text that the dimension shows, without formatting.
QString GetDimensionBlockText(const Database& db, const drafter::Entity& entity);
/// The number that was typed over the measurement, else the measurement.
double GetDimensionValue(const Database& db, const drafter::Entity& entity);

} // namespace kestrane
