/// The slab rebar plans: what the drawing sheet asks for, the roles that each kind of plan draws and their
/// titles. One plan per role stands left to right where the user drops the first. Millimetres.
#pragma once

#include "geometry/curve.h"

#include <QString>

#include <span>

namespace kestrane {

class Rb4Slab;

/// What the drawing sheet hands over: the rebar objects of its list (the first is drawn), the pour area
/// (-1 the whole slab) and the kind of plan (`SlabDrawingKind`).
struct SlabPlanRequest {
    std::span<Rb4Slab* const> objects;
    int pourArea = -1;
    int kind = 1;
};

/// How the plans of one drawing went.
struct SlabPlanResult {
    /// The plans drawn, by role, in the order they stand.
    int plans = 0;
    /// The user cancelled the placement or the progress.
    bool cancelled = false;
};

/// The title of a role's plan; empty for a role outside the table.
QString GetRoleTitle(int kind, int role);

/// The bar with each end moved onto the outline edge it lies on, along the bar, unless it runs along that
/// edge; the bar as it was unless that makes it longer by more than 1.
UcCurve FitBarEnds(PointSpan outline, const UcCurve& bar);

// The lengths of the plan sheet.

/// Round the template, beyond the girders and regions.
inline constexpr double kPlanMargin = 500;
/// A pour area's template reaches this far outward of its outline.
inline constexpr double kPourAreaMargin = 1000;
/// Between two plans, as a part of the plan's width.
inline constexpr double kPlanGapRatio = 0.25;
/// More entities than this in the template cannot be copied.
inline constexpr int kPlanEntityLimit = 10000;

} // namespace kestrane
