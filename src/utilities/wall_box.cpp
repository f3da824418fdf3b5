/*
 * Draws a wall's bar table as lines and centred texts in an entity list. The drawing code works in
 * box coordinates, u along the rows and v from row to row, and a frame built from the corner and
 * the orientation turns these into drawing coordinates, so the four orientations share one set of
 * offsets. Lines go in first on the line layer, then texts on the text layer, which stays the
 * list's current layer afterwards.
 */
#include "utilities/wall_box.h"

#include "records/ent_forms.h"
#include "records/ent_list.h"

#include <numbers>

namespace kestrane {

using namespace wall_box;

namespace {

constexpr double kLabelMiddle = kLabelWidth / 2;
constexpr double kFloorMiddle = kLabelWidth + kFloorWidth / 2;
constexpr double kBarStart = kLabelWidth + kFloorWidth;
constexpr double kBarMiddle = kBarStart + kBarWidth / 2;

bool RunsUp(int orientation)
{
    return orientation % 2 == 1;
}

/// Box coordinates: `along` the rows, `down` from row to row.
struct BoxFrame {
    UcPoint origin;
    UcPoint along;
    UcPoint down;

    UcPoint At(double u, double v) const { return origin + along * u + down * v; }
};

BoxFrame MakeFrame(const UcPoint& corner, int orientation, double width, double height)
{
    BoxFrame frame{corner, RunsUp(orientation) ? UcPoint(0, 1) : UcPoint(1, 0),
                   RunsUp(orientation) ? UcPoint(1, 0) : UcPoint(0, -1)};
    // Orientation 3 takes both shifts: with corner (0, 0), width 1975 and height 645 the origin
    // becomes (-645, -1975), so the box ends at the corner on both axes.
    if (orientation >= 2)
        frame.origin = frame.origin - frame.along * width;
    if (orientation == 3)
        frame.origin = frame.origin - frame.down * height;
    return frame;
}

} // namespace

UcPoint AddWallBox(UcEntList& list, const WallBoxPart& part, const UcPoint& corner, int orientation, double t,
                   const WallBoxPen& pen)
{
    const double width = kWidth * t;
    const double row = kRowHeight * t;
    const double height = row * static_cast<double>(part.rows.size());
    const BoxFrame frame = MakeFrame(corner, orientation % kOrientations, width, height);
    const double angle = RunsUp(orientation) ? std::numbers::pi / 2 : 0;

    list.current.layer = pen.lineLayer;
    auto line = [&](double u1, double v1, double u2, double v2) {
        list.AddLine(frame.At(u1, v1), frame.At(u2, v2), pen.color);
    };
    line(0, 0, width, 0);
    // Row lines start right of the label column, which leaves the label one undivided cell over
    // all rows.
    for (std::size_t i = 1; i < part.rows.size(); ++i)
        line(kLabelWidth * t, row * static_cast<double>(i), width, row * static_cast<double>(i));
    line(0, height, width, height);
    line(0, 0, 0, height);
    for (const double column : {kLabelWidth, kBarStart, kWidth})
        line(column * t, 0, column * t, height);
    if (!part.name.isEmpty()) {
        // v grows away from the top edge, so the name box has negative v: at t = 3 a row is 6.45
        // and the box spans -7.45 to -1.
        const double top = -kNameGap * t - row;
        const std::array corners{frame.At(0, top), frame.At(kFloorMiddle * t, top),
                                 frame.At(kFloorMiddle * t, top + row), frame.At(0, top + row)};
        list.AddPolyline(corners, true, pen.color);
    }

    list.current.layer = pen.textLayer;
    auto text = [&](const QString& value, double u, double v) {
        list.AddText(value, frame.At(u, v), t, kMiddleCenter, angle, pen.textStyle, pen.textColor);
    };
    for (std::size_t i = 0; i < part.rows.size(); ++i) {
        const double middle = row * (static_cast<double>(i) + 0.5);
        text(part.rows[i].first, kFloorMiddle * t, middle);
        text(part.rows[i].second, kBarMiddle * t, middle);
    }
    text(part.label, kLabelMiddle * t, height / 2);
    if (!part.name.isEmpty())
        text(part.name, kFloorMiddle * t / 2, -kNameGap * t - row / 2);
    // For orientation 0 this is the lower left corner, so a part drawn from it lies directly
    // below.
    return frame.At(0, height);
}

} // namespace kestrane
