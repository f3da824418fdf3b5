/*
 * Draws the small sketches shown beside the hook grids: each picture is a list of bar points and a
 * list of placed labels, and one shared routine paints both on a black pixmap.
 */
#include "dialogs/member-settings/tables/hook_pictures.h"

#include "platform/strings.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {
namespace {

// The points and label places in DrawHookPicture are pixels within this size, with y growing
// downwards, so another size needs new coordinates.
constexpr QSize kSize{110, 80};
constexpr QColor kBar(0xFF, 0x50, 0x50);
constexpr QColor kLabel(0xFF, 0xE0, 0x40);

// `at` is the left end of the text's baseline, not its upper corner.
struct Label {
    QPointF at;
    QStringView text;
};

/// The bar as a polyline, with its lengths named beside the legs.
QPixmap Draw(std::initializer_list<QPointF> bar, std::initializer_list<Label> labels)
{
    QPixmap pixmap(kSize);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBar, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The bar needs at least one point, since the first is read unchecked as the start.
    QPainterPath path(*bar.begin());
    for (auto point = bar.begin() + 1; point != bar.end(); ++point)
        path.lineTo(*point);
    painter.drawPath(path);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kLabel);
    for (const Label& label : labels)
        painter.drawText(label.at, label.text.toString());
    return pixmap;
}

} // namespace

QPixmap DrawHookPicture(HookPicture picture)
{
    switch (picture) {
    case HookPicture::MainBar:
        // The bar runs 70 pixels to the right and then 50 down; the downward leg is length a.
        return Draw({{10, 20}, {80, 20}, {80, 70}}, {{{86, 50}, u"a"}, {{40, 14}, u"90°"}});
    case HookPicture::Tie:
        return Draw({{60, 60}, {30, 30}, {30, 10}, {90, 10}, {90, 70}, {20, 70}, {20, 50}},
                    {{{40, 52}, u"b"}, {{8, 64}, u"a"}, {{50, 24}, u"135°"}});
    case HookPicture::WidthBar:
        return Draw({{35, 50}, {15, 30}, {15, 15}, {95, 15}, {95, 65}},
                    {{{22, 52}, u"b"}, {{100, 45}, u"a"}});
    case HookPicture::YLBar:
        return Draw({{15, 70}, {15, 20}, {90, 20}, {90, 45}, {70, 65}},
                    {{{2, 48}, u"a"}, {{96, 36}, u"b"}, {{66, 60}, u"c"}});
    case HookPicture::VerticalEndBend:
        return Draw({{30, 75}, {30, 25}, {80, 10}}, {{{50, 12}, u"a"}, {{36, 40}, u"각도"}});
    case HookPicture::WallShear:
        return Draw({{20, 60}, {20, 20}, {90, 20}, {90, 60}}, {{{6, 45}, u"a"}, {{96, 45}, u"b"}});
    }
    // Reached only by a value outside the enumeration, which yields a null pixmap.
    return {};
}

} // namespace kestrane
