/// The structural drawing of a stair: one sheet of three by three cells (the typical section with the
/// type's bars, the plans of the short-direction, long-direction and reinforcing bars, and the main
/// section) and, when a plan cannot show its bars as one arrangement, a second sheet that lists every bar
/// mark. All of it goes into the rebar object's drawing. Drawing units are millimetres.
#pragma once

#include "geometry/extents.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_bar_drawing.h"

#include <optional>

namespace kestrane {

class UcCadLink;

/// Where the stair's plan lies on the sheet: turned so that flight 0 walks to the left, scaled.
struct StairPlanPlacement {
    UcPoint insert;
    UcPoint origin;
    double angle = 0;
    double factor = 1;

    UcPoint operator()(const UcPoint& p) const;
    PointList operator()(PointSpan points) const;
    /// A direction of the stair turned onto the sheet.
    UcPoint Turn(const UcPoint& direction) const;
};

/// The cells of a sheet, in drawing units.
/// Whether an entry of the bar detail list is drawn, or only measured to find its place.
enum class DetailPass { Measure, Draw };

struct StairSheetGrid {
    static constexpr double kWidth = 841;
    static constexpr double kHeight = 594;
    static constexpr double kLeftMargin = 30;
    static constexpr double kTopMargin = 20;
    static constexpr double kCellWidth = 701.0 / 3;
    static constexpr double kCellHeight = 554.0 / 3;

    /// Paper millimetres to drawing units: the scale times the paper factor.
    double unit = 1;
    /// The upper-left corner.
    UcPoint origin;

    double Width() const { return kWidth * unit; }
    double Height() const { return kHeight * unit; }
    double Left() const { return kLeftMargin * unit; }
    double Top() const { return kTopMargin * unit; }
    double CellWidth() const { return kCellWidth * unit; }
    double CellHeight() const { return kCellHeight * unit; }
    /// The upper-left corner of a cell; row and column from 1.
    UcPoint Cell(int row, int column) const;
};

class StairSheet {
public:
    static constexpr int kFirstScale = 50;
    static constexpr int kScaleStep = 5;
    /// The bar detail list draws the plan at this factor.
    static constexpr double kDetailPlanFactor = 0.5;

    StairSheet(RbStair& rebar, const QoStair& stair);

    /// The least scale from 50 in steps of 5 at which the typical section and the plan fit a cell, and the
    /// main section its two cells, which it would otherwise overrun into the next cell and past the frame.
    double FindDrawingScale(double& cellWidth, double& cellHeight) const;
    /// 1, or 0 when the placement or a progress step was cancelled.
    int Build(UcCadLink& link, UcPoint origin, bool ask);

    void DrawCellHeading(const UcPoint& corner, const QString& text);
    /// With `box`, only measures.
    void DrawTypicalSection(const UcPoint& at, Extents* box);
    /// With `box`, only measures the plan with its margins. A mark code other than -1 draws the section
    /// line of section `mark` mod 100.
    StairPlanPlacement DrawPlan(const UcPoint& at, double factor, Extents* box, int mark);
    void DrawMainSection(const UcPoint& at, Extents* box);

    // The bars of the plan views; each answers 0 when it cannot show its bars as one arrangement.
    int DrawShortBarsView(int flight, const StairPlanPlacement& plan);
    int DrawLongBarsView(int flight, bool upperPart, const StairPlanPlacement& plan);
    int DrawReinforcingBarsView(int flight, const StairPlanPlacement& plan);
    /// An entry of the bar detail list at `at`, its upper-left corner, drawn or only measured into `box`;
    /// false when the section has no bars.
    bool DrawFlightDetailEntry(int flight, bool upperPart, const UcPoint& at, Extents& box,
                               DetailPass pass = DetailPass::Draw);
    bool DrawLandingDetailEntry(int landing, const UcPoint& at, Extents& box,
                                DetailPass pass = DetailPass::Draw);

private:
    double TextHeight() const;
    Extents MeasurePlan(double factor) const;
    StairPlanPlacement PlacePlan(const UcPoint& at, double factor) const;
    UcPoint CentreIn(int row, int column, const Extents& box, int rows = 1, int columns = 1) const;
    void DrawGrid();
    void DrawFirstSheet(bool& needsDetails);
    bool DrawDetailSheet(UcCadLink& link);
    void DrawBarText(const UcPoint& at, int diameter, int spacingOrCount, bool top, double height, int colour);
    UcPoint DrawBarLeader(const UcPoint& base, double angle, double distance, double length, int symbol);
    void DrawStepLines(const PointList& flightOutline, int steps, const StairPlanPlacement& plan);

    // The bars of the views.
    StairBarSpec MakeSpec(StairBarSize size, BarLocation location) const;
    void DrawPair(StairBarSet set, int group, const std::function<void(bool top, StairBarSpec& spec)>& draw);
    /// From `from` to `to` in plan, with the embedment and the hook of `wall` at the end, turned down on
    /// the layer's side.
    StairBar MakeWallEndBar(const UcPoint& from, const UcPoint& to, int wall, bool top,
                            const StairPlanPlacement& plan, bool wallAtStart) const;
    StairBar MakeDistributionLine(const UcPoint& from, const UcPoint& to) const;
    /// A bar of a cut turned into the plan: each sloped run along the part, each leg across it.
    StairBar Develop(const StairBar& bar, int section, double position, bool top,
                     const StairPlanPlacement& plan) const;
    std::optional<PartSectionFrame> Frame(int section) const;
    int CountSectionBars(int section) const;
    void DrawItem(std::span<const StairBar* const> bars, const StairBarSpec& spec, const UcPolySet& extra,
                  StairItemMode mode);
    void DrawLandingBars(int section, const StairPlanPlacement& plan);
    void DrawLandingCrossBar(int section, const StairPlanPlacement& plan);
    void DrawCrossBar(int flight, const StairPlanPlacement& plan);
    void DrawLappedCrossBar(const UcPoint& start, const UcPoint& end, int startWall, int endWall,
                            const StairPlanPlacement& plan, double length);
    void DrawReinforcingBar(const UcPoint& start, const UcPoint& end, int startWall, int endWall,
                            const StairPlanPlacement& plan);
    bool DrawBarDetailItems(int section, int side, int mark, const UcPoint& at, Extents& box,
                            DetailPass pass);
    /// The bars of a detail entry take the family that their kind has in the plan views.
    StairBarSize DetailFamily(int barKind, bool flight) const;

    RbStair& rebar_;
    const QoStair& stair_;
    QoEntMake& drawing_;
    StairSheetGrid grid_;
    std::vector<UcEnt*> items_;
};

} // namespace kestrane
