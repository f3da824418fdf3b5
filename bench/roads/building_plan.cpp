#include "building_plan.h"

namespace kestrane::bench {
namespace {

/// A wall stands clear of the columns and girders of its bay, and of the beam and slab marks.
constexpr double kWallInset = 1200;
/// The lower faces of a bay's walls above its lower grid line: two below the beam, one above it.
constexpr double kWallRows[kWallsInABay] = {1500, 2800, 6000};
constexpr double kWallMarkHeight = 100;
constexpr double kWallMarkInset = 900;
constexpr double kWallMarkRise = 40;
constexpr int kWallMarkAlignment = 1;
constexpr int kSlabMarkColor = 3;
/// The slab marks above the bay's lower grid line, one in each panel, clear of the walls.
constexpr double kSlabMarkRows[kPanelsInABay] = {2200, 5000};

void AddWall(UcEntList& drawing, double x0, double x1, double y)
{
    drawing.AddLine({x0, y, 0}, {x1, y, 0}, kWallColor);
    drawing.AddLine({x0, y + kWallThickness, 0}, {x1, y + kWallThickness, 0}, kWallColor);
    drawing.AddText(QStringLiteral("W1"), {x0 + kWallMarkInset, y + kWallMarkRise, 0}, kWallMarkHeight,
                    kWallMarkAlignment, 0, QStringLiteral("standard"));
}

/// The beam along x at `y`, between the faces of the girders on the bay's two sides.
void AddBeam(UcEntList& drawing, double x0, double x1, double y)
{
    for (const double side : {kBeamHalfWidth, -kBeamHalfWidth})
        drawing.AddLine({x0 + kGirderHalfWidth, y + side, 0}, {x1 - kGirderHalfWidth, y + side, 0}, kGirderColor);
    AddMark(drawing, QStringLiteral("B1"), (x0 + x1) / 2, y, kGirderMarkColor);
}

void AddBay(UcEntList& drawing, const FramingGrid& grid, int i, int row)
{
    const double x = i * grid.bayX;
    const double y = row * grid.bayY;
    AddBeam(drawing, x, x + grid.bayX, y + grid.bayY / 2);
    for (const double rise : kWallRows)
        AddWall(drawing, x + kWallInset, x + grid.bayX - kWallInset, y + rise);
    for (const double rise : kSlabMarkRows)
        AddMark(drawing, QStringLiteral("S1"), x + grid.bayX / 2, y + rise, kSlabMarkColor);
}

} // namespace

int CountBays(const FramingGrid& grid)
{
    return (grid.along - 1) * (grid.across - 1);
}

UcEntList MakeBuildingPlan(const FramingGrid& grid)
{
    UcEntList drawing;
    AddFramingPlan(drawing, grid);
    for (int row = 0; row + 1 < grid.across; ++row) {
        for (int i = 0; i + 1 < grid.along; ++i)
            AddBay(drawing, grid, i, row);
    }
    return drawing;
}

} // namespace kestrane::bench
