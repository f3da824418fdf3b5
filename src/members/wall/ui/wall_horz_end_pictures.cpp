/*
 * Draws a schematic wall end in plan with its horizontal bars, laid out for the left end only. A
 * transform turns the same drawing into the right end. While the bars are drawn, the places of the
 * length letters are collected; they are written after the transform is reset, so that they stay
 * readable on both sides. Proportions follow the size asked for, while the small gaps between bars
 * are fixed pixels.
 */
#include "members/wall/ui/wall_horz_end_pictures.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QColor kConcrete(0xE8, 0xE8, 0xE8);
const QColor kBar(0xD0, 0x20, 0x20);
const QColor kAddedBar(0x10, 0x70, 0x20);
const QColor kLetter(0x20, 0x50, 0xC0);

/// The geometry of a picture of the left end, in pixels.
struct EndFrame {
    double end;   ///< The wall's end face.
    double right; ///< Where the bars leave the picture.
    double top;   ///< The wall's faces.
    double bottom;
    double upper; ///< The two bar layers.
    double lower;
    double inset; ///< The end cover.
    double lap;   ///< A lap's length.
};

// For 110 by 70 pixels the end face lies at x 13.2 and the wall runs from y 12.6 to 57.4. The
// cover is 0.18 of that 44.8, about 8.1, which puts the layers at about 20.7 and 49.3.
EndFrame MakeFrame(QSize size)
{
    const double w = size.width();
    const double h = size.height();
    EndFrame f{};
    f.end = w * 0.12;
    f.right = w;
    f.top = h * 0.18;
    f.bottom = h * 0.82;
    const double cover = (f.bottom - f.top) * 0.18;
    f.upper = f.top + cover;
    f.lower = f.bottom - cover;
    f.inset = w * 0.06;
    f.lap = w * 0.45;
    return f;
}

// Centres the letter in an 18 by 16 box round the point; save and restore keep the caller's pen.
void Letter(QPainter& painter, const QPointF& at, const QString& text)
{
    painter.save();
    painter.setPen(kLetter);
    painter.drawText(QRectF(at.x() - 9, at.y() - 8, 18, 16), Qt::AlignCenter, text);
    painter.restore();
}

/// Draws the bars of the left end and keeps the letters' places, which the caller writes upright.
struct Painter {
    QPainter& p;
    const EndFrame& f;
    // Places are in left-end coordinates, before mirroring; the caller maps them.
    std::vector<std::pair<QPointF, QString>> marks;

    void Bar(const QPolygonF& points, const QColor& color = kBar)
    {
        p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(points);
    }
    void Mark(const QPointF& at, const QString& text) { marks.emplace_back(at, text); }
};

// x0 is where the bars stop, one end cover inside the face. Offsets of a few pixels keep apart
// bars that would otherwise be drawn on the same line. An unknown type draws no bars in a
// double-layer wall and one straight bar in a single-layer one.
void DrawType(Painter& d, int type, bool single)
{
    const EndFrame& f = d.f;
    const double x0 = f.end + f.inset;
    const double mid = (f.upper + f.lower) / 2;
    const double leg = (f.lower - f.upper) * 0.45;
    if (single) {
        // One layer in the middle of the wall: straight, or bent toward either face.
        QPolygonF bar{{f.right, mid}, {x0, mid}};
        // Only 4 and 5 bend the single bar; the other types leave it straight.
        if (type == 4)
            bar << QPointF(x0, f.upper);
        else if (type == 5)
            bar << QPointF(x0, f.lower);
        d.Bar(bar);
        if (type == 4 || type == 5)
            d.Mark({x0 + 10, (mid + (type == 4 ? f.upper : f.lower)) / 2}, u"a"_s);
        return;
    }
    switch (type) {
    case 0:
        d.Bar({{f.right, f.upper}, {x0, f.upper}});
        d.Bar({{f.right, f.lower}, {x0, f.lower}});
        break;
    case 1: {
        d.Bar({{f.right, f.upper}, {x0 + 4, f.upper}});
        d.Bar({{f.right, f.lower}, {x0 + 4, f.lower}});
        d.Bar({{x0 + f.lap, f.upper + 4}, {x0, f.upper + 4}, {x0, f.lower - 4}, {x0 + f.lap, f.lower - 4}},
              kAddedBar);
        d.Mark({x0 + f.lap * 0.35, f.upper + 12}, u"a"_s);
        d.Mark({x0 - 8, mid}, u"b"_s);
        d.Mark({x0 + f.lap * 0.75, f.lower - 12}, u"c"_s);
        break;
    }
    case 2:
        d.Bar({{f.right, f.upper}, {x0, f.upper}, {x0, f.lower}, {f.right, f.lower}});
        break;
    case 3:
        d.Bar({{f.right, f.upper}, {x0, f.upper}, {x0, f.lower - 4}, {x0 + f.lap, f.lower - 4}});
        d.Bar({{f.right, f.lower}, {x0 + 4, f.lower}, {x0 + 4, f.upper + 4}, {x0 + f.lap, f.upper + 4}});
        d.Mark({x0 + f.lap / 2, mid}, u"a"_s);
        break;
    case 4:
    case 5: {
        // Both layers turn square at the end, toward the first face or toward the other.
        const bool up = type == 4;
        // The two legs stand 5 pixels apart. The leg that points out of the wall is cut to 0.6:
        // that is 0.27 of the gap between the layers, or about 0.173 of the wall's thickness, so
        // it ends just inside the 0.18 cover.
        d.Bar({{f.right, f.upper},
               {x0 + (up ? 0 : 5), f.upper},
               {x0 + (up ? 0 : 5), f.upper + (up ? -leg * 0.6 : leg)}});
        d.Bar({{f.right, f.lower},
               {x0 + (up ? 5 : 0), f.lower},
               {x0 + (up ? 5 : 0), f.lower + (up ? -leg : leg * 0.6)}});
        d.Mark({x0 + 14, type == 4 ? f.lower - leg / 2 : f.upper + leg / 2}, u"a"_s);
        break;
    }
    case 6:
    case 7: {
        // Pixel y grows downward, so -1 turns the legs up, toward the first face.
        const double dir = type == 6 ? -1 : 1;
        d.Bar({{f.right, f.upper}, {x0 + 4, f.upper}});
        d.Bar({{f.right, f.lower}, {x0 + 4, f.lower}});
        // An L at each layer, its leg toward the first face (6) or toward the other (7).
        d.Bar({{x0 + f.lap, f.upper + 4}, {x0, f.upper + 4}, {x0, f.upper + 4 + dir * leg * 0.6}}, kAddedBar);
        d.Bar({{x0 + f.lap, f.lower - 4}, {x0 + 8, f.lower - 4}, {x0 + 8, f.lower - 4 + dir * leg * 0.6}},
              kAddedBar);
        d.Mark({x0 + f.lap / 2, f.upper + 14}, u"a"_s);
        d.Mark({x0 + 20, mid}, u"b"_s);
        break;
    }
    case 8:
        d.Bar({{f.right, f.upper}, {x0 + f.lap * 0.6, f.upper}, {x0 + f.lap * 0.2, f.lower}, {x0, f.lower}});
        d.Bar({{f.right, f.lower}, {x0 + f.lap * 0.6, f.lower}});
        d.Mark({x0 + f.lap * 0.8, f.upper - 10}, u"a"_s);
        d.Mark({x0 + f.lap * 0.5, mid}, u"b"_s);
        d.Mark({x0 + f.lap * 0.1, f.lower + 10}, u"c"_s);
        break;
    case 9:
    case 10: {
        QPainterPath loop;
        loop.addRoundedRect(QRectF(QPointF(x0, f.upper), QPointF(f.right - 4, f.lower)), 6, 6);
        d.p.setPen(QPen(kBar, 2));
        d.p.setBrush(Qt::NoBrush);
        d.p.drawPath(loop);
        // Type 10 is the loop of type 9 with the lap drawn 5 pixels outside its upper side and a
        // second letter.
        if (type == 10) {
            // The lap where the loop closes.
            d.Bar({{x0 + f.lap, f.upper - 5}, {x0 + f.lap * 0.3, f.upper - 5}});
            d.Mark({x0 + f.lap * 0.65, f.upper - 14}, u"b"_s);
        }
        d.Mark({(x0 + f.right) / 2, mid}, u"a"_s);
        break;
    }
    default:
        break;
    }
}

} // namespace

QPixmap DrawHorzEndPicture(const HorzEndPicture& picture, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = painter.font();
        // A seventh of the height, but at least 9 pixels: a height of 70 gives 10, while 46 would
        // give 6 and is raised to 9.
        font.setPixelSize(std::max(9, size.height() / 7));
        painter.setFont(font);
        // The right end is the left one mirrored.
        QTransform mirror;
        // Maps x to width - x: in a picture 110 wide the end face at 13.2 moves to 96.8.
        if (!picture.left)
            mirror = QTransform(-1, 0, 0, 1, size.width(), 0);
        painter.setTransform(mirror);
        const EndFrame f = MakeFrame(size);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(kConcrete);
        // The 2 pixels past the frame push the far edge out of the picture, so the wall seems to
        // run on instead of ending there.
        painter.drawRect(QRectF(QPointF(f.end, f.top), QPointF(f.right + 2, f.bottom)));
        painter.setBrush(Qt::NoBrush);
        Painter d{painter, f, {}};
        DrawType(d, picture.type, picture.singleLayer);
        // Must come before the letters: under the mirror they would be written backwards. Only
        // their places go through the mirror.
        painter.resetTransform();
        if (picture.withLetters) {
            for (const auto& [at, text] : d.marks)
                Letter(painter, mirror.map(at), text);
        }
    });
}

QPixmap DrawHorzEndSwitchPicture(HorzEndSwitch which, QSize size)
{
    // The types are fixed here: 2 for the U, 9 for the loop and 10 for the loop with a lap, each
    // as a left end with both layers and no letters.
    const int type = which == HorzEndSwitch::ClosedByU ? 2 : which == HorzEndSwitch::Loop ? 9 : 10;
    return DrawHorzEndPicture({.type = type, .left = true}, size);
}

} // namespace kestrane
