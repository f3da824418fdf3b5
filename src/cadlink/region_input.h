/// Asking for an area, alone or as a part of an outline. Points carry their bulges in z.
#pragma once

#include "cadlink/face_input.h"
#include "geometry/bound_poly.h"
#include "geometry/poly_set.h"
#include <functional>

namespace kestrane {

class UcPolyAreaBuilder;

/// How the user gives an area, or the two faces of a member. The numbers are stored in dialog settings.
enum class RegionMethod : int {
    Polygon = 1,  ///< Drawn point by point.
    Boundary = 2, ///< Taken from entities, or drawn.
    Rectangle = 3,
    LineAndSide = 4,     ///< Two points and the opposite face.
    BoundaryAndFace = 5, ///< One face taken from entities, and the other picked.
    PolylineAndFace = 6, ///< One face drawn, and the other picked.
    FacePair = 7,        ///< A picked segment and the opposite face.
    FourPoints = 8,      ///< As `LineAndSide`, or with Ctrl two points for each face.
    SeveralBoundaries = 12,
};

/// The closed band between two faces, counter-clockwise.
PointList MakeBand(const std::array<LineSegment, 2>& faces);

/// `request` serves the methods `Polygon` and `Boundary`. Nothing for those that give only faces.
std::optional<XBoundPoly> InputBoundPoly(UcCadLink& link, RegionMethod method,
                                         const BoundaryRequest& request = {});

/// Divides `base` by what the user gives, and answers the area that the user chooses; with `allAreas` the
/// others follow it. `progress` is the area builder's.
std::optional<UcPolySet> InputRegion(UcCadLink& link, RegionMethod method, PointSpan base,
                                     bool allAreas = false, std::function<void(int)> progress = {});
std::optional<PointList> InputRegionOne(UcCadLink& link, RegionMethod method, PointSpan base,
                                        std::function<void(int)> progress = {});

/// The last area that has a whole cut line on its edge and holds the reference; else the smallest.
int ProposeArea(const UcPolyAreaBuilder& builder, std::span<const PointList> cutLines, double tolerance,
                std::optional<UcPoint> reference);

/// Shows the proposal until the user accepts it or picks another. Nothing for fewer than two areas.
std::optional<int> PickArea(UcCadLink& link, const UcPolyAreaBuilder& builder,
                            std::span<const PointList> cutLines, double tolerance,
                            std::optional<UcPoint> reference = {});

} // namespace kestrane
