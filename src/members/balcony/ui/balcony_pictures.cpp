#include "members/balcony/ui/balcony_pictures.h"

#include "dialogs/member-settings/lists/balcony/balcony_picture.h"
#include "schedule/balcony_type.h"
#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPolygonF>

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The parapet in model millimetres: its length, thickness and height over a slab this thick and deep.
constexpr double kLength = 3000;
constexpr double kThickness = 200;
constexpr double kHeight = 1200;
constexpr double kSlabThickness = 200;
constexpr double kSlabDepth = 1500;
/// The parallel view: depth drawn at this share of its length, up and to the right.
constexpr double kDepthX = 0.5;
constexpr double kDepthY = 0.35;
constexpr double kMargin = 8;
constexpr int kBarRows = 3;
constexpr QColor kConcrete{200, 200, 200};
constexpr QColor kConcreteSide{160, 160, 160};
constexpr QColor kBar{220, 0, 0};

/// Model (x along, y up, z into the picture) to the view before scaling.
QPointF Project(double x, double y, double z)
{
    return {x + z * kDepthX, -(y + z * kDepthY)};
}

/// One box as its three visible faces.
void DrawBox(QPainter& painter, const std::array<double, 6>& box)
{
    const auto [x0, y0, z0, x1, y1, z1] = box;
    const QPolygonF front{Project(x0, y0, z0), Project(x1, y0, z0), Project(x1, y1, z0), Project(x0, y1, z0)};
    const QPolygonF top{Project(x0, y1, z0), Project(x1, y1, z0), Project(x1, y1, z1), Project(x0, y1, z1)};
    const QPolygonF side{Project(x1, y0, z0), Project(x1, y0, z1), Project(x1, y1, z1), Project(x1, y1, z0)};
    painter.setBrush(kConcrete);
    painter.drawPolygon(front);
    painter.drawPolygon(top);
    painter.setBrush(kConcreteSide);
    painter.drawPolygon(side);
}

void DrawBars(QPainter& painter)
{
    painter.setPen(QPen(kBar, 0));
    const double cover = kThickness / 4;
    for (const double z : {cover, kThickness - cover}) {
        // The vertical bars at the cut end, down into the slab, and the horizontal rows along the parapet.
        painter.drawLine(Project(kLength, -kSlabThickness / 2, z), Project(kLength, kHeight - cover, z));
        for (int row = 1; row <= kBarRows; ++row) {
            const double y = kHeight * row / (kBarRows + 1);
            painter.drawLine(Project(0, y, z), Project(kLength, y, z));
        }
    }
}

} // namespace

QPixmap DrawBalconySolidPicture(QSize size)
{
    return DrawPicture(size, [&](QPainter& painter) {
        const QRectF extent = QPolygonF{Project(0, -kSlabThickness, 0), Project(kLength, kHeight, kSlabDepth),
                                        Project(kLength, -kSlabThickness, kSlabDepth), Project(0, kHeight, 0)}
                                  .boundingRect();
        const double scale = std::min((size.width() - 2 * kMargin) / extent.width(),
                                      (size.height() - 2 * kMargin) / extent.height());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(kMargin, kMargin);
        painter.scale(scale, scale);
        painter.translate(-extent.topLeft());
        painter.setPen(QPen(Qt::black, 0));
        DrawBox(painter, {0, -kSlabThickness, 0, kLength, 0, kSlabDepth});
        DrawBox(painter, {0, 0, 0, kLength, kHeight, kThickness});
        DrawBars(painter);
    });
}

void DrawBalconySectionPicture(KtDrawLib& canvas)
{
    MbBalconyType type;
    type.InitDefaults(u"WB1"_s);
    DrawBalconySection(canvas, type);
}

} // namespace kestrane
