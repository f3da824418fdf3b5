/*
 * Paints the small black section pictures in which the cover page shows where S1 and S2 are
 * measured. `DrawCoverPicture` picks one drawing function for the requested picture, and that
 * function places outlines, bars and dimensions through `Sketch`. The coordinates are fixed pixels
 * within `kCoverPictureSize`, with y growing downwards, so a moved bar or face needs its dimension
 * moved as well.
 */
#include "dialogs/member-settings/tables/cover_pictures.h"

#include "platform/strings.h"

#include <QPainter>

namespace kestrane {
namespace {

constexpr QColor kConcrete(0xC8, 0xC8, 0xC8);
constexpr QColor kBar(0xFF, 0x50, 0x50);
constexpr QColor kDimension(0xFF, 0xE0, 0x40);
constexpr int kTick = 3;
constexpr int kBarDot = 3;

/// Draws the cover between two parallel faces, with its name beside.
class Sketch {
public:
    // The painter stays open on `pixmap` for the life of the sketch, so the pixmap must outlive
    // it.
    explicit Sketch(QPixmap& pixmap) : painter_(&pixmap)
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        QFont font = painter_.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter_.setFont(font);
    }

    void Outline(const QRect& rect)
    {
        painter_.setPen(QPen(kConcrete, 1.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }

    void Bar(QPoint from, QPoint to)
    {
        painter_.setPen(QPen(kBar, 2));
        painter_.drawLine(from, to);
    }

    void Dot(QPoint at)
    {
        // Without a pen the dot is exactly `kBarDot` in radius; `DrawColumn` counts on this for
        // the end of its dimension.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kBar);
        painter_.drawEllipse(at, kBarDot, kBarDot);
    }

    /// A vertical dimension from y1 to y2 at x, named on the side `textLeft` says.
    void Vertical(int x, int y1, int y2, const QString& name, bool textLeft = false)
    {
        painter_.setPen(QPen(kDimension, 1));
        painter_.drawLine(x, y1, x, y2);
        painter_.drawLine(x - kTick, y1, x + kTick, y1);
        painter_.drawLine(x - kTick, y2, x + kTick, y2);
        // The name box is 12 pixels taller than the dimension, because a cover of 6 to 8 pixels is
        // too low for the 11 pixel font. From y 46 to 54 it starts at 40 and is 20 high. To the
        // left it ends 4 pixels before the line, matching the gap on the right.
        const QRect text(textLeft ? x - 24 : x + 4, std::min(y1, y2) - 6, 20, std::abs(y2 - y1) + 12);
        painter_.drawText(text, Qt::AlignCenter, name);
    }

    void Horizontal(int y, int x1, int x2, const QString& name, bool textAbove = true)
    {
        painter_.setPen(QPen(kDimension, 1));
        painter_.drawLine(x1, y, x2, y);
        painter_.drawLine(x1, y - kTick, x1, y + kTick);
        painter_.drawLine(x2, y - kTick, x2, y + kTick);
        // Widened by 8 pixels at each end for the same reason: from x 50 to 56 the box starts at
        // 42 and is 22 wide.
        const QRect text(std::min(x1, x2) - 8, textAbove ? y - 16 : y + 2, std::abs(x2 - x1) + 16, 14);
        painter_.drawText(text, Qt::AlignCenter, name);
    }

private:
    QPainter painter_;
};

void DrawFootingTopBottom(Sketch& sketch)
{
    // The faces lie at y 12 and 12 + 42 = 54, so S1 spans the 8 pixels below the lower bar and S2
    // the 8 above the upper one.
    sketch.Outline({20, 12, 110, 42});
    sketch.Bar({26, 20}, {124, 20});
    sketch.Bar({26, 46}, {124, 46});
    sketch.Vertical(60, 46, 54, u"S1"_s);
    sketch.Vertical(90, 12, 20, u"S2"_s);
}

void DrawFootingSide(Sketch& sketch)
{
    sketch.Outline({20, 12, 110, 42});
    sketch.Bar({34, 46}, {116, 46});
    sketch.Bar({34, 46}, {34, 22});
    // Runs from the side face at x 20 to the upturned end of the bar at x 34.
    sketch.Horizontal(32, 20, 34, u"S1"_s, false);
}

void DrawFootingOnPile(Sketch& sketch)
{
    sketch.Outline({20, 8, 110, 34});
    sketch.Outline({64, 30, 22, 30});
    sketch.Bar({26, 36}, {124, 36});
    sketch.Vertical(100, 30, 36, u"S1"_s);
}

void DrawSlab(Sketch& sketch)
{
    // The faces are at y 20 and 46, which leaves 7 pixels of cover at each bar.
    sketch.Outline({10, 20, 130, 26});
    sketch.Bar({14, 27}, {136, 27});
    sketch.Bar({14, 39}, {136, 39});
    sketch.Vertical(50, 39, 46, u"S1"_s);
    sketch.Vertical(100, 20, 27, u"S2"_s);
}

void DrawColumn(Sketch& sketch)
{
    const QRect section(50, 8, 50, 50);
    sketch.Outline(section);
    for (const QPoint corner : {QPoint(59, 17), QPoint(91, 17), QPoint(59, 49), QPoint(91, 49)})
        sketch.Dot(corner);
    // Ends at the edge of the bar, not its centre: the dots are centred at x 59 with radius 3, so
    // their left edge is at 56.
    sketch.Horizontal(33, 50, 56, u"S1"_s);
}

void DrawGirder(Sketch& sketch)
{
    sketch.Outline({50, 6, 50, 56});
    sketch.Bar({56, 12}, {56, 56});
    sketch.Bar({94, 12}, {94, 56});
    sketch.Bar({56, 56}, {94, 56});
    // S1 is the cover under the bottom bar, from y 56 to the face at 62; S2 below is the side
    // cover, from x 94 to the face at 100.
    sketch.Vertical(75, 56, 62, u"S1"_s, true);
    sketch.Horizontal(30, 94, 100, u"S2"_s);
}

void DrawWall(Sketch& sketch)
{
    sketch.Outline({55, 4, 40, 58});
    sketch.Bar({63, 6}, {63, 60});
    sketch.Bar({87, 6}, {87, 60});
    // The two covers sit at different heights, with S1 named above its line and S2 below.
    sketch.Horizontal(20, 55, 63, u"S1"_s);
    sketch.Horizontal(46, 87, 95, u"S2"_s, false);
}

} // namespace

QPixmap DrawCoverPicture(CoverPicture picture)
{
    QPixmap pixmap(kCoverPictureSize);
    // A new `QPixmap` has undefined content, so it is filled before anything is drawn. A value
    // that the switch does not list would leave it plain black.
    pixmap.fill(Qt::black);
    Sketch sketch(pixmap);
    switch (picture) {
    case CoverPicture::FootingTopBottom:
        DrawFootingTopBottom(sketch);
        break;
    case CoverPicture::FootingSide:
        DrawFootingSide(sketch);
        break;
    case CoverPicture::FootingOnPile:
        DrawFootingOnPile(sketch);
        break;
    case CoverPicture::Slab:
        DrawSlab(sketch);
        break;
    case CoverPicture::Column:
        DrawColumn(sketch);
        break;
    case CoverPicture::Girder:
        DrawGirder(sketch);
        break;
    case CoverPicture::Wall:
        DrawWall(sketch);
        break;
    }
    return pixmap;
}

} // namespace kestrane
