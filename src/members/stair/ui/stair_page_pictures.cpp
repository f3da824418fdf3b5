/*
 * Draws three schematic pictures into a canvas that the caller owns: the flight's top bar lapping
 * into a landing, two cross bars lapped between walls, and a part between two walls. A call clears
 * the canvas first, so it replaces the whole picture, and repainting the widget is left to the
 * caller. Sizes are fixed drawing units, with y = 0 at the slab's top face, except the lap, which
 * follows the setting.
 */
#include "members/stair/ui/stair_page_pictures.h"

#include "records/canvas/canvas.h"

#include <QString>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kConcrete = 8;
constexpr int kBar = 1;
constexpr int kDimension = 5;
constexpr int kText = 7;
constexpr double kSlab = 150;
constexpr double kCover = 35;
constexpr double kWall = 200;
constexpr double kTextHeight = 80;
/// A lap is pictured no shorter than this, so that its dimension reads.
constexpr double kLeastLap = 300;

// Affects the drawn length alone: a lap of 120 is drawn 300 long while its dimension still reads
// 120, and one of 450 is drawn as 450. Zero and negative laps are drawn as 300 too.
double Shown(int lapLength)
{
    return std::max<double>(lapLength, kLeastLap);
}

void Wall(KtDrawLib& canvas, double x, double bottom, double top)
{
    canvas.AddRectangle({x, bottom}, {x + kWall, top}, kConcrete);
}

} // namespace

void DrawLandingLapPicture(KtDrawLib& canvas, int lapLength)
{
    canvas.RemoveAll();
    const double lap = Shown(lapLength);
    const double length = 2000;
    const double y = -kCover;
    // The landing slab, its bottom bar, and the flight's top bar that turns down into it.
    canvas.AddRectangle({0, -kSlab}, {length, 0}, kConcrete);
    canvas.AddLine({kCover, -kSlab + kCover}, {length - kCover, -kSlab + kCover}, kBar);
    // The bar comes down at 45 degrees, 600 across and 600 down, and bends at x = 1000, where the
    // lap begins; a lap of 400 ends at x = 1400.
    canvas.AddPolylineOfPoints({{-600, y + 600}, {length / 2, y}, {length / 2 + lap, y}}, false, kBar);
    canvas.currentColour = kDimension;
    canvas.AddDimension({length / 2, y}, {length / 2 + lap, y}, {length / 2, y + 2 * kTextHeight},
                        QString::number(lapLength), kTextHeight);
    canvas.AddText({length / 2, -kSlab - 2 * kTextHeight}, u"이음길이2"_s, kTextHeight, kText, 0,
                   Keypad::MiddleCentre);
    canvas.currentColour = kCanvasWhite;
}

void DrawCrossBarLapPicture(KtDrawLib& canvas, int lapLength)
{
    canvas.RemoveAll();
    const double lap = Shown(lapLength);
    // The span grows with the lap, so each bar keeps 1200 outside it. A lap of 300 gives a span of
    // 2700 and a middle of 1550, and the bars overlap from 1400 to 1700.
    const double span = 2400 + lap;
    const double middle = span / 2 + kWall;
    const double y = -kSlab + kCover;
    Wall(canvas, 0, -600, kSlab);
    Wall(canvas, span + kWall, -600, kSlab);
    canvas.AddRectangle({kWall, -kSlab}, {span + kWall, 0}, kConcrete);
    // Each piece from its wall's hook to the middle and half the lap beyond.
    canvas.AddPolylineOfPoints({{kCover, y + 160}, {kCover, y}, {middle + lap / 2, y}}, false, kBar);
    // The second bar runs 30 higher than the first, so the lapped ends show as two lines instead
    // of one.
    canvas.AddPolylineOfPoints(
        {{span + 2 * kWall - kCover, y + 160}, {span + 2 * kWall - kCover, y + 30}, {middle - lap / 2, y + 30}},
        false, kBar);
    canvas.currentColour = kDimension;
    canvas.AddDimension({middle - lap / 2, y}, {middle + lap / 2, y}, {middle, y - 3 * kTextHeight},
                        QString::number(lapLength), kTextHeight);
    canvas.AddText({middle, kSlab + 2 * kTextHeight}, u"이음길이3"_s, kTextHeight, kText, 0, Keypad::MiddleCentre);
    canvas.currentColour = kCanvasWhite;
}

void DrawSectionWallsPicture(KtDrawLib& canvas, bool alongFlight)
{
    canvas.RemoveAll();
    const double length = 2400;
    Wall(canvas, 0, -800, 400);
    Wall(canvas, length + kWall, -800, 400);
    if (alongFlight) {
        // The flight's soffit rising from wall 1 to wall 2, its steps above.
        canvas.AddPolylineOfPoints({{kWall, -kSlab}, {kWall, 0}}, false, kConcrete);
        // The starting point must be there before the loop, which reads the last point's height.
        PointList steps{{kWall, 0}};
        constexpr int kSteps = 6;
        for (int k = 0; k < kSteps; ++k) {
            const double x = kWall + length * k / kSteps;
            // A riser of 60, then a tread of 400 at the height just added. After six steps the
            // line ends at x = 2600, the near face of wall 2, and y = 360.
            steps.Add({x, steps.GetLast().y + 60});
            steps.Add({x + length / kSteps, steps.GetLast().y});
        }
        canvas.AddPolyline(steps, false, kConcrete);
        canvas.AddLine({kWall, -kSlab}, {kWall + length, steps.GetLast().y - kSlab}, kConcrete);
    } else {
        canvas.AddRectangle({kWall, -kSlab}, {kWall + length, 0}, kConcrete);
    }
    canvas.AddText({kWall / 2, 400 + 1.5 * kTextHeight}, u"벽체1"_s, kTextHeight, kText, 0, Keypad::MiddleCentre);
    canvas.AddText({length + 1.5 * kWall, 400 + 1.5 * kTextHeight}, u"벽체2"_s, kTextHeight, kText, 0,
                   Keypad::MiddleCentre);
}

} // namespace kestrane
