// The footing table: one row for each footing type under a header of two rows.
#include "drafting/schedule_tables/member_table_maker.h"

#include "base/number_format.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"

namespace kestrane {
namespace {

constexpr double kHeaderRowHeight = 320;
constexpr double kHeaderHeight = 2 * kHeaderRowHeight;
constexpr double kRowHeight = 400;
// The widths tie in with the lines below: less the remark column they give 12000 and 16000, where
// the last inner full-height lines stand.
constexpr double kIsolatedWidth = 14000;
constexpr double kWideWidth = 18000;
constexpr double kRemarkWidth = 2000;
/// The header's middle line begins over the size columns.
constexpr double kMiddleLineStart = 3200;

// Top and bottom reinforcement, each with bars in two directions, make up to four bar columns.
enum class BarLayer { Top, Bottom };
enum class BarDirection { X, Y };

/// A header text over both rows (row 0), the upper one (1) or the lower one (2), centred at x.
struct FootingHeader {
    double x;
    int row;
    const char16_t* text;
};

// The x values are column middles, counted from the table's left edge: 4000 lies between the lines
// at 3200 and 4800. FootingTable repeats these positions for its cells, so a column that moves has
// to be changed in the headers, the lines and the cells.
constexpr FootingHeader kCommonHeaders[] = {
    {800, 0, u"부호"},   {2400, 0, u"타입"}, {4800, 1, u"사이즈"}, {4000, 2, u"X(mm)"},
    {5600, 2, u"Y(mm)"}, {7200, 1, u"깊이"}, {7200, 2, u"(mm)"},
};
constexpr FootingHeader kIsolatedHeaders[] = {
    {10000, 1, u"하면배근"}, {9000, 2, u"X"}, {11000, 2, u"Y"}, {13000, 0, u"비고"}};
constexpr FootingHeader kWideHeaders[] = {
    {10000, 1, u"상면배근"}, {9000, 2, u"X"},  {11000, 2, u"Y"},  {14000, 1, u"하면배근"},
    {13000, 2, u"X"},        {15000, 2, u"Y"}, {17000, 0, u"비고"}};

// Lines over the whole height, and those from the bottom up to the header's middle line.
constexpr double kFullLines[] = {0, 1600, 3200, 6400, 8000, 12000};
// These split a shared upper header into its X and Y columns, as 10000 does between 8000 and
// 12000.
constexpr double kIsolatedLowerLines[] = {4800, 10000};
constexpr double kWideLowerLines[] = {4800, 10000, 14000};
constexpr double kWideOnlyFullLine = 16000;

bool HasLayer(const MbFootType& type, BarLayer layer)
{
    switch (type.layers) {
    case FootingLayers::Bottom:
        return layer == BarLayer::Bottom;
    case FootingLayers::Top:
        return layer == BarLayer::Top;
    default:
        // Any other value counts as having both layers.
        return true;
    }
}

/// "-" for a layer that the type does not have.
QString FormatFootingBars(const MbFootType& type, BarLayer layer, BarDirection direction)
{
    if (!HasLayer(type, layer))
        return u"-"_s;
    const bool top = layer == BarLayer::Top;
    const bool x = direction == BarDirection::X;
    // The layer is chosen first and the direction second, in the same way for the bar, the second
    // diameter and the spacing.
    const UcBarSize& bar = top ? (x ? type.topBarLx : type.topBarLy) : (x ? type.bottomBarLx : type.bottomBarLy);
    const int second = top ? (x ? type.topBarLx2 : type.topBarLy2) : (x ? type.bottomBarLx2 : type.bottomBarLy2);
    const int spacing =
        top ? (x ? type.topSpacingLx : type.topSpacingLy) : (x ? type.bottomSpacingLx : type.bottomSpacingLy);
    // Two alternating diameters of 13 and 16 at a spacing of 200 read "D13+16@200"; without
    // alternation it is "D13@200".
    if (top ? type.topAlternate : type.bottomAlternate)
        return u"D%1+%2@%3"_s.arg(bar.diameter).arg(second).arg(spacing);
    return u"D%1@%2"_s.arg(bar.diameter).arg(spacing);
}

// With the top at 0, row 1 stands at -160, row 2 at -480 and row 0 at -320. That last height is
// the middle line's own, so the line has to leave out the columns whose header spans both rows.
double HeaderY(const UcPoint& topLeft, int row)
{
    switch (row) {
    case 1:
        return topLeft.y - kHeaderRowHeight / 2;
    case 2:
        return topLeft.y - 1.5 * kHeaderRowHeight;
    default:
        return topLeft.y - kHeaderRowHeight;
    }
}

} // namespace

// Draws only the level lines and the texts. The upright lines have to wait for FootingTable, which
// knows the lower edge once the rows are done.
void MemberTableMaker::DrawFootingHeader(bool isolated, double width, const UcPoint& topLeft)
{
    const double right = topLeft.x + width;
    Line(topLeft, {right, topLeft.y}, kOuterColour);
    Line({topLeft.x, topLeft.y - kHeaderHeight}, {right, topLeft.y - kHeaderHeight}, kOuterColour);
    Line({topLeft.x + kMiddleLineStart, topLeft.y - kHeaderRowHeight},
         {right - kRemarkWidth, topLeft.y - kHeaderRowHeight}, kOuterColour);
    const auto headers = [&](std::span<const FootingHeader> list) {
        for (const FootingHeader& header : list)
            Text(QString::fromUtf16(header.text), {topLeft.x + header.x, HeaderY(topLeft, header.row)});
    };
    headers(kCommonHeaders);
    if (isolated)
        headers(kIsolatedHeaders);
    else
        headers(kWideHeaders);
}

TableSize MemberTableMaker::FootingTable(MemberKind kind, const UcPoint* topLeft)
{
    const MbFootList& list = FootingsOf(kind);
    const bool isolated = kind == MemberKind::IsolatedFooting;
    // Five types give 5 * 400 + 640 = 2640 in height; an empty list still gives the header.
    const TableSize size{isolated ? kIsolatedWidth : kWideWidth, list.GetCount() * kRowHeight + kHeaderHeight};
    if (!topLeft)
        return size;
    DrawFootingHeader(isolated, size.width, *topLeft);
    const double left = topLeft->x;
    // Moves down by one row for each type and ends on the table's lower edge.
    double top = topLeft->y - kHeaderHeight;
    for (const MbFootType& type : list) {
        const double y = top - kRowHeight / 2;
        const auto cell = [&](double x, const QString& text) { Text(text, {left + x, y}); };
        cell(800, type.mark);
        cell(2400, u"A"_s);
        cell(4000, FormatDouble(type.lx));
        cell(5600, FormatDouble(type.ly));
        cell(7200, FormatDouble(type.depth));
        double x = 9000;
        // Isolated footings show the bottom layer at 9000 and 11000. The other kinds show the top
        // layer there and the bottom one at 13000 and 15000, matching the order of their headers.
        for (const BarLayer layer : isolated ? std::vector{BarLayer::Bottom} : std::vector{BarLayer::Top, BarLayer::Bottom}) {
            cell(x, FormatFootingBars(type, layer, BarDirection::X));
            cell(x + 2000, FormatFootingBars(type, layer, BarDirection::Y));
            x += 4000;
        }
        top -= kRowHeight;
        Line({left, top}, {left + size.width, top}, kOuterColour);
    }
    // `top` is captured by reference and read at the call, so this must run after the loop for the
    // lines to reach the bottom.
    const auto vertical = [&](double x, double from) { Line({left + x, from}, {left + x, top}, kOuterColour); };
    for (const double x : kFullLines)
        vertical(x, topLeft->y);
    if (!isolated)
        vertical(kWideOnlyFullLine, topLeft->y);
    vertical(size.width, topLeft->y);
    // The two lists differ in length and so in type; as spans they can stand in one conditional
    // expression.
    for (const double x : isolated ? std::span<const double>(kIsolatedLowerLines) : std::span<const double>(kWideLowerLines))
        vertical(x, topLeft->y - kHeaderRowHeight);
    return size;
}

} // namespace kestrane
