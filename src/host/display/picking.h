/// Which shown entities lie at a place. Lists are in the order of drawing, back to front.
#pragma once

#include "geometry/point.h"
#include "host/database/object_id.h"

#include <functional>
#include <optional>
#include <span>

namespace drafter {

class Scene;

/// The entity whose line passes nearest within `aperture`, else the topmost whose area holds the
/// point. Entities that `accept` refuses do not hide those below.
std::optional<ObjectId> PickAt(const Scene& scene, const kestrane::UcPoint& point, double aperture,
                               const std::function<bool(ObjectId)>& accept = {});

/// What the finders below try: each entity near the place that `accept` takes, or every one without it.
using AcceptEntity = std::function<bool(ObjectId)>;

/// Wholly inside the rectangle between two corners.
ObjectIds FindInWindow(const Scene& scene, const kestrane::UcPoint& corner, const kestrane::UcPoint& opposite,
                       const AcceptEntity& accept = {});
/// Inside or touching the rectangle.
ObjectIds FindCrossing(const Scene& scene, const kestrane::UcPoint& corner, const kestrane::UcPoint& opposite,
                       const AcceptEntity& accept = {});
/// Inside or touching the polygon, which closes by itself.
ObjectIds FindCrossingPolygon(const Scene& scene, std::span<const kestrane::UcPoint> polygon,
                              const AcceptEntity& accept = {});
/// Touching the open chain.
ObjectIds FindOnFence(const Scene& scene, std::span<const kestrane::UcPoint> fence,
                      const AcceptEntity& accept = {});

} // namespace drafter
