/*
 * Generates button faces line by line and keeps them as pixmaps for reuse. Generate paints three
 * mirrored edge rows at top and bottom, then the rows between them; GetFace calls it only for a
 * size, state and pixel ratio not yet stored. ApplyTo gives a button a function that converts its
 * size to device pixels and asks for both faces, so they are drawn when the button first needs
 * them.
 */
#include "widgets/controls/button_face.h"

#include "widgets/controls/button.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace kestrane {
namespace {

/// Rows above and below the middle ones, each a list of lines that start `from` pixels in from both ends.
constexpr int kEdgeRows = 3;
/// Over the middle rows the ring darkens by this much in red and green, half of it in blue.
constexpr int kRingFade = 80;
/// The lit face's ring is two pixels wide.
constexpr int kRingLeft = 2;
constexpr int kFillLeftInRing = 4;

enum class Paint { Corner, Border, Inner, Ring, Fill };

struct Line {
    Paint paint;
    int from;
};

using Row = std::array<Line, 4>;
// A negative start marks an unused place, which Generate skips.
constexpr Line kNone{Paint::Corner, -1};

/// The three rows at the top, the last of them holding the plate. The bottom mirrors them.
constexpr std::array<Row, kEdgeRows> kTopRows = {{
    {{{Paint::Corner, 0}, {Paint::Border, 3}, kNone, kNone}},
    {{{Paint::Corner, 0}, {Paint::Border, 2}, {Paint::Inner, 3}, kNone}},
    {{{Paint::Corner, 0}, {Paint::Border, 1}, {Paint::Inner, 2}, {Paint::Ring, 3}}},
}};

// Keeps the low eight bits, so a channel that fades below zero goes round: at height 7, row 4,
// green is 124 - 160 = -36 and becomes 220.
int Wrap(int channel)
{
    return channel & 0xFF;
}

// The fade counts from row 2, where the ring starts. At height 26 the step is 80 / 20 = 4, so row
// 12 has lost 40 in red and green and 20 in blue: 213, 84, 80.
QColor RingColor(int row, int height)
{
    const int step = kRingFade / (height - 2 * kEdgeRows);
    const int fade = (row - 2) * step;
    const QColor ring = ButtonFace::kRingColor;
    return {Wrap(ring.red() - fade), Wrap(ring.green() - fade), Wrap(ring.blue() - (row - 2) * (step / 2))};
}

void DrawLine(QPainter& painter, int row, int from, int width, const QColor& color)
{
    if (from < width - from) {
        painter.setPen(color);
        painter.drawLine(from, row, width - from - 1, row);
    }
}

} // namespace

QImage ButtonFace::Generate(QSize size, State state, const ButtonFaceColors& colors)
{
    const int width = size.width();
    const int height = size.height();
    QImage face(size, QImage::Format_RGB32);
    // RingColor divides by the height less six, so this keeps its divisor above zero.
    if (height <= 2 * kEdgeRows || width <= 0)
        return {};
    face.fill(colors.corner);
    QPainter painter(&face);
    const bool lit = state == State::Lit;
    const auto colorOf = [&](Paint paint, int row) {
        switch (paint) {
        case Paint::Corner:
            return colors.corner;
        case Paint::Border:
            return colors.border;
        case Paint::Inner:
            return colors.inner;
        case Paint::Ring:
            return lit ? RingColor(row, height) : colors.fill;
        default:
            return colors.fill;
        }
    };
    for (int index = 0; index < kEdgeRows; ++index) {
        for (const int row : {index, height - 1 - index}) {
            // Each line starts further in and covers the middle of the one before, which leaves
            // only its ends showing.
            for (const Line& line : kTopRows[index]) {
                if (line.from >= 0)
                    DrawLine(painter, row, line.from, width, colorOf(line.paint, row));
            }
        }
    }
    for (int row = kEdgeRows; row < height - kEdgeRows; ++row) {
        DrawLine(painter, row, 0, width, colors.border);
        DrawLine(painter, row, 1, width, colors.inner);
        if (lit) {
            DrawLine(painter, row, kRingLeft, width, RingColor(row, height));
            DrawLine(painter, row, kFillLeftInRing, width, colors.fill);
        } else {
            DrawLine(painter, row, kRingLeft, width, colors.fill);
        }
    }
    return face;
}

ButtonFaceCache::ButtonFaceCache(const ButtonFaceColors& colors)
    : store_(std::make_shared<Store>(Store{colors, {}}))
{
}

QPixmap ButtonFaceCache::GetFace(QSize size, ButtonFace::State state, double pixelRatio) const
{
    // The ratio belongs to the key because the stored pixmap carries it.
    const auto key = std::tuple(size.width(), size.height(), static_cast<int>(state), pixelRatio);
    auto [face, added] = store_->faces.try_emplace(key);
    if (added) {
        face->second = QPixmap::fromImage(ButtonFace::Generate(size, state, store_->colors));
        face->second.setDevicePixelRatio(pixelRatio);
    }
    return face->second;
}

void ButtonFaceCache::Clear()
{
    store_->faces.clear();
}

void ButtonFaceCache::ApplyTo(KtButtonST& button) const
{
    // The captured copy shares the store, so the faces outlive the cache object, and a Clear on
    // any copy empties it for all.
    button.SetFaceImages([cache = *this](QSize size, double pixelRatio) {
        // A 75 by 25 button at a ratio of 1.5 asks for 113 by 38 pixels.
        const QSize pixels(static_cast<int>(std::lround(size.width() * pixelRatio)),
                           static_cast<int>(std::lround(size.height() * pixelRatio)));
        return std::pair(cache.GetFace(pixels, ButtonFace::State::Plain, pixelRatio),
                         cache.GetFace(pixels, ButtonFace::State::Lit, pixelRatio));
    });
}

} // namespace kestrane
