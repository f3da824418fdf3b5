#include "dialogs/member-settings/tables/length_pictures.h"

#include "platform/strings.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace kestrane {
namespace {

constexpr QSize kSize{110, 80};
constexpr QColor kBar(0xFF, 0x50, 0x50);
constexpr QColor kConcrete(0xC8, 0xC8, 0xC8);
constexpr QColor kLabel(0xFF, 0xE0, 0x40);
constexpr int kTick = 3;

using Polyline = std::vector<QPointF>;

/// A length between two points, drawn as a dimension line with ticks and its name beside it.
struct Dimension {
    QPointF from;
    QPointF to;
    QPointF textAt;
    QStringView text = u"A";
};

struct Sketch {
    std::vector<Polyline> concrete; ///< Outlines of the member and its openings.
    std::vector<Polyline> bars;
    std::vector<Dimension> dimensions;
};

void DrawPolyline(QPainter& painter, const Polyline& line)
{
    QPainterPath path(line.front());
    for (auto point = line.begin() + 1; point != line.end(); ++point)
        path.lineTo(*point);
    painter.drawPath(path);
}

void DrawDimension(QPainter& painter, const Dimension& dimension)
{
    painter.setPen(QPen(kLabel, 1));
    painter.drawLine(dimension.from, dimension.to);
    const QLineF along(dimension.from, dimension.to);
    const QPointF across = along.normalVector().unitVector().p2() - along.p1();
    for (const QPointF end : {dimension.from, dimension.to})
        painter.drawLine(end - across * kTick, end + across * kTick);
    painter.drawText(dimension.textAt, dimension.text.toString());
}

QPixmap Draw(const Sketch& sketch)
{
    QPixmap pixmap(kSize);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kConcrete, 1));
    for (const Polyline& outline : sketch.concrete)
        DrawPolyline(painter, outline);
    painter.setPen(QPen(kBar, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Polyline& bar : sketch.bars)
        DrawPolyline(painter, bar);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    for (const Dimension& dimension : sketch.dimensions)
        DrawDimension(painter, dimension);
    return pixmap;
}

/// The sketches, in the order of `LengthPicture`.
Sketch SketchOf(LengthPicture picture)
{
    switch (picture) {
    case LengthPicture::WallHorizontalUBar: // the end of a wall in plan, its bars closed by a U
        return {{{{5, 20}, {95, 20}, {95, 60}, {5, 60}}},
                {{{90, 28}, {30, 28}}, {{90, 52}, {30, 52}}, {{55, 28}, {88, 28}, {88, 52}, {55, 52}}},
                {{{55, 68}, {88, 68}, {66, 78}}}};
    case LengthPicture::WallVerticalUBar: // the top of a wall in elevation
        return {{{{30, 78}, {30, 12}, {80, 12}, {80, 78}}},
                {{{38, 78}, {38, 30}}, {{72, 78}, {72, 30}}, {{38, 55}, {38, 19}, {72, 19}, {72, 55}}},
                {{{90, 19}, {90, 55}, {94, 42}}}};
    case LengthPicture::OpeningBar: // bars beside an opening, reaching A past its corners
        return {{{{35, 20}, {75, 20}, {75, 55}, {35, 55}, {35, 20}}},
                {{{8, 63}, {102, 63}}, {{28, 8}, {28, 75}}},
                {{{75, 72}, {102, 72}, {84, 58}}}};
    case LengthPicture::OpeningDiagonalBar: // a bar across the corner of an opening
        return {{{{45, 30}, {100, 30}, {100, 75}, {45, 75}, {45, 30}}},
                {{{15, 50}, {55, 10}}},
                {{{10, 44}, {50, 4}, {18, 22}}}};
    case LengthPicture::FootingDowel: // a dowel standing out of the footing
        return {{{{5, 50}, {105, 50}, {105, 75}, {5, 75}, {5, 50}}, {{40, 50}, {40, 5}}, {{70, 50}, {70, 5}}},
                {{{55, 8}, {55, 68}, {80, 68}}},
                {{{88, 8}, {88, 50}, {92, 32}}}};
    case LengthPicture::SlabNeckAnchor: // a slab bar anchored past the support into the slab beyond
        return {{{{5, 30}, {105, 30}, {105, 45}, {5, 45}}, {{45, 45}, {45, 78}}, {{65, 45}, {65, 78}}},
                {{{10, 36}, {100, 36}}, {{100, 36}, {100, 44}}},
                {{{65, 22}, {100, 22}, {78, 18}}}};
    case LengthPicture::NeckAnchorEnd: // the end length of a slab span from which anchors are placed
        return {{{{5, 35}, {105, 35}, {105, 50}, {5, 50}}, {{15, 50}, {15, 78}}, {{95, 50}, {95, 78}}},
                {{{10, 41}, {100, 41}}},
                {{{15, 25}, {95, 25}, {40, 20}, u"L ≥ min"}}};
    }
    return {};
}

} // namespace

QPixmap DrawLengthPicture(LengthPicture picture)
{
    return Draw(SketchOf(picture));
}

} // namespace kestrane
