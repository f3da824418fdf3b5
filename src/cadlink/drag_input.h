/// Letting the user place something by dragging its image. Justifications follow a keypad.
#pragma once

#include "cadlink/point_input.h"

namespace kestrane {

class UcEntList;

/// The box's justification point follows the cursor. Nothing is asked for a box without area.
PointReply DragBox(UcCadLink& link, double width, double height, int justification,
                   const QString& prompt = {});

struct BoxPlacement {
    UcPoint point;
    double scale = 1;
    /// As it was dragged, before the user scaled it.
    double width = 0;
    double height = 0;
};

/// The user may then scale the box with a second point.
std::optional<BoxPlacement> DragBoxDirection(UcCadLink& link, double width, double height, int justification,
                                             const QString& prompt = {});

/// These two drag the box of a block, which comes from `file` when the drawing lacks it, and answer a point
/// on the box's lower side. The first starts from a scale of at least 1, which the user may change.
std::optional<BoxPlacement> DragBlockBox(UcCadLink& link, const QString& file, const QString& blockName,
                                         int justification, double scale);
std::optional<BoxPlacement> DragBlockBoxFixed(UcCadLink& link, const QString& file, const QString& blockName,
                                              int justification, double scale);

/// Of a request, the drags use prompt and snap, and those of outlines the base point too.
PointReply DragSegment(UcCadLink& link, const UcPoint& start, const UcPoint& end,
                       const PointRequest& request = {});
/// Two points, or six: a parallel of the first segment, between the lines of the other two.
PointReply DragSegments(UcCadLink& link, PointSpan points, const PointRequest& request = {});
PointReply DragPoints(UcCadLink& link, PointSpan points, const PointRequest& request = {});
PointReply DragEntList(UcCadLink& link, const UcEntList& list, const PointRequest& request = {});

/// Never `On`. With `mark` the line is shown meanwhile.
std::optional<LineSide> PickLineSide(UcCadLink& link, const UcPoint& start, const UcPoint& end,
                                     const QString& prompt = {}, bool mark = false);

} // namespace kestrane
