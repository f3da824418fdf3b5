/*
 * Looks up a colour index in fixed tables: 0 to 9 directly, 250 to 255 as greys, and the rest as
 * 24 hues of ten shades each. For those, the hue gives each channel one of five levels, and the
 * last digit of the index picks the row that turns levels into values.
 */
#include "base/cad_color.h"

namespace kestrane {
namespace {

constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;
constexpr int kLastIndex = 255;
constexpr int kShadesPerHue = 10;

constexpr Rgb kBasicColors[kFirstHue] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                         {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {255, 255, 255},
                                         {152, 152, 152}, {192, 192, 192}};
constexpr std::uint8_t kGreys[] = {84, 118, 152, 187, 221, 255};

/// The levels of red, green and blue round the colour wheel.
constexpr int kHueLevels[][3] = {{4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0},
                                 {2, 4, 0}, {1, 4, 0}, {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3},
                                 {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}, {0, 0, 4}, {1, 0, 4},
                                 {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1}};

/// The value of a channel by shade and level.
constexpr std::uint8_t kShades[kShadesPerHue][5] = {
    {0, 64, 128, 191, 255}, {128, 159, 191, 223, 255}, {0, 41, 83, 124, 166}, {83, 104, 124, 145, 166},
    {0, 32, 64, 96, 128},   {64, 80, 96, 112, 128},    {0, 19, 38, 57, 76},   {38, 48, 57, 67, 76},
    {0, 10, 19, 29, 38},    {19, 24, 29, 33, 38}};

} // namespace

Rgb AciToRgb(int index)
{
    // This check must come first, since the later branches index the tables with no check of their
    // own.
    if (index < 0 || index > kLastIndex)
        return {};
    if (index < kFirstHue)
        return kBasicColors[index];
    if (index >= kFirstGrey) {
        const std::uint8_t grey = kGreys[index - kFirstGrey];
        return {grey, grey, grey};
    }
    // Index 32 has hue (32 - 10) / 10 = 2 with levels 4, 2, 0, and shade row 2, so it gives 166,
    // 83, 0.
    const auto& [red, green, blue] = kHueLevels[(index - kFirstHue) / kShadesPerHue];
    // The remainder needs no offset because the hues begin at a multiple of ten.
    const auto& shade = kShades[index % kShadesPerHue];
    return {shade[red], shade[green], shade[blue]};
}

} // namespace kestrane
