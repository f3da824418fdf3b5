/*
 * Draws a column's outline and the filled band of a hoop into one picture, both through ToPolygon
 * with the outline's centre and scale, so that the hoop keeps its place in the section.
 * DrawStirrupPicture sends hoops down this path and ties to the shape pictures.
 */
#include "dialogs/member-settings/lists/column/column_hoop_pictures.h"

#include "dialogs/pickers/shape_pictures.h"
#include "geometry/extents.h"
#include "settings/std_settings_db.h"
#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrane {
namespace {

/// The band of the bar, in millimetres, and the scale of its hooks, as the picture shows them.
constexpr double kBarWidth = 20;
constexpr double kHookScale = 1.5;
/// The hoop is laid this far inside the outline.
constexpr double kPictureCover = 50;
constexpr int kMargin = 6;
const QColor kOutlineColour(0x80, 0x80, 0x80);
const QColor kBarColour(0xD0, 0x20, 0x20);

QPolygonF ToPolygon(PointSpan points, const UcPoint& centre, double scale, QSize size)
{
    QPolygonF polygon;
    // Section y grows upwards and picture y downwards, hence the minus; centre lands in the middle
    // of the picture.
    for (const UcPoint& p : points)
        polygon << QPointF(size.width() / 2.0 + (p.x - centre.x) * scale,
                           size.height() / 2.0 - (p.y - centre.y) * scale);
    return polygon;
}

} // namespace

QPixmap DrawHoopPicture(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& hoop,
                        HoopHooks hooks, QSize size)
{
    const PointList outline = type.outline;
    const PointList path = GetItemPolyline(type, settings, hoop, kPictureCover);
    const PointList band = MakeHookedHoopBand(path, hooks, kBarWidth, kHookScale);
    // Fewer than three points enclose no area, so the caller gets a null pixmap.
    if (outline.GetCount() < 3 || band.GetCount() < 3)
        return {};
    const Extents box = GetExtents(outline);
    // The tighter side decides: for a 400 x 600 outline in a 96 x 72 picture, 84 / 400 = 0.21 and
    // 60 / 600 = 0.1, so both axes use 0.1. The floor of 1.0 avoids a division by zero for an
    // outline without width or height.
    const double scale = std::min((size.width() - 2 * kMargin) / std::max(box.Width(), 1.0),
                                  (size.height() - 2 * kMargin) / std::max(box.Height(), 1.0));
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        painter.setPen(kOutlineColour);
        painter.drawPolygon(ToPolygon(outline, box.Center(), scale, size));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBarColour);
        painter.drawPolygon(ToPolygon(band, box.Center(), scale, size));
    });
}

QPixmap DrawStirrupPicture(const MbColumnType& type, const StdSettingsDB& settings,
                           const SectionBarItem& item, QSize size)
{
    if (item.IsHoop())
        return DrawHoopPicture(type, settings, item, GetHoopHooks(item), size);
    return item.shapeCode > 0 ? RenderShapePicture(item.shapeCode, size) : QPixmap();
}

} // namespace kestrane
