/*
 * Paints the program's pictures from tables of coloured rectangles. `DrawNestingPicture` picks a
 * table by the enum value and fills its patches in order, scaled from the common square to the
 * wanted size.
 */
#include "nesting/ui/pictures.h"

#include <QPainter>

#include <span>

namespace kestrane {
namespace {

/// A picture is a stack of rectangles on a square of this side.
constexpr int kSide = 32;
// Pixels painted for each unit of the requested size: 32 gives a pixmap of 64 by 64 that is shown
// as 32 by 32.
constexpr int kPixelRatio = 2;

struct Patch {
    QRect area;
    QColor color;
};

constexpr QColor kPaper(250, 250, 250);
constexpr QColor kGrey(115, 130, 148);
constexpr QColor kBlue(45, 80, 130);
constexpr QColor kLightBlue(120, 160, 215);
constexpr QColor kGreen(40, 130, 80);
constexpr QColor kRed(215, 75, 60);
constexpr QColor kCanvas(35, 40, 48);

// Each area is x, y, width and height. Later patches cover earlier ones, so the background comes
// first: here the green sheet, then six pale cells.
constexpr Patch kWorkbook[] = {{{3, 4, 26, 24}, kGreen}, {{5, 10, 10, 4}, kPaper},  {{17, 10, 10, 4}, kPaper},
                               {{5, 16, 10, 4}, kPaper}, {{17, 16, 10, 4}, kPaper}, {{5, 22, 10, 4}, kPaper},
                               {{17, 22, 10, 4}, kPaper}};
constexpr Patch kPrinter[] = {{{8, 3, 16, 26}, kGrey},   {{9, 4, 14, 7}, kPaper},  {{3, 11, 26, 12}, kGrey},
                              {{9, 18, 14, 10}, kPaper}, {{11, 21, 10, 1}, kBlue}, {{11, 24, 10, 1}, kBlue}};
constexpr Patch kDrawing[] = {{{2, 4, 28, 24}, kCanvas},    {{6, 8, 20, 2}, kLightBlue},
                              {{6, 15, 20, 2}, kLightBlue}, {{6, 22, 20, 2}, kLightBlue},
                              {{6, 8, 2, 16}, kLightBlue},  {{24, 8, 2, 16}, kLightBlue},
                              {{13, 8, 2, 16}, kRed}};
/// Three stock bars, each cut into pieces and an offcut.
constexpr Patch kOptimize[] = {
    {{2, 5, 17, 5}, kBlue}, {{20, 5, 10, 5}, kLightBlue}, {{2, 14, 12, 5}, kBlue},  {{15, 14, 12, 5}, kBlue},
    {{28, 14, 2, 5}, kRed}, {{2, 23, 8, 5}, kLightBlue},  {{11, 23, 15, 5}, kBlue}, {{27, 23, 3, 5}, kRed}};

/// In the order of `NestingPicture`.
constexpr std::span<const Patch> kPictures[] = {kWorkbook, kPrinter, kDrawing, kOptimize};

} // namespace

QPixmap DrawNestingPicture(NestingPicture picture, int size)
{
    QPixmap pixmap(size * kPixelRatio, size * kPixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Maps the square to the whole pixmap. At size 96 there are 192 pixels for 32 units, so one
    // unit is 6 pixels.
    painter.setWindow(0, 0, kSide, kSide);
    for (const auto& [area, color] : kPictures[static_cast<int>(picture)])
        painter.fillRect(area, color);
    // Painting ends before the pixmap is changed and returned. The ratio set afterwards affects
    // the size shown, not the pixels.
    painter.end();
    pixmap.setDevicePixelRatio(kPixelRatio);
    return pixmap;
}

} // namespace kestrane
