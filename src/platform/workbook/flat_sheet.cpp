#include "platform/workbook/flat_sheet.h"

namespace kestrane {
namespace {

/// A standard column is 8.43 characters or 64 pixels wide; a little more keeps texts from being cut.
constexpr double kCharactersPerPixel = 8.43 / 64 * 1.022;

QRgb PaletteColour(int index)
{
    constexpr QRgb kPalette[] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
        0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
        0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
        0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
        0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    return kPalette[index >= 1 && index <= std::ssize(kPalette) ? index - 1 : 0];
}

void ApplyFont(const KtXlsFont& font, CellLooks& looks)
{
    if (!font.name.isEmpty())
        looks.fontName = font.name;
    if (font.size)
        looks.fontSize = font.size;
    if (font.colour.isValid())
        looks.fontColour = font.colour.rgb();
    else if (font.colourIndex)
        looks.fontColour = PaletteColour(*font.colourIndex);
    looks.bold = font.bold.value_or(looks.bold);
    looks.italic = font.italic.value_or(looks.italic);
    looks.underline = font.underline.value_or(looks.underline);
}

} // namespace

CellLooks::Key CellLooks::Fields() const
{
    return {background, fontName,     fontSize,   fontColour, bold, italic,
            underline,  numberFormat, horizontal, vertical,   wrap, edges};
}

FlatSheet::FlatSheet(const KtXlsSheet& sheet)
{
    if (sheet.background.isValid())
        sheetLooks.background = sheet.background.rgb();
    sheetLooks.fontName = sheet.fontName;
    sheetLooks.fontSize = sheet.fontSize;
}

void FlatSheet::Add(const KtXlsCell& cell)
{
    const XlsRange& range = cell.range;
    for (int column = range.firstColumn; cell.columnWidth && column <= range.lastColumn; ++column)
        columnWidths[column] = *cell.columnWidth * kCharactersPerPixel;
    for (int row = range.firstRow; cell.rowHeight && row <= range.lastRow; ++row)
        rowHeights[row] = *cell.rowHeight;
    if (cell.content)
        AddContent(*cell.content, range.firstColumn, range.firstRow);
    if (cell.background.isValid())
        ForEachCell(range, [&](FlatCell& flat) { flat.looks.background = cell.background.rgb(); });
    if (cell.border)
        AddBorder(*cell.border, range);
    if (cell.font)
        ForEachCell(range, [&](FlatCell& flat) { ApplyFont(*cell.font, flat.looks); });
    if (cell.merge)
        AddMerge(range);
}

FlatCell& FlatSheet::At(int column, int row)
{
    const auto [entry, isNew] = cells.try_emplace({row, column});
    if (isNew)
        entry->second.looks = sheetLooks;
    return entry->second;
}

void FlatSheet::ForEachCell(const XlsRange& range, const std::function<void(FlatCell&)>& visit)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            visit(At(column, row));
    }
}

void FlatSheet::AddContent(const KtXlsCellContent& content, int column, int row)
{
    FlatCell& flat = At(column, row);
    flat.text = content.text;
    flat.looks.numberFormat = content.numberFormat;
    flat.looks.horizontal = content.horizontal;
    flat.looks.vertical = content.vertical;
    flat.looks.wrap = content.text.contains(u'\n');
    ApplyFont(content.font, flat.looks);
    if (content.border)
        AddBorder(*content.border, {column, row, column, row});
}

void FlatSheet::AddBorder(const KtXlsBorder& border, const XlsRange& range)
{
    const CellLooks::Edge edge{border.lineStyle, PaletteColour(border.colourIndex)};
    const auto draw = [&](bool wanted, CellLooks::Side side, const XlsRange& strip) {
        if (wanted)
            ForEachCell(strip, [&](FlatCell& flat) { flat.looks.edges[side] = edge; });
    };
    const auto [left, top, right, bottom] = range;
    draw(border.left, CellLooks::kLeft, {left, top, left, bottom});
    draw(border.top, CellLooks::kTop, {left, top, right, top});
    draw(border.bottom, CellLooks::kBottom, {left, bottom, right, bottom});
    draw(border.right, CellLooks::kRight, {right, top, right, bottom});
}

void FlatSheet::AddMerge(const XlsRange& range)
{
    bool overlaps = false;
    ForEachCell(range, [&](FlatCell& flat) { overlaps = overlaps || flat.merged; });
    if (overlaps || (range.firstColumn == range.lastColumn && range.firstRow == range.lastRow))
        return;
    // A number hidden under a merge would still count in sums.
    const FlatCell* first = &At(range.firstColumn, range.firstRow);
    ForEachCell(range, [&](FlatCell& flat) {
        flat.merged = true;
        if (&flat != first)
            flat.text.clear();
    });
    merges.push_back(range);
}

} // namespace kestrane
