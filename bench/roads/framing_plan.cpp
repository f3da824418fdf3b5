/*
 * Fills an entity list with the plan in a fixed order: all columns row by row, then girders until
 * the requested count is reached. Positions are whole multiples of the bays from the origin.
 * Columns and girders both take their offsets from kColumnSize, so a change of it moves the column
 * faces and the girder ends together.
 */
#include "framing_plan.h"

#include "geometry/angles.h"

namespace kestrane::bench {
namespace {

void AddColumn(UcEntList& drawing, double x, double y)
{
    const double h = kColumnSize / 2;
    // The first corner is repeated as the fifth point, so that four lines from corner to corner
    // close the square.
    const UcPoint corners[] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}};
    for (int i = 1; i < 5; ++i)
        drawing.AddLine(corners[i - 1], corners[i], kColumnColor);
    AddMark(drawing, QStringLiteral("C1"), x, y, kColumnColor);
}

/// Two lines and the mark G1 between the faces of two columns, from `from` to `to` along x or along y.
void AddGirder(UcEntList& drawing, UcPoint from, UcPoint to)
{
    // The exact comparison holds because both ends get their y from the same product. From (0, 0)
    // to (6600, 0) the lines run from x 300 to 6300 at y 200 and -200, with the mark at 3300.
    const bool alongX = from.y == to.y;
    const double inset = kColumnSize / 2;
    if (alongX) {
        from.x += inset;
        to.x -= inset;
        for (const double side : {kGirderHalfWidth, -kGirderHalfWidth})
            drawing.AddLine({from.x, from.y + side}, {to.x, to.y + side}, kGirderColor);
    } else {
        from.y += inset;
        to.y -= inset;
        for (const double side : {kGirderHalfWidth, -kGirderHalfWidth})
            drawing.AddLine({from.x + side, from.y}, {to.x + side, to.y}, kGirderColor);
    }
    AddMark(drawing, QStringLiteral("G1"), (from.x + to.x) / 2, (from.y + to.y) / 2, kGirderMarkColor, !alongX);
}

} // namespace

void AddMark(UcEntList& drawing, const QString& text, double x, double y, int color, bool turned)
{
    drawing.AddText(text, {x, y, 0}, kMarkHeight, kMiddleCenter, turned ? kHalfPi : 0, QStringLiteral("standard"),
                    color);
}

void AddFramingPlan(UcEntList& drawing, const FramingGrid& grid)
{
    for (int row = 0; row < grid.across; ++row) {
        for (int i = 0; i < grid.along; ++i)
            AddColumn(drawing, i * grid.bayX, row * grid.bayY);
    }
    int girders = 0;
    for (int row = 0; row < grid.across && girders < grid.girders; ++row) {
        for (int i = 0; i + 1 < grid.along && girders < grid.girders; ++i, ++girders)
            AddGirder(drawing, {i * grid.bayX, row * grid.bayY}, {(i + 1) * grid.bayX, row * grid.bayY});
    }
    // Goes on with the count that the rows left. With 215 girders still to draw and 14 bays a
    // line, 15 lines are filled and the sixteenth gets 5.
    for (int i = 0; i < grid.along && girders < grid.girders; ++i) {
        for (int row = 0; row + 1 < grid.across && girders < grid.girders; ++row, ++girders)
            AddGirder(drawing, {i * grid.bayX, row * grid.bayY}, {i * grid.bayX, (row + 1) * grid.bayY});
    }
}

} // namespace kestrane::bench
