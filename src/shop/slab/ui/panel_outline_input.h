/// Asking the user of the drawing for rectangular outlines (openings, slab panels) one after the other:
/// by two corners or by two points and a side point. Each outline shows as a temporary polyline until the
/// command that asked for them erases it. Millimetres.
#pragma once

#include "cadlink/read_options.h"
#include "geometry/point_list.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kestrane {

class UcCadLink;

/// The two input kinds of the command bar, as its items count.
enum class OutlineInputKind : int { TwoCorners = 1, ThreePoints = 2 };

struct OutlineInputRequest {
    /// The command bar's title, and its items "1. ... 2P" and "2. ... 3P".
    QString title;
    QStringList items;
    OutlineInputKind kind = OutlineInputKind::TwoCorners;
    /// A three-point outline is taken from left to right and made counter-clockwise; else it runs as the
    /// user gave it.
    bool normalise = false;
};

struct PickedOutlines {
    /// Closed point lists.
    std::vector<PointList> outlines;
    /// The temporary outlines in the drawing.
    EntIdList drawn;
    /// The kind the user chose at the first point.
    OutlineInputKind kind = OutlineInputKind::TwoCorners;
};

/// Nothing, and the temporary outlines erased, when the user gave no outline or ended with Escape.
std::optional<PickedOutlines> PickOutlines(UcCadLink& link, const OutlineInputRequest& request);

/// The outline of two points and a side point: A, B, B + d, A + d and A again, d leading from the line AB
/// to the side point. With `normalise`, read from left to right and counter-clockwise.
PointList MakeSideOutline(UcPoint a, UcPoint b, const UcPoint& side, bool normalise);

/// Erases the temporary outlines, and nothing that the user drew meanwhile.
void EraseTemporaryOutlines(UcCadLink& link, const EntIdList& drawn);

} // namespace kestrane
