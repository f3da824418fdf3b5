/// One straight or circular stretch of a curve.
#pragma once

#include "host/database/shapes.h"

namespace drafter {

struct Segment {
    UcPoint start;
    UcPoint end;
    /// Signed, counter-clockwise; 0 when straight, and then the members below mean nothing.
    double sweep = 0;
    UcPoint center = {};
    double radius = 0;
    double startAngle = 0;

    static Segment Bulged(const UcPoint& start, const UcPoint& end, double bulge);
    static Segment Of(const Arc& arc);

    bool IsArc() const { return sweep != 0; }
    /// The same arc, running counter-clockwise.
    Arc ToArc() const;
    UcPoint At(double fraction) const;
    /// Of the point that is nearest in plan, from 0 to 1.
    double NearestFraction(const UcPoint& point) const;
};

/// Segment i starts at vertex i.
std::vector<Segment> Segments(const VertexList& vertices, bool closed);
/// Without the frame of a smoothed polyline.
VertexList CurveVertices(const Polyline& polyline);

/// The places in plan where two segments meet; none for those that run along each other.
std::vector<UcPoint> Crossings(const Segment& a, const Segment& b);

} // namespace drafter
