/// A sheet's overlapping ranges resolved into single cells, each with its final text and looks.
#pragma once

#include "platform/workbook/sheet.h"

#include <array>

namespace kestrane {

struct CellLooks {
    enum Side { kLeft, kTop, kBottom, kRight };
    struct Edge {
        XlsLineStyle style = XlsLineStyle::None;
        QRgb colour = 0;

        auto operator<=>(const Edge&) const = default;
    };

    std::optional<QRgb> background;
    QString fontName;
    std::optional<double> fontSize;
    std::optional<QRgb> fontColour;
    bool bold = false;
    bool italic = false;
    XlsUnderline underline = XlsUnderline::None;
    QString numberFormat;
    std::optional<XlsAlignment> horizontal;
    std::optional<XlsAlignment> vertical;
    bool wrap = false;
    std::array<Edge, 4> edges;

    bool operator<(const CellLooks& other) const { return Fields() < other.Fields(); }

private:
    using Key = std::tuple<std::optional<QRgb>, QStringView, std::optional<double>, std::optional<QRgb>, bool,
                           bool, XlsUnderline, QStringView, std::optional<XlsAlignment>,
                           std::optional<XlsAlignment>, bool, const std::array<Edge, 4>&>;
    Key Fields() const;
};

struct FlatCell {
    QString text;
    CellLooks looks;
    bool merged = false;
};

class FlatSheet {
public:
    explicit FlatSheet(const KtXlsSheet& sheet);

    /// Lays the range over what was added before. A merge that would overlap another is not made.
    void Add(const KtXlsCell& cell);

    CellLooks sheetLooks;
    std::map<std::pair<int, int>, FlatCell> cells; ///< By row and column.
    std::map<int, double> columnWidths;            ///< Characters.
    std::map<int, double> rowHeights;              ///< Points.
    std::vector<XlsRange> merges;

private:
    FlatCell& At(int column, int row);
    void ForEachCell(const XlsRange& range, const std::function<void(FlatCell&)>& visit);
    void AddContent(const KtXlsCellContent& content, int column, int row);
    void AddBorder(const KtXlsBorder& border, const XlsRange& range);
    void AddMerge(const XlsRange& range);
};

} // namespace kestrane
