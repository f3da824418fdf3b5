/*
 * Draws the title sheet: the frame first, then the strip at its right, filled from the top down.
 * Strip keeps the height reached in top; Heading, Field and Table each draw below it and move it
 * to their own lower edge, so the order of calls in DrawStrip is the order on the sheet.
 * Placeholders get a colour of their own. Text changes the layer and then sets the frame layer
 * back, which the rules between texts depend on.
 */
#include "title_sheet_template.h"

#include "records/ent_forms.h"
#include "records/ent_list.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kestrane {
namespace {

// A1 at 1/100: every paper millimetre is 100 drawing units.
constexpr double kSheetWidth = 84100;
constexpr double kSheetHeight = 59400;
constexpr double kBindingMargin = 2500;
constexpr double kMargin = 1000;
// The strip fills what the frame leaves right of the drawing area of the sheet geometry.
constexpr double kStripWidth = 10000;
constexpr double kRowHeight = 700;
constexpr double kSmallText = 250;
constexpr double kLabelText = 300;
constexpr double kTitleText = 450;
// Rows of both the lap table and the hook table, and so the highest row number in their
// placeholders.
constexpr int kTableDiameters = 10;
constexpr int kLapColumns = 5;
constexpr int kHookColumns = 4;
constexpr int kGradeColumns = 4;
constexpr int kGradeRows = 4;
constexpr int kFrameColor = 7;
constexpr int kTableColor = 8;
constexpr int kTextColor = 7;
constexpr int kPlaceholderColor = 3;
constexpr int kMiddleLeft = 4;

const QString kFrameLayer = QStringLiteral("LK_SHEET");
const QString kTextLayer = QStringLiteral("LK_SHEET_TEXT");
const QString kMarkLayer = QStringLiteral("LK_SHEET_MARK");

// One column of rows between left and right. It holds the list by reference, so the list has to
// outlive it; its methods change no other field than top.
struct Strip {
    UcEntList& list;
    double left;
    double right;
    double top;

    void Rule(double y, int color = kTableColor) { list.AddLine({left, y, 0}, {right, y, 0}, color); }

    void Text(const QString& text, double x, double y, double height, int justification = kMiddleCenter,
              int color = kTextColor)
    {
        list.current.layer = kTextLayer;
        list.AddText(text, {x, y, 0}, height, justification, 0, QStringLiteral("standard"), color);
        list.current.layer = kFrameLayer;
    }

    /// A row of a label and a placeholder beside it; answers the row's lower edge.
    double Field(const QString& label, const QString& placeholder, double height)
    {
        const double bottom = top - height;
        const double middle = (top + bottom) / 2;
        Text(label, left + 200, middle, kSmallText, kMiddleLeft);
        Text(placeholder, left + 2200, middle, kLabelText, kMiddleLeft, kPlaceholderColor);
        // Has to be drawn before top moves, as it spans the row from its upper to its lower edge.
        list.AddLine({left + 2000, top, 0}, {left + 2000, bottom, 0}, kTableColor);
        Rule(bottom);
        top = bottom;
        return bottom;
    }

    void Heading(const QString& text)
    {
        const double bottom = top - kRowHeight;
        Text(text, (left + right) / 2, (top + bottom) / 2, kLabelText);
        Rule(bottom);
        top = bottom;
    }

    /// `rows` rows of `columns` cells, each `cell(row, column)`.
    template <class Cell>
    void Table(int columns, int rows, Cell cell)
    {
        // The columns share the width evenly: 10000 gives 2500 for four columns, 2000 for five and
        // about 1667 for six.
        const double width = (right - left) / columns;
        // Kept because top moves down with each row; the column rules at the end run from here to
        // the last row's lower edge.
        const double tableTop = top;
        for (int row = 0; row < rows; ++row) {
            const double bottom = top - kRowHeight;
            for (int column = 0; column < columns; ++column) {
                const QString text = cell(row, column);
                // The first character alone decides, so a heading such as #901 is coloured as a
                // placeholder too.
                const bool placeholder =
                    text.startsWith(u'!') || text.startsWith(u'#') || text.startsWith(u'%');
                Text(text, left + width * (column + 0.5), (top + bottom) / 2, kSmallText, kMiddleCenter,
                     placeholder ? kPlaceholderColor : kTextColor);
            }
            Rule(bottom);
            top = bottom;
        }
        // Only the inner edges; the outer ones are the frame and the strip's left line, which
        // DrawFrame draws.
        for (int column = 1; column < columns; ++column)
            list.AddLine({left + width * column, tableTop, 0}, {left + width * column, top, 0}, kTableColor);
    }
};

// Pads 7 to 07 and leaves 10 as it is, so that the placeholders within a column have the same
// length.
QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void DrawFrame(UcEntList& list)
{
    // The two corner marks come first: they are the sheet's separate entities.
    list.current.layer = kMarkLayer;
    list.AddLine({0, 0, 0}, {kMargin, 0, 0}, kFrameColor);
    list.AddLine({kSheetWidth, kSheetHeight, 0}, {kSheetWidth - kMargin, kSheetHeight, 0}, kFrameColor);
    list.current.layer = kFrameLayer;
    list.AddRectangle({0, 0, 0}, {kSheetWidth, kSheetHeight, 0}, kFrameColor);
    list.AddRectangle({kBindingMargin, kMargin, 0}, {kSheetWidth - kMargin, kSheetHeight - kMargin, 0},
                      kFrameColor);
    // This is 73100, the same sum as in DrawStrip; the two have to agree or the tables miss this
    // line.
    const double stripLeft = kSheetWidth - kMargin - kStripWidth;
    list.AddLine({stripLeft, kMargin, 0}, {stripLeft, kSheetHeight - kMargin, 0}, kFrameColor);
}

void DrawStrip(UcEntList& list)
{
    // Starts at the frame's upper edge, 58400. What follows takes 41 row heights of 700, or 28700,
    // so the strip ends at 29700. Nothing here stops it at the frame's lower edge when rows are
    // added.
    Strip strip{list, kSheetWidth - kMargin - kStripWidth, kSheetWidth - kMargin, kSheetHeight - kMargin};
    strip.Heading(QStringLiteral("PROJECT"));
    strip.Field(QStringLiteral("프로젝트 명"), QStringLiteral("$1"), 2 * kRowHeight);
    strip.Field(QStringLiteral("타이틀"), QStringLiteral("$2"), 2 * kRowHeight);
    strip.Field(QStringLiteral("부재"), QStringLiteral("@1"), kRowHeight);
    strip.Field(QStringLiteral("Fck"), QStringLiteral("@2"), kRowHeight);
    strip.Field(QStringLiteral("SCALE"), QStringLiteral("$3"), kRowHeight);

    strip.Heading(QStringLiteral("철근 강종"));
    // Rows count from 0 and columns from 1: the first cell is !01 and the last !34.
    strip.Table(kGradeColumns, kGradeRows,
                [](int row, int column) { return QStringLiteral("!%1%2").arg(row).arg(column + 1); });

    strip.Heading(QStringLiteral("정착 및 이음길이"));
    // Static, so the lambda can read it without a capture. Each list needs a text for all
    // kLapColumns + 1 columns, the blank ones included.
    static const std::array<QStringList, 2> lapHeadings{
        QStringList{{}, {}, QStringLiteral("#901"), {}, QStringLiteral("#904"), {}},
        QStringList{QStringLiteral("D"), QStringLiteral("강종"), QStringLiteral("#902"),
                    QStringLiteral("#903"), QStringLiteral("#905"), QStringLiteral("#906")}};
    strip.Table(kLapColumns + 1, 2, [](int row, int column) { return lapHeadings[row][column]; });
    // Column 0 shows the row number alone and the others put their own number in front: #01 to
    // #10, then #101 to #510. The headings' 901 to 906 stay clear of these.
    strip.Table(kLapColumns + 1, kTableDiameters, [](int row, int column) {
        const QString number = TwoDigits(row + 1);
        return column == 0 ? u'#' + number : QStringLiteral("#%1").arg(column) + number;
    });

    strip.Heading(QStringLiteral("HOOK 길이"));
    static const QStringList hookHeadings{QStringLiteral("D"), QStringLiteral("주근 90°"),
                                          QStringLiteral("-"), QStringLiteral("띠철근 90°"),
                                          QStringLiteral("띠철근 135°")};
    strip.Table(kHookColumns + 1, 1, [](int, int column) { return hookHeadings[column]; });
    // In the pattern, arg replaces %1 and leaves the first percent sign, so the second row of
    // column 4 gives %402.
    strip.Table(kHookColumns + 1, kTableDiameters, [](int row, int column) {
        const QString number = TwoDigits(row + 1);
        return column == 0 ? u'%' + number : QStringLiteral("%%1").arg(column) + number;
    });

    strip.Field(QStringLiteral("도면명"), QStringLiteral("$6"), 2 * kRowHeight);
    // Field moves top, so the row's upper edge is kept here to centre two more placeholders in the
    // same row afterwards.
    const double numberTop = strip.top;
    strip.Field(QStringLiteral("도면번호"), QStringLiteral("001"), kRowHeight);
    strip.Text(QStringLiteral("$4"), strip.right - 1200, (numberTop + strip.top) / 2, kTitleText,
               kMiddleCenter, kPlaceholderColor);
    strip.Text(QStringLiteral("$5"), strip.right - 600, (numberTop + strip.top) / 2, kTitleText,
               kMiddleCenter, kPlaceholderColor);
}

} // namespace

void DrawTitleSheetTemplate(UcEntList& list)
{
    // The frame goes first, since its corner marks have to lead the list.
    DrawFrame(list);
    DrawStrip(list);
}

} // namespace kestrane
