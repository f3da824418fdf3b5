/// A range of a worksheet with its text and looks. Rows and columns count from 1; what is not set stays as
/// the sheet or an earlier range has it.
#pragma once

#include "platform/keypad.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

#include <compare>
#include <optional>

namespace kestrane {

struct XlsRange {
    int firstColumn = 1;
    int firstRow = 1;
    int lastColumn = 1;
    int lastRow = 1;

    auto operator<=>(const XlsRange&) const = default;
};

enum class XlsAlignment { Centre = -4108, Left = -4131, Right = -4152, Top = -4160, Bottom = -4107 };
enum class XlsLineStyle { None, Continuous, Dash, Dot, DashDot, DashDotDot, Double };
enum class XlsUnderline { None, Single, Double };

/// Of the workbook's palette, which runs from 1 to 56.
inline constexpr int kXlsBlack = 1;

struct KtXlsFont {
    QString name;
    std::optional<bool> bold;
    std::optional<int> colourIndex;
    QColor colour; ///< Wins over the index.
    std::optional<bool> italic;
    std::optional<double> size; ///< Points.
    std::optional<XlsUnderline> underline;
};

struct KtXlsBorder {
    int colourIndex = kXlsBlack;
    XlsLineStyle lineStyle = XlsLineStyle::Continuous;
    bool bottom = false;
    bool right = false;
    bool top = false;
    bool left = false;
};

inline constexpr KtXlsBorder kXlsOutline{.bottom = true, .right = true, .top = true, .left = true};

struct KtXlsPicture {
    QImage bitmap;
    Keypad alignment = Keypad::MiddleCentre; ///< Within the range.
    QPointF offset;                          ///< Points.
};

/// What the first cell of a range holds.
struct KtXlsCellContent {
    QString text; ///< A plain number, or one with commas between its thousands, is written as a number.
    QString numberFormat; ///< With "@" a number stays a string too.
    XlsAlignment horizontal = XlsAlignment::Centre;
    XlsAlignment vertical = XlsAlignment::Centre;
    KtXlsFont font;
    std::optional<KtXlsBorder> border;
    KtXlsPicture picture;
};

struct KtXlsCell {
    /// Creates the content when there is none.
    KtXlsCellContent& SetText(const QString& text, std::optional<double> fontSize = {},
                              XlsAlignment horizontal = XlsAlignment::Centre,
                              XlsAlignment vertical = XlsAlignment::Centre);

    XlsRange range;
    QColor background;
    std::optional<double> columnWidth; ///< Pixels when written, characters when read.
    std::optional<double> rowHeight;   ///< Points.
    bool merge = false;                ///< Not set by reading, which shows a merge by its range.
    std::optional<KtXlsCellContent> content;
    std::optional<KtXlsFont> font;
    std::optional<KtXlsBorder> border;
};

/// "A1"; the letters alone for row 0.
QString CellAddress(int column, int row);
/// "B2" or "B2:D3"; nothing for a text that names no cells of a worksheet.
std::optional<XlsRange> ParseCellRange(QStringView text);

inline constexpr int kXlsMaxColumns = 16384;
inline constexpr int kXlsMaxRows = 1048576;

} // namespace kestrane
