/*
 * Collects column widths, row heights and cell texts from a text file or a report sheet and turns
 * them into line and text entities. Both sources end in SetColumnWidths and SetRow, so a sheet is
 * first rewritten as the ';'-separated text that a file holds. Draw then asks for a place and a
 * scale, lets MakeEntities fill the maker and sends the result to the drawing.
 */
#include "drafting/report_table.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text_file.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "platform/workbook/sheet.h"
#include "records/ent_forms.h"
#include "settings/drawing/draw_category.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// A stored size is a hundredth of the drawn one at scale 1.
constexpr double kSizeUnit = 100;
/// The texts stand ten times the scale high.
constexpr double kTextHeightPerScale = 1000;
constexpr int kBorderColor = 4;
constexpr int kTextColor = -1;
constexpr int kDrawingScale = 100;
constexpr int kUpperLeft = 7;
constexpr int kTitleLines = 3;
/// Of a sheet's column, or row, that gives none.
constexpr double kUnsetSize = -1;
constexpr double kUnsetColumnWidth = 100;
constexpr int kSizeDecimals = 3;

QStringList SplitParts(QStringView text, QChar separator)
{
    QStringList parts;
    for (QStringView part : text.split(separator))
        parts.append(part.trimmed().toString());
    return parts;
}

} // namespace

// The first number belongs to the margin column: "10;50;80" makes column 0 10 wide, column 1 50
// and column 2 80.
void UcReportTable::SetColumnWidths(QStringView text)
{
    table.columnLefts.RemoveAll();
    for (const QString& part : SplitParts(text, u';'))
        table.columnLefts.push_back(ParseDouble(part));
}

void UcReportTable::SetRow(int row, QStringView text)
{
    if (row < 1)
        return;
    const QStringList parts = SplitParts(text, u';');
    // Indices are used directly, so setting row 4 in an empty list adds five heights, for rows 0
    // to 4. Heights that are already there stay as they are.
    while (GetHeightCount() < row + 1)
        table.rowTops.push_back(kUsualRowHeight);
    table.rowTops[row] = ParseDouble(parts.value(0));
    // Part 0 is the height, so a part's index is also its column: "30;A;B" puts A into column 1
    // and B into column 2.
    for (int column = 1; column < parts.size(); ++column)
        table.AddCell(row, column, parts[column]);
}

double UcReportTable::GetColumnWidthAt(int index) const
{
    return index >= 0 && index < GetWidthCount() ? table.columnLefts[index] : 0;
}

double UcReportTable::GetRowHeightAt(int index) const
{
    return index >= 0 && index < GetHeightCount() ? table.rowTops[index] : 0;
}

bool UcReportTable::ReadFile(const QString& path)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return false;
    QStringList lines = text->split(u'\n');
    // A file that ends in a line break yields an empty last part, which would otherwise become one
    // more row.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (int number = 0; number < lines.size(); ++number) {
        QString line = lines[number];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (number == 0)
            SetColumnWidths(line);
        else if (number > kTitleLines)
            SetRow(number, line);
    }
    return true;
}

// Works in two passes over the cells: the first gathers the sizes, the second writes each row as
// text for SetRow. Sheet columns count from 1 and table columns from 0, so the sheet's margin
// column 1 becomes column 0.
void UcReportTable::LoadFromSheet(const KtXlsSheet& sheet)
{
    std::vector<double> widths;
    std::vector<double> heights;
    // Growing a list may move its entries, so a returned pointer holds only until the same list
    // grows again. Width and height come from different lists and do not disturb each other.
    const auto grow = [](std::vector<double>& sizes, int index) {
        if (std::ssize(sizes) <= index)
            sizes.resize(static_cast<std::size_t>(index) + 1, kUnsetSize);
        return &sizes[static_cast<std::size_t>(index)];
    };
    int rowCount = 0;
    for (const KtXlsCell& cell : sheet.Cells()) {
        const int column = cell.range.firstColumn;
        const int row = cell.range.firstRow;
        double* width = grow(widths, column);
        double* height = grow(heights, row);
        if (cell.columnWidth)
            *width = *cell.columnWidth;
        if (cell.rowHeight)
            *height = *cell.rowHeight;
        // Line breaks take precedence over the height that the sheet gives: a text of three lines
        // makes the row 3 * 22 = 66 high.
        if (const QString text = cell.content ? cell.content->text : QString(); text.contains(u'\n'))
            *height = static_cast<double>(text.count(u'\n') + 1) * kUsualRowHeight;
        rowCount = std::max(rowCount, row);
    }
    QStringList widthTexts;
    for (std::size_t column = 1; column < widths.size(); ++column)
        widthTexts.append(FormatDecimal(widths[column] == kUnsetSize ? kUnsetColumnWidth : widths[column],
                                        kSizeDecimals));
    SetColumnWidths(widthTexts.join(u';'));
    // Rows without cells are written as well, at the usual height, so that the rows below keep
    // their numbers.
    for (int row = 1; row <= rowCount; ++row) {
        const double height = row < std::ssize(heights) ? heights[static_cast<std::size_t>(row)] : kUnsetSize;
        QString text = FormatDecimal(height == kUnsetSize ? kUsualRowHeight : height, kSizeDecimals);
        for (const KtXlsCell& cell : sheet.Cells()) {
            if (cell.range.firstRow != row)
                continue;
            // The separator is added even for a cell without content, so that the texts after it
            // do not move one column to the left.
            text += u';';
            // '\' is the mark at which AddCellText breaks lines. The text is copied first because
            // the sheet is const.
            if (cell.content)
                text += QString(cell.content->text).replace(u'\n', u'\\');
        }
        SetRow(row, text);
    }
}

double UcReportTable::GetDrawnWidth() const
{
    double width = 0;
    for (int column = 1; column < GetWidthCount(); ++column)
        width += GetColumnWidthAt(column);
    return width * kSizeUnit;
}

double UcReportTable::GetDrawnHeight() const
{
    double height = 0;
    for (int row = kFirstDrawnRow; row < GetHeightCount(); ++row)
        height += GetRowHeightAt(row);
    return height * kSizeUnit;
}

ReportTableBorder UcReportTable::MakeEntities(const UcPoint& corner, double scale)
{
    maker.SetScale(kDrawingScale);
    maker.SetLayer(EntClass::DimensionText, 0, 0);
    // At scale 1 a stored width of 50 is drawn 5000 wide, and the usual row of 22 is drawn 2200
    // high.
    const double unit = scale * kSizeUnit;
    ReportTableBorder border{corner, corner + UcPoint(scale * GetDrawnWidth(), 0)};
    // The corners are flat while the top line is drawn from them; their z takes the row heights
    // only afterwards.
    border.topLeft.z = 0;
    border.topRight.z = 0;
    maker.AddLine(border.topLeft, border.topRight, kBorderColor);

    double y = corner.y;
    for (int row = kFirstDrawnRow; row < GetHeightCount(); ++row) {
        const double height = GetRowHeightAt(row) * unit;
        double x = corner.x;
        for (int column = 1; column < GetWidthCount(); ++column) {
            const double half = GetColumnWidthAt(column) * unit * 0.5;
            // Half the width before the text and half after it put `x` on the cell's middle and
            // then on its right edge.
            x += half;
            if (const UcGridCell* cell = table.GetCell(row, column))
                AddCellText(UcPoint(x, y - height / 2, 0), height, scale * kTextHeightPerScale, *cell);
            x += half;
        }
        y -= height;
        maker.AddLine(UcPoint(corner.x, y, 0), UcPoint(border.topRight.x, y, 0), kBorderColor);
        if (border.topLeft.z == 0)
            border.topLeft.z = height;
        // Overwritten for each row, so that the last row's height remains.
        border.topRight.z = height;
    }

    // The upright lines come after the rows because `y` has by now reached the table's lower edge.
    double x = corner.x;
    maker.AddLine(UcPoint(x, corner.y, 0), UcPoint(x, y, 0), kBorderColor);
    for (int column = 1; column < GetWidthCount(); ++column) {
        x += GetColumnWidthAt(column) * unit;
        maker.AddLine(UcPoint(x, corner.y, 0), UcPoint(x, y, 0), kBorderColor);
    }
    return border;
}

std::optional<ReportTableBorder> UcReportTable::Draw(UcCadLink& link)
{
    // The box is measured at scale 1; the scale comes back with the placement and is applied in
    // MakeEntities.
    const std::optional<BoxPlacement> placed =
        DragBoxDirection(link, GetDrawnWidth(), GetDrawnHeight(), kUpperLeft, u"\n>> Input base point."_s);
    if (!placed)
        return std::nullopt;
    const ReportTableBorder border = MakeEntities(placed->point, placed->scale);
    if (!DrawEntListWithEnv(link, maker))
        return std::nullopt;
    return border;
}

void UcReportTable::AddCellText(UcPoint centre, double rowHeight, double textHeight, const UcGridCell& cell)
{
    const QStringList lines = SplitParts(cell.text, u'\\');
    const auto count = static_cast<double>(lines.size());
    // Half the distance between two lines. Three lines in a row 6600 high give 1100, so they stand
    // at +2200, 0 and -2200 from the centre; a single line stays on it.
    const double step = lines.size() > 1 ? rowHeight / (2 * count) : 0;
    centre.y += (count - 1) * step;
    for (const QString& line : lines) {
        // The qualified call picks the AddText of UcEntList itself, even if the maker's class has
        // one of its own.
        maker.UcEntList::AddText(line, centre, textHeight, kMiddleCenter, 0, maker.textStyle, kTextColor,
                                 1.0);
        centre.y -= 2 * step;
    }
}

} // namespace kestrane
