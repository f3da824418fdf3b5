/// The bends of a catalogue shape's work bar, and what they take off its length. Lengths are
/// millimetres; an angle is in degrees between the two legs, negative where the bar turns left.
#pragma once

#include "geometry/point_list.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestrane {

struct XShapeCode;

struct BendSegment {
    int length = 0;
    /// At the segment's start; 0 for the first.
    int angle = 0;
    /// 0 for a straight segment.
    int radius = 0;

    bool operator==(const BendSegment&) const = default;
};

/// The inner radius to which a bar of this diameter is bent.
int GetBendRadius(int diameter);
/// What one bend adds to the sum of the outer dimensions; usually negative. 360 is a return hook.
double GetBendCorrection(int diameter, int angle);
/// The nominal angle that a drawn one stands for: 45, 90, 135, 180, or 0 for none of them.
int ClassifyBendAngle(double degrees);

/// The segments of the outline, with the work bar's dimensions where it has them. Nothing for a
/// picture without a segment.
std::optional<std::vector<BendSegment>> MeasurePicture(const XShapeCode& shape);
/// The length to which the work bar is cut.
int GetCutLength(const XShapeCode& shape);
/// "length,angle,radius" for each segment, joined by ":".
QString GetBendChain(const XShapeCode& shape);
/// The bent bar of such a chain from the origin on, with the bulges in z.
PointList BuildBendPolyline(const QString& chain);

} // namespace kestrane
