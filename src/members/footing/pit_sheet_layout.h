/// The layout of the pit's sheet: its size and panel grid in paper millimetres, its panels in drawing order,
/// and how a plan is turned and moved into its panel.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

class QoPIT;

inline constexpr double kPitSheetWidth = 841;
inline constexpr double kPitSheetHeight = 594;
inline constexpr double kPitPanelWidth = 701.0 / 3;
inline constexpr double kPitPanelHeight = 554.0 / 3;
/// From the sheet's left edge and below its top edge.
inline constexpr double kPitGridLeft = 30;
inline constexpr double kPitGridTop = 20;

/// Row by row, three to a row.
enum class PitPanel : int {
    Plan,
    FootingTop,
    FootingBottom,
    Section,
    InnerHorizontal,
    OuterHorizontal,
    Vertical,
    Chairs,
    FixingBars,
};

/// In the drawing, at a scale and the environment's paper.
struct SheetFrame {
    double width = 0;
    double height = 0;
    double gridLeft = 0;
    double gridTop = 0;
    double panelWidth = 0;
    double panelHeight = 0;
};

SheetFrame GetPitSheetFrame(double scale);

/// Turns a plan by minus the pit's base-edge angle about its label point and moves the label point to `at`.
class PitPlanPlacement {
public:
    PitPlanPlacement(const QoPIT& pit, const UcPoint& at);

    UcPoint operator()(const UcPoint& p) const;
    PointList operator()(PointSpan points) const;

private:
    UcPoint label_;
    UcPoint at_;
    double angle_ = 0;
};

} // namespace kestrane
