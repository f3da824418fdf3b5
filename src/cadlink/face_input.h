/// Asking for a face of a member, the side on which its other face lies, and a boundary.
#pragma once

#include "cadlink/point_input.h"
#include "records/link_modes.h"

namespace kestrane {

/// False when the user gave nothing at all.
struct FaceReply {
    EdgeOutcome outcome = EdgeOutcome::Nothing; ///< Nothing also for a keyword.
    int keyword = 0;
    UcPoint pickPoint{};
    LineSegment segment{};
    UcEntId entity{};

    bool HasSegment() const { return outcome == EdgeOutcome::Segment || outcome == EdgeOutcome::TwoPoints; }
    explicit operator bool() const { return outcome != EdgeOutcome::Nothing || keyword != 0; }
};

/// A segment of an entity, or two points. A fourth keyword cannot be told from a dimension.
FaceReply PickFaceSegment(UcCadLink& link, const QString& prompt = {});

/// The user drags the line and clicks where it is to lie.
PointReply PickFace(UcCadLink& link, const LineSegment& line, const QString& prompt = {});

/// The parallel of `line` through `point`.
LineSegment MoveLineThrough(const LineSegment& line, const UcPoint& point);

/// A face and the one opposite.
std::optional<std::array<LineSegment, 2>> PickFacePair(UcCadLink& link);

struct BoundaryRequest {
    OutlineMode mode = OutlineMode::Path;
    /// The user must confirm the outline.
    bool closed = false;
    double chord = kUsualOutlineChord;
    QString prompt{};
    QStringList keywords{};
    /// Begins with points rather than with a selection.
    bool startDrawing = false;
};

struct BoundaryReply {
    PointList points; ///< With their bulges in z; empty for a keyword.
    int keyword = 0;
    UcPoint lastPoint;
    double pickSize = 0;
};

/// `AppLastResult` is then 1 for a boundary given by points, and 0 for one taken from entities.
std::optional<BoundaryReply> InputBoundary(UcCadLink& link, const BoundaryRequest& request = {});

} // namespace kestrane
