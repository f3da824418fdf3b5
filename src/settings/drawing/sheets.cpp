#include "settings/drawing/sheets.h"

#include "base/number_rule.h"

#include <QRegularExpression>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

constexpr PaperDimensions kPapers[] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}};

constexpr double kTitleStripWidth = 80;
constexpr double kSideMargin = 30;
constexpr double kTopMargin = 20;
constexpr double kTitleMargin = 45;

/// Digits that make a whole number above 0 and within an int.
std::optional<int> ReadScaleNumber(QStringView digits)
{
    bool ok = false;
    const int scale = digits.toInt(&ok);
    return ok && kSheetScaleRule.Allows(scale) ? std::optional(scale) : std::nullopt;
}

} // namespace

PaperDimensions GetPaperDimensions(PaperSize paper)
{
    return paper >= PaperSize::A0 && paper <= PaperSize::A3 ? kPapers[static_cast<int>(paper)]
                                                            : PaperDimensions();
}

std::optional<SheetScale> ParseSheetScaleText(const QString& text)
{
    static const QRegularExpression form(uR"(^\s*A([0-3])\s*\(\s*1/\s*(\d+)\s*\)\s*$)"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    const std::optional<int> scale = ReadScaleNumber(match.capturedView(2));
    if (!scale)
        return {};
    return SheetScale{PaperSize{match.capturedView(1).toInt()}, *scale};
}

std::optional<int> ParseScaleEntry(const QString& text)
{
    if (const std::optional<SheetScale> sheetScale = ParseSheetScaleText(text))
        return sheetScale->scale;
    static const QRegularExpression form(uR"(^\s*(?:1/\s*)?(\d+)\s*$)"_s);
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() ? ReadScaleNumber(match.capturedView(1)) : std::nullopt;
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
