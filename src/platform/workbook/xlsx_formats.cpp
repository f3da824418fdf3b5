#include "platform/workbook/xlsx_formats.h"

#include <xlsxwriter.h>

namespace kestrane {
namespace {

/// The library takes 0 for "no colour".
lxw_color_t ColourOf(QRgb colour)
{
    const lxw_color_t rgb = colour & RGB_MASK;
    return rgb == 0 ? lxw_color_t{LXW_COLOR_BLACK} : rgb;
}

void SetFont(lxw_format* format, const CellLooks& looks)
{
    if (!looks.fontName.isEmpty())
        format_set_font_name(format, qUtf8Printable(looks.fontName));
    if (looks.fontSize)
        format_set_font_size(format, *looks.fontSize);
    if (looks.fontColour)
        format_set_font_color(format, ColourOf(*looks.fontColour));
    if (looks.bold)
        format_set_bold(format);
    if (looks.italic)
        format_set_italic(format);
    if (looks.underline != XlsUnderline::None)
        format_set_underline(format, looks.underline == XlsUnderline::Double ? LXW_UNDERLINE_DOUBLE
                                                                             : LXW_UNDERLINE_SINGLE);
}

void SetAlignment(lxw_format* format, const CellLooks& looks)
{
    if (looks.horizontal) {
        format_set_align(format, looks.horizontal == XlsAlignment::Left    ? LXW_ALIGN_LEFT
                                 : looks.horizontal == XlsAlignment::Right ? LXW_ALIGN_RIGHT
                                                                           : LXW_ALIGN_CENTER);
    }
    if (looks.vertical) {
        format_set_align(format, looks.vertical == XlsAlignment::Top      ? LXW_ALIGN_VERTICAL_TOP
                                 : looks.vertical == XlsAlignment::Bottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                                          : LXW_ALIGN_VERTICAL_CENTER);
    }
    if (looks.wrap)
        format_set_text_wrap(format);
}

void SetEdges(lxw_format* format, const CellLooks& looks)
{
    // In the order of `XlsLineStyle` and of `CellLooks::Side`.
    constexpr std::uint8_t kStyles[] = {LXW_BORDER_NONE,   LXW_BORDER_THIN,     LXW_BORDER_DASHED,
                                        LXW_BORDER_DOTTED, LXW_BORDER_DASH_DOT, LXW_BORDER_DASH_DOT_DOT,
                                        LXW_BORDER_DOUBLE};
    constexpr std::array kSetStyle{format_set_left, format_set_top, format_set_bottom, format_set_right};
    constexpr std::array kSetColour{format_set_left_color, format_set_top_color, format_set_bottom_color,
                                    format_set_right_color};
    for (std::size_t side = 0; side < looks.edges.size(); ++side) {
        const CellLooks::Edge& edge = looks.edges[side];
        if (edge.style == XlsLineStyle::None)
            continue;
        kSetStyle[side](format, kStyles[static_cast<int>(edge.style)]);
        kSetColour[side](format, ColourOf(edge.colour));
    }
}

} // namespace

lxw_format* XlsxFormats::For(const CellLooks& looks)
{
    lxw_format*& format = formats_[looks];
    if (format)
        return format;
    format = workbook_add_format(book_);
    if (looks.background)
        format_set_bg_color(format, ColourOf(*looks.background));
    if (!looks.numberFormat.isEmpty())
        format_set_num_format(format, qUtf8Printable(looks.numberFormat));
    SetFont(format, looks);
    SetAlignment(format, looks);
    SetEdges(format, looks);
    return format;
}

} // namespace kestrane
