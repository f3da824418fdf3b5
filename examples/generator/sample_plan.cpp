/*
 * Draws the sample building's grid and framing, and supplies the mark and box helpers that its
 * other plans use as well. Every position is derived from the bay sizes and counts, so a change to
 * those moves lines, columns, girders and marks together. The frame reads its member sizes from
 * the schedules, draws the grid, then the columns, then the girders, whose ends depend on the
 * column size. Layer, line type and entities all go through the one list, and each step leaves its
 * layer set for the next to replace.
 */
#include "sample_plan.h"

#include "geometry/angles.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

using namespace sample_plan;
using namespace Qt::StringLiterals;

constexpr int kGridColor = 1;
constexpr double kGridOverrun = 2000;
constexpr double kBubbleRadius = 400;
constexpr double kGridTextHeight = 400;
constexpr double kMarkGap = 100;
constexpr int kLeftBaseline = 0;
const QString kTextStyle = u"Standard"_s;

// Grid indices count from 0 while the bubbles count from 1: index 3 lies at 3 * 7200 = 21600 and
// is labelled X4.
double GridX(int i) { return i * kBayX; }
double GridY(int j) { return j * kBayY; }

} // namespace

void AddSampleMark(UcEntList& list, const QString& mark, const UcPoint& at, double angle, int color)
{
    list.AddText(mark, at, kMarkHeight, kLeftBaseline, angle, kTextStyle, color);
}

void DrawMarkedBox(UcEntList& list, const QString& mark, const UcPoint& centre, double width, double height,
                   int color)
{
    // The box is given by its centre, so half of each size goes either way: 2400 by 1800 round
    // (3600, 3000) runs from (2400, 2100) to (4800, 3900).
    list.AddRectangle({centre.x - width / 2, centre.y - height / 2, 0},
                      {centre.x + width / 2, centre.y + height / 2, 0}, color);
    // Letters about two thirds of the height wide: the mark's middle at the centre.
    AddSampleMark(list, mark, {centre.x - mark.size() * kMarkHeight / 3, centre.y - kMarkHeight / 2, 0}, 0,
                  color);
}

void DrawSampleGrid(UcEntList& list)
{
    list.current.layer = u"GRID"_s;
    list.current.lineType = u"CENTER"_s;
    const double right = GridX(kBaysX) + kGridOverrun;
    const double top = GridY(kBaysY) + kGridOverrun;
    // One line more than there are bays, hence `<=`: three bays give lines at 0, 7200, 14400 and
    // 21600.
    for (int i = 0; i <= kBaysX; ++i) {
        // The bubble's centre lies one radius beyond the line's end, at -2000 - 400 = -2400, so
        // the circle just touches the line.
        const UcPoint bubble{GridX(i), -kGridOverrun - kBubbleRadius, 0};
        list.AddLine({GridX(i), -kGridOverrun, 0}, {GridX(i), top, 0}, kGridColor);
        list.AddCircle(bubble, kBubbleRadius, kGridColor);
        list.AddText(u"X%1"_s.arg(i + 1), {bubble.x - kBubbleRadius / 2, bubble.y - kGridTextHeight / 2, 0},
                     kGridTextHeight, kLeftBaseline, 0, kTextStyle, kGridColor);
    }
    for (int j = 0; j <= kBaysY; ++j) {
        const UcPoint bubble{-kGridOverrun - kBubbleRadius, GridY(j), 0};
        list.AddLine({-kGridOverrun, GridY(j), 0}, {right, GridY(j), 0}, kGridColor);
        list.AddCircle(bubble, kBubbleRadius, kGridColor);
        list.AddText(u"Y%1"_s.arg(j + 1), {bubble.x - kBubbleRadius / 2, bubble.y - kGridTextHeight / 2, 0},
                     kGridTextHeight, kLeftBaseline, 0, kTextStyle, kGridColor);
    }
    // The columns, girders and other members set a layer but no line type, so they would come out
    // as centre lines if this were left set.
    list.current.lineType.clear();
}

namespace {

void DrawColumns(UcEntList& list, double size)
{
    list.current.layer = u"COLUMN"_s;
    const double half = size / 2;
    for (int i = 0; i <= kBaysX; ++i) {
        for (int j = 0; j <= kBaysY; ++j) {
            const double x = GridX(i);
            const double y = GridY(j);
            list.AddRectangle({x - half, y - half, 0}, {x + half, y + half, 0}, kColumnColor);
            AddSampleMark(list, u"C1"_s, {x + half + kMarkGap, y + half + kMarkGap, 0}, 0, kColumnColor);
        }
    }
}

/// The two faces between the column faces, and the mark above the upper one, or left of the left one.
void DrawGirders(UcEntList& list, double columnSize, double widthX, double widthY,
                 const std::function<bool(const GirderSpan&)>& keep)
{
    // A girder stops at the column faces, not at the grid crossing: with columns of 600 the first
    // one along x runs from 300 to 6900.
    list.current.layer = u"GIRDER"_s;
    const double half = columnSize / 2;
    for (int j = 0; j <= kBaysY; ++j) {
        for (int i = 0; i < kBaysX; ++i) {
            // `keep` is asked once for each span, before anything of it is drawn, so a refused
            // girder leaves neither faces nor mark.
            if (!keep({true, i, j}))
                continue;
            const double y = GridY(j);
            const double start = GridX(i) + half;
            const double end = GridX(i + 1) - half;
            list.AddLine({start, y - widthX / 2, 0}, {end, y - widthX / 2, 0}, kGirderColor);
            list.AddLine({start, y + widthX / 2, 0}, {end, y + widthX / 2, 0}, kGirderColor);
            // Starting one text height before the middle roughly centres a mark of two letters.
            // For the span from 300 to 6900 it starts at 3600 - 250 = 3350.
            AddSampleMark(list, u"G1"_s, {(start + end) / 2 - kMarkHeight, y + widthX / 2 + kMarkGap, 0}, 0,
                          kGirderColor);
        }
    }
    for (int i = 0; i <= kBaysX; ++i) {
        for (int j = 0; j < kBaysY; ++j) {
            if (!keep({false, i, j}))
                continue;
            const double x = GridX(i);
            const double start = GridY(j) + half;
            const double end = GridY(j + 1) - half;
            list.AddLine({x - widthY / 2, start, 0}, {x - widthY / 2, end, 0}, kGirderColor);
            list.AddLine({x + widthY / 2, start, 0}, {x + widthY / 2, end, 0}, kGirderColor);
            // Turned a quarter, the text reads upwards and its letters rise to the left, so the
            // gap is measured from the left face to the baseline.
            AddSampleMark(list, u"G2"_s, {x - widthY / 2 - kMarkGap, (start + end) / 2 - kMarkHeight, 0},
                          kHalfPi, kGirderColor);
        }
    }
}

} // namespace

void DrawSampleFrame(UcEntList& list, const StdSettingsDB& settings,
                     const std::function<bool(const GirderSpan&)>& keep)
{
    const MemberSchedules& schedules = GetSchedules(settings);
    const MbColumnType* column = schedules.columns.FindMark(u"C1");
    const MbGirderType* alongX = schedules.girders.FindMark(u"G1");
    const MbGirderType* alongY = schedules.girders.FindMark(u"G2");
    // `FindMark` may give null, so a schedule without these marks still yields a plan, with
    // columns of 600 and girders of 400. Columns are drawn square from `sizeX` alone.
    const double size = column ? column->sizeX : 600;
    DrawSampleGrid(list);
    DrawColumns(list, size);
    DrawGirders(list, size, alongX ? alongX->width : 400, alongY ? alongY->width : 400, keep);
}

void DrawSamplePlan(UcEntList& list, const StdSettingsDB& settings)
{
    // Keeps every span, so the full plan and a partial frame share one way of drawing.
    DrawSampleFrame(list, settings, [](const GirderSpan&) { return true; });
}

} // namespace kestrane
