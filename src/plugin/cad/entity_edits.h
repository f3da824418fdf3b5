/// Changing, transforming and copying entities. An id that is not live is passed over, and an edit of
/// one entity answers false for it or for an entity of the wrong kind.
#pragma once

#include "geometry/point_list.h"
#include "plugin/cad/ids.h"

namespace kestrane {

void EraseEntities(Database& db, IdSpan ids);
void HighlightEntities(Database& db, IdSpan ids, bool highlighted);
void ShowEntities(Database& db, IdSpan ids, bool visible);
void SetDrawOrder(Database& db, IdSpan ids, bool front);
/// In per cent, up to 90.
void SetTransparency(Database& db, IdSpan ids, int percent);

/// A colour below 1 and an empty layer leave that property as it is. Attributes follow their reference.
bool SetEntColorLayer(Database& db, ObjectId id, int color, const QString& layer = {});
void SetEntitiesColor(Database& db, IdSpan ids, int color);
/// Moves the vertices of a lightweight polyline and appends further ones. False, with nothing changed,
/// when there are fewer points than vertices.
bool SetPolylinePoints(Database& db, ObjectId id, PointSpan points, BulgeSpan bulges = {});
bool SetConstantWidth(Database& db, ObjectId id, double width);
bool SetTextString(Database& db, ObjectId id, const QString& text);
/// A factor of 1 changes nothing.
bool SetWidthFactor(Database& db, ObjectId id, double factor);

enum class DimensionAdjustment { SetScale = 1, MultiplyScale, SetTextHeight, MultiplyTextHeight };
bool AdjustDimension(Database& db, ObjectId id, DimensionAdjustment adjustment, double value);

void MoveEntities(Database& db, IdSpan ids, const UcPoint& offset);
void ScaleEntities(Database& db, IdSpan ids, const UcPoint& base, double factor);
/// About the axis from `base` towards `axisPoint`.
void RotateEntities(Database& db, IdSpan ids, const UcPoint& base, const UcPoint& axisPoint, double angle);
/// A text moves to where its centre is mirrored, and reads as before.
void MirrorEntities(Database& db, IdSpan ids, const UcPoint& a, const UcPoint& b);

/// Copies moved in plan. Only a source with a record whose name begins with `prefix` hands on its records.
ObjectIds CopyEntities(Database& db, IdSpan ids, const UcPoint& offset, const QString& prefix = {});
ObjectId CopyEntity(Database& db, ObjectId id, const UcPoint& offset);

/// Writes them, with the base point as origin, to a new drawing file. False when that failed.
[[nodiscard]] bool WriteEntitiesToFile(const Database& db, IdSpan ids, const UcPoint& basePoint,
                                       const QString& path, int formatYear = 0);

} // namespace kestrane
