/// Paper sizes, the texts of sheet scales, and the layout of a sheet. Lengths are paper millimetres.
#pragma once

#include "base/number_rule.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestrane {

enum class PaperSize : int {
    TitleSheet = -1, ///< Whichever the drawing environment names.
    A0 = 0,
    A1,
    A2,
    A3,
};

struct PaperDimensions {
    double width = 0;
    double height = 0;
};

/// Zero for what is no paper size.
PaperDimensions GetPaperDimensions(PaperSize paper);

struct SheetScale {
    PaperSize sheet = PaperSize::A3;
    int scale = 100;

    bool operator==(const SheetScale&) const = default;
};

/// A scale is a whole number above 0.
inline constexpr NumberRule kSheetScaleRule = Whole(number_rules::kScale);

/// Reads "A1  (1/100)" as the whole text, of a paper A0 to A3; nothing for any other text.
std::optional<SheetScale> ParseSheetScaleText(const QString& text);
/// The scale of a scale list's entry as a whole: "A1  (1/100)", "1/100" or a bare number.
std::optional<int> ParseScaleEntry(const QString& text);

/// The scales that a list of plain numbers offers; the last is selected at first.
std::vector<int> FillScaleNumbers();

struct SheetGrid {
    double sheetWidth = 0;
    double sheetHeight = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    double sideMargin = 0;
    double topMargin = 0;
    double titleMargin = 0;
};

/// An A1 sheet, `factor` times its size, divided into cells beside its title strip.
SheetGrid GetA1SheetGrid(int columns, int rows, double factor);
/// Every length of the grid times `factor`.
SheetGrid ScaleSheetGrid(SheetGrid grid, double factor);

} // namespace kestrane
