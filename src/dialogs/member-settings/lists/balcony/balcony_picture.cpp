/*
 * Draws a balcony section in fixed picture units, whatever the type, so pictures differ only in
 * beams, bar layers, counts and labels. DrawBalconySection clears the canvas, then lays concrete,
 * wall bars and reinforcement over one another. BarLines gives the vertical positions to both the
 * wall bars and the reinforcement rows, which keeps the two in line.
 */
#include "dialogs/member-settings/lists/balcony/balcony_picture.h"

#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "schedule/balcony_type.h"

#include <algorithm>
#include <vector>

namespace kestrane {
namespace {

// Picture units: a wall 200 thick and 1000 high, with beams 150 deep that stand 60 proud of it.
constexpr double kWallThickness = 200;
constexpr double kWallHeight = 1000;
constexpr double kBeamDepth = 150;
constexpr double kBeamOverhang = 60;
constexpr double kCover = 40;
constexpr double kHorizontalBarStep = 100;
constexpr double kHorizontalBarRadius = 7;
constexpr double kReinforcementRadius = 14;
constexpr double kRowGap = 34;
constexpr double kTextHeight = 36;
constexpr double kLabelGap = 40;

constexpr int kConcreteColour = 8;
constexpr int kWallBarColour = 1;
constexpr int kHorizontalBarColour = 3;
constexpr int kReinforcementColour = 2;
constexpr int kTextColour = 7;

/// Where the vertical bars stand across the wall: at both faces, or in its middle.
std::vector<double> BarLines(bool doubleLayer)
{
    // Double gives x = 40 and x = 160, single gives x = 100.
    if (doubleLayer)
        return {kCover, kWallThickness - kCover};
    return {kWallThickness / 2};
}

void DrawConcrete(KtDrawLib& canvas, const MbBalconyType& type)
{
    canvas.AddRectangle({0, 0}, {kWallThickness, kWallHeight}, kConcreteColour);
    // The name goes to the left of the beam: its x is -60 - 4 * 36 = -204, and its y is half a
    // text height below the beam's middle.
    const auto beam = [&](double bottom, const QString& name) {
        canvas.AddRectangle({-kBeamOverhang, bottom}, {kWallThickness + kBeamOverhang, bottom + kBeamDepth},
                            kConcreteColour);
        canvas.AddText({-kBeamOverhang - 4 * kTextHeight, bottom + kBeamDepth / 2 - kTextHeight / 2}, name,
                       kTextHeight, kTextColour);
    };
    if (type.HasUpperFace())
        beam(kWallHeight - kBeamDepth, u"역보"_s);
    if (type.HasLowerFace())
        beam(0, u"보"_s);
}

void DrawWallBars(KtDrawLib& canvas, const MbBalconyType& type)
{
    for (const double x : BarLines(type.doubleType)) {
        canvas.AddLine({x, kCover / 2}, {x, kWallHeight - kCover / 2}, kWallBarColour);
        // Heights run from 100 to 900, as the limit of 950 leaves out a bar at the wall's very
        // top. The circles sit 10.5 beside the vertical bar, towards the wall's middle: at 50.5
        // for the bar at 40, at 149.5 for the one at 160. A single bar at 100 has them on its
        // left, at 89.5.
        for (double y = kHorizontalBarStep; y < kWallHeight - kHorizontalBarStep / 2; y += kHorizontalBarStep)
            canvas.AddCircle({x + (x < kWallThickness / 2 ? 1 : -1) * kHorizontalBarRadius * 1.5, y},
                             kHorizontalBarRadius, false, kHorizontalBarColour);
    }
}

/// `count` bars around `level`, spread over the bar lines, row above row.
void DrawReinforcementRow(KtDrawLib& canvas, const MbBalconyType& type, double level, int count,
                          const UcBarSize& bar)
{
    if (count <= 0)
        return;
    const std::vector<double> lines = BarLines(type.doubleType);
    const int perRow = static_cast<int>(lines.size());
    // Rounded up, so 5 bars on 2 lines need 3 rows. The rows are centred on level: the first is at
    // level + 34, the next at level and level - 34, and the fifth bar stands alone on the first
    // line.
    const int rows = (count + perRow - 1) / perRow;
    const double first = level + (rows - 1) * kRowGap / 2;
    for (int i = 0; i < count; ++i)
        canvas.AddCircle({lines[i % perRow], first - (i / perRow) * kRowGap}, kReinforcementRadius, true,
                         kReinforcementColour);
    // 4 bars of diameter 13 read 4-D13; without a diameter only the count is written.
    const QString label = bar.diameter > 0 ? u"%1-D%2"_s.arg(count).arg(bar.diameter) : u"%1"_s.arg(count);
    canvas.AddText({kWallThickness + kBeamOverhang + kLabelGap, level - kTextHeight / 2}, label, kTextHeight,
                   kReinforcementColour);
}

} // namespace

void DrawBalconySection(KtDrawLib& canvas, const MbBalconyType& type)
{
    canvas.RemoveAll();
    DrawConcrete(canvas, type);
    DrawWallBars(canvas, type);
    if (type.HasUpperFace())
        DrawReinforcementRow(canvas, type, kWallHeight - kBeamDepth / 2, type.count3, type.bar3);
    DrawReinforcementRow(canvas, type, kWallHeight / 2, type.count5, type.bar5);
    if (type.HasLowerFace())
        DrawReinforcementRow(canvas, type, kBeamDepth / 2, type.count4, type.bar4);
}

} // namespace kestrane
