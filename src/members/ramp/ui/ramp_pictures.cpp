/*
 * Draws the fixed sketches that the ramp pages show beside their values. DrawRampPicture empties
 * the canvas and picks one of three drawings: an oblique view, a long section or a cross section.
 * The two sections serve two pictures each, told apart by their labels or by the lapped flag. The
 * dimensions are constants of the sketch and don't come from the ramp being edited.
 */
#include "members/ramp/ui/ramp_pictures.h"

#include "records/canvas/canvas.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kConcrete = 8;
constexpr int kBar = 1;
constexpr int kMark = 4;
constexpr int kText = 7;
constexpr double kTextHeight = 180;

/// A ramp sketch 6000 long rising 1500, slab 250.
constexpr double kRun = 6000;
constexpr double kRise = 1500;
constexpr double kSlab = 250;
constexpr double kCover = 50;
constexpr double kDepth = 1800;
constexpr double kWall = 250;
constexpr double kWidth = 4000;
constexpr double kHook = 200;

void Label(KtDrawLib& canvas, const UcPoint& at, const QString& text)
{
    canvas.AddText(at, text, kTextHeight, kText);
}

/// The long section: the slab, the floor below and above, the bar along it.
void DrawLongSection(KtDrawLib& canvas, const QString& startText, const QString& endText)
{
    // The slab's upper edge, with 1500 of level floor before and after the slope. The lower edge
    // repeats it 250 further down, so the thickness is measured vertically and not square to the
    // slope.
    canvas.AddPolylineOfPoints({{-1500, 0}, {0, 0}, {kRun, kRise}, {kRun + 1500, kRise}}, false, kConcrete);
    canvas.AddPolylineOfPoints({{-1500, -kSlab}, {0, -kSlab}, {kRun, kRise - kSlab}, {kRun + 1500, kRise - kSlab}},
                               false, kConcrete);
    // The bar runs 50 above the slab's underside: 50 - 250 puts it at -200 before the slope and at
    // 1300 after it. It ends 900 past the slope on both sides, inside the 1500 of floor.
    const double lift = kCover;
    canvas.AddPolylineOfPoints({{-900, lift - kSlab}, {0, lift - kSlab}, {kRun, kRise + lift - kSlab},
                                {kRun + 900, kRise + lift - kSlab}},
                               false, kBar);
    // Both marks span the 900 that the bar runs past the slope, 600 below the floor at their end:
    // at -600 and at 900. They must follow if the bar's ends are moved.
    canvas.AddLine({-900, -600}, {0, -600}, kMark);
    canvas.AddLine({kRun, kRise - 600}, {kRun + 900, kRise - 600}, kMark);
    Label(canvas, {-1200, -1000}, startText);
    Label(canvas, {kRun, kRise - 1000}, endText);
}

/// The cross section: the slab between two walls, a short bar hooked into each.
void DrawCrossSection(KtDrawLib& canvas, bool lapped)
{
    canvas.AddRectangle({-kWall, -kDepth}, {0, kSlab}, kConcrete);
    canvas.AddRectangle({kWidth, -kDepth}, {kWidth + kWall, kSlab}, kConcrete);
    canvas.AddRectangle({0, 0}, {kWidth, kSlab}, kConcrete);
    const double y = kCover;
    // The bar reaches 250 - 100 = 150 into the wall and so stops 100 short of its outer face. The
    // marks below use the same value and stay in line with the bar.
    const double reach = kWall - 100;
    if (lapped) {
        // Two bars that overlap from 1500 to 2200, a lap of 700. The second one lies 40 higher, so
        // the overlap shows as two lines.
        canvas.AddPolylineOfPoints({{-reach, y + kHook}, {-reach, y}, {2200, y}}, false, kBar);
        canvas.AddPolylineOfPoints({{1500, y + 40}, {kWidth + reach, y + 40}, {kWidth + reach, y + 40 + kHook}},
                                   false, kBar);
        // The upper mark covers the whole first bar, hook side to free end, and the lower one only
        // the lap.
        canvas.AddLine({-reach, -400}, {2200, -400}, kMark);
        canvas.AddLine({1500, -700}, {2200, -700}, kMark);
        Label(canvas, {800, -350}, u"SL"_s);
        Label(canvas, {1500, -1100}, u"LAP"_s);
        return;
    }
    // One bar from wall to wall. Its hooks rise 200 from a height of 50 and end at 250, level with
    // the top of the slab.
    canvas.AddPolylineOfPoints({{-reach, y + kHook}, {-reach, y}, {kWidth + reach, y}, {kWidth + reach, y + kHook}},
                               false, kBar);
    Label(canvas, {-kWall, -kDepth - 300}, u"벽체1"_s);
    Label(canvas, {kWidth - 700, -kDepth - 300}, u"벽체2"_s);
    canvas.AddLine({-reach, -300}, {0, -300}, kMark);
    canvas.AddLine({kWidth, -300}, {kWidth + reach, -300}, kMark);
}

/// The ramp in an oblique view.
void DrawRampView(KtDrawLib& canvas)
{
    // Shifts the far edge of the ramp against the near one, so the upper end (6000, 1500) has its
    // counterpart at (7800, 2700).
    const UcPoint depth{1800, 1200};
    const UcPoint a{0, 0};
    const UcPoint b{kRun, kRise};
    canvas.AddPolylineOfPoints({a, b, b + depth, a + depth, a}, true, kConcrete);
    // The near side is drawn 500 deep, twice the slab's thickness in the sections.
    canvas.AddPolylineOfPoints({a, {a.x, a.y - kSlab * 2}, {b.x, b.y - kSlab * 2}, b}, false, kConcrete);
    canvas.AddPolylineOfPoints({{-1500, 0}, a}, false, kConcrete);
    canvas.AddPolylineOfPoints({b, {kRun + 1500, kRise}}, false, kConcrete);
    Label(canvas, {-1500, -700}, u"시점 레벨 (FL+)"_s);
    Label(canvas, {kRun - 500, kRise + 1700}, u"끝점 레벨 (FH+)"_s);
}

} // namespace

void DrawRampPicture(KtDrawLib& canvas, RampPicture picture)
{
    // Clearing first lets a caller switch pictures on one canvas without the old lines staying
    // behind. The widget isn't repainted here; that is left to the caller.
    canvas.RemoveAll();
    switch (picture) {
    case RampPicture::Ramp:
        DrawRampView(canvas);
        break;
    case RampPicture::ProjectLength:
        DrawLongSection(canvas, u"DL"_s, u"DL"_s);
        break;
    case RampPicture::ShortBar:
        DrawCrossSection(canvas, true);
        break;
    case RampPicture::ShortDirection:
        DrawCrossSection(canvas, false);
        break;
    case RampPicture::LongDirection:
        DrawLongSection(canvas, u"시점 내민길이"_s, u"끝점 내민길이"_s);
        break;
    }
}

} // namespace kestrane
