#include "settings/drawing/sheets.h"

#include "base/number_parse.h"

namespace kestrane {
namespace {

constexpr PaperDimensions kPapers[] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}};

constexpr double kTitleStripWidth = 80;
constexpr double kSideMargin = 30;
constexpr double kTopMargin = 20;
constexpr double kTitleMargin = 45;

} // namespace

PaperDimensions GetPaperDimensions(PaperSize paper)
{
    return paper >= PaperSize::A0 && paper <= PaperSize::A3 ? kPapers[static_cast<int>(paper)]
                                                            : PaperDimensions();
}

std::optional<SheetScale> ParseSheetScaleText(const QString& text)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return {};
    return SheetScale{PaperSize{ParseInt(text.mid(1, 1))}, ParseInt(text.chopped(1).mid(slash + 1))};
}

std::vector<int> FillScaleNumbers()
{
    return {100, 150, 200, 250, 300, 350, 400, 450, 500};
}

SheetGrid GetA1SheetGrid(int columns, int rows, double factor)
{
    const PaperDimensions paper = GetPaperDimensions(PaperSize::A1);
    return {.sheetWidth = paper.width * factor,
            .sheetHeight = paper.height * factor,
            .cellWidth = (paper.width - kTitleStripWidth - 2 * kSideMargin) * factor / std::max(columns, 1),
            .cellHeight = (paper.height - 2 * kTopMargin) * factor / std::max(rows, 1),
            .sideMargin = kSideMargin * factor,
            .topMargin = kTopMargin * factor,
            .titleMargin = kTitleMargin * factor};
}

SheetGrid ScaleSheetGrid(SheetGrid grid, double factor)
{
    for (double* value : {&grid.sheetWidth, &grid.sheetHeight, &grid.cellWidth, &grid.cellHeight, &grid.sideMargin,
                          &grid.topMargin, &grid.titleMargin})
        *value *= factor;
    return grid;
}

} // namespace kestrane
