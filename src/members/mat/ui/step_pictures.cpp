#include "members/mat/ui/step_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QColor kConcrete(200, 200, 200);
const QColor kEdge(60, 60, 60);
const QColor kBar(200, 30, 30);
const QColor kDimension(40, 90, 200);
constexpr double kBarRadius = 20;
/// A wall's bars start this far in from the corner of their face.
constexpr double kWallBarInset = 35;
constexpr double kAutoWallSpacing = 200;
/// The text height of the previews in drawing units, which also sets their margins.
constexpr double kTextSize = 15;

struct PictureEntry {
    StepPicture picture;
    const char16_t* name;
};
constexpr std::array kPictureNames{
    PictureEntry{StepPicture::LevelBottoms, u"MatStep90a.bmp"},
    PictureEntry{StepPicture::LevelTopsVertical, u"MatStep90b.bmp"},
    PictureEntry{StepPicture::LevelTopsHaunch, u"MatStep45b.bmp"},
    PictureEntry{StepPicture::BothVertical, u"MatStep90.bmp"},
    PictureEntry{StepPicture::BothHaunch, u"MatStep45.bmp"},
};

QPixmap Blank(QSize size, const QColor& background = Qt::white)
{
    QPixmap picture(size);
    picture.fill(background);
    return picture;
}

void StartPainting(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kConcrete);
}

/// The two regions in section, the left one `leftDrop` lower on top and `leftRise` higher underneath, in
/// fractions of the height; `run` the haunch's horizontal run.
QPolygonF StepSection(double w, double h, double topDrop, double bottomRise, double run)
{
    const double top = 0.15 * h;
    const double bottom = 0.85 * h;
    const double x = 0.5 * w;
    return QPolygonF({QPointF(0.05 * w, top + topDrop * h), QPointF(x, top + topDrop * h), QPointF(x, top),
                      QPointF(0.95 * w, top), QPointF(0.95 * w, bottom), QPointF(x + run * w, bottom),
                      QPointF(x, bottom - bottomRise * h), QPointF(0.05 * w, bottom - bottomRise * h)});
}

void DrawBar(QPainter& painter, const QPolygonF& path)
{
    painter.save();
    painter.setPen(QPen(kBar, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path);
    painter.restore();
}

/// What a section preview is fitted to: the whole section across the step, or the step girder alone.
enum class SectionFit { Section, Girder };

/// The frame of the previews: the two slabs across the step, with the step W wide and H high between
/// them, scaled into the area so that the fitted part shows whole; the rest is cut at the area's edge.
/// Answers the transform from section millimetres to the area.
QTransform FrameSection(QPainter& painter, const QRectF& area, double width, double height,
                        const StepLevels& levels, SectionFit fit)
{
    const double s = kTextSize;
    const double thin = std::max(levels.lowerThickness, 1);
    const double thick = std::max(levels.upperThickness, levels.lowerThickness + static_cast<int>(height));
    const double side = std::max(width, thick);
    const bool girder = fit == SectionFit::Girder;
    // The girder with a text size on either side, two above and three below for its width's dimension.
    const QRectF view = girder ? QRectF(side - s, thick - height - 2 * s, width + 2 * s, height + 5 * s)
                               : QRectF(-s, -2 * s, 2 * s + width + 2 * side, 5 * s + thick);
    const double scale = std::min(area.width() / view.width(), area.height() / view.height());
    painter.setClipRect(area, Qt::IntersectClip);
    QTransform toArea;
    toArea.translate(area.left() + (area.width() - view.width() * scale) / 2 - view.left() * scale,
                     area.top() - view.top() * scale);
    toArea.scale(scale, scale);
    painter.setTransform(toArea, true);
    StartPainting(painter);
    // The thinner slab on the left, the step and the thicker one on the right.
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(side + width, 0), QPointF(side + width, thick),
                                   QPointF(side, thick), QPointF(side, thin), QPointF(0, thin)}));
    painter.drawRect(QRectF(side + width, 0, side, thick));
    painter.setPen(QPen(kDimension, 0));
    painter.setFont(QFont(painter.font().family(), 1));
    const auto dimension = [&](QPointF a, QPointF b, const QString& label) {
        painter.drawLine(a, b);
        painter.save();
        painter.translate((a + b) / 2);
        painter.scale(s, s);
        painter.drawText(QRectF(-3, -1.2, 6, 1.2), Qt::AlignCenter, label);
        painter.restore();
    };
    const double widthAt = girder ? thick + 1.5 * s : -s;
    const double heightAt = girder ? side + width + s / 2 : side + width + side + s / 2;
    dimension(QPointF(side, widthAt), QPointF(side + width, widthAt), u"#"_s);
    dimension(QPointF(heightAt, thick - height), QPointF(heightAt, thick), u"#"_s);
    return toArea;
}

void DrawRoundBar(QPainter& painter, const QPointF& centre)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBar);
    painter.drawEllipse(centre, kBarRadius, kBarRadius);
    painter.restore();
}

} // namespace

StepPicture ChooseStepPicture(const StepLevels& levels, StepForm angle)
{
    if (levels.bottomDiff == 0)
        return StepPicture::LevelBottoms;
    const bool vertical = angle == StepForm::Vertical;
    if (levels.topDiff == 0)
        return vertical ? StepPicture::LevelTopsVertical : StepPicture::LevelTopsHaunch;
    return vertical ? StepPicture::BothVertical : StepPicture::BothHaunch;
}

QString StepPictureName(StepPicture picture)
{
    const auto* entry = std::ranges::find(kPictureNames, picture, &PictureEntry::picture);
    return QString::fromUtf16(entry->name);
}

QPixmap DrawStepPicture(StepPicture picture, QSize size)
{
    QPixmap drawn = Blank(size);
    QPainter painter(&drawn);
    StartPainting(painter);
    const double w = size.width();
    const double h = size.height();
    const bool haunch = picture == StepPicture::LevelTopsHaunch || picture == StepPicture::BothHaunch;
    const bool topsDiffer = picture == StepPicture::BothVertical || picture == StepPicture::BothHaunch;
    const double bottomRise = picture == StepPicture::LevelBottoms ? 0 : 0.3;
    const double topDrop = topsDiffer || picture == StepPicture::LevelBottoms ? 0.2 : 0;
    painter.drawPolygon(StepSection(w, h, topDrop, bottomRise, haunch ? bottomRise * h / w : 0));
    return drawn;
}

QPixmap DrawSteppedBlockPicture(QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    StartPainting(painter);
    const double w = size.width();
    const double h = size.height();
    const QPointF depth(0.2 * w, -0.2 * h);
    // Two blocks side by side seen from the front and above; the right one reaches deeper.
    const auto block = [&](double x0, double x1, double bottom, const QColor& face) {
        const QPointF a(x0, 0.35 * h), b(x1, 0.35 * h), c(x1, bottom), d(x0, bottom);
        painter.setBrush(face.lighter(115));
        painter.drawPolygon(QPolygonF({a, b, b + depth, a + depth}));
        painter.setBrush(face);
        painter.drawPolygon(QPolygonF({a, b, c, d}));
        painter.setBrush(face.darker(115));
        painter.drawPolygon(QPolygonF({b, b + depth, c + depth, c}));
    };
    block(0.05 * w, 0.4 * w, 0.6 * h, kConcrete);
    block(0.4 * w, 0.75 * w, 0.9 * h, kConcrete.darker(105));
    return picture;
}

QString BarEndPictureName(bool top, int type, bool girder, bool hooked)
{
    const QChar face = top ? u'T' : u'B';
    if (girder)
        return u"RbStepG%1.bmp"_s.arg(face);
    QString name = u"RbStep%1%2"_s.arg(face).arg(type);
    if (!top && hooked)
        name += u'a';
    return name + u".bmp"_s;
}

QPixmap DrawBarEndPicture(bool top, int type, bool girder, bool hooked, QSize size)
{
    QPixmap picture = Blank(size, QColor(240, 240, 240));
    QPainter painter(&picture);
    StartPainting(painter);
    const double w = size.width();
    const double h = size.height();
    painter.drawPolygon(StepSection(w, h, 0.2, 0.3, 0));
    const double cover = 0.08 * h;
    const double step = 0.5 * w;
    // The bar of the face on the left region, and how it ends at the step.
    const double y = top ? 0.15 * h + 0.2 * h + cover : 0.85 * h - 0.3 * h - cover;
    QPolygonF bar({QPointF(0.1 * w, y)});
    if (girder) {
        bar << QPointF(step - cover, y);
        DrawBar(painter, bar);
        painter.setPen(QPen(kBar, 1));
        painter.drawRect(QRectF(step - 0.12 * w, 0.35 * h + cover, 0.12 * w - cover, 0.35 * h));
        return picture;
    }
    const double turn = top ? 1 : -1;
    switch (type) {
    case 1:
        // Bent down or up into the step with a hook.
        bar << QPointF(step - cover, y) << QPointF(step - cover, y + turn * 0.2 * h);
        break;
    case 2:
        // Run on past the step line into the other region.
        bar << QPointF(step + 0.25 * w, y);
        break;
    default:
        // Bent along the step's face to the other region's face.
        bar << QPointF(step - cover, y) << QPointF(step - cover, top ? 0.15 * h + cover : 0.85 * h - cover)
            << QPointF(step + 0.2 * w, top ? 0.15 * h + cover : 0.85 * h - cover);
        break;
    }
    if (!top && hooked)
        bar << bar.back() + QPointF(0, -0.12 * h);
    DrawBar(painter, bar);
    return picture;
}

void DrawGirderSection(QPainter& painter, const QRectF& area, const MatStep& step, const StepLevels& levels)
{
    const double width = step.width;
    const double height = levels.stepHeight;
    if (!step.HasGirder() || width <= 0 || height <= 0)
        return;
    painter.save();
    FrameSection(painter, area, width, height, levels, SectionFit::Girder);
    const double thick = std::max(levels.upperThickness, levels.lowerThickness + static_cast<int>(height));
    const double side = std::max(width, thick);
    const QRectF girder(side, thick - height, width, height);
    const double c1 = std::max(step.girder.coverTopBottom, 0);
    const double c2 = std::max(step.girder.coverLeftRight, 0);
    const QRectF stirrup = girder.adjusted(c2, c1, -c2, -c1);
    painter.setPen(QPen(kBar, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(stirrup);
    if (step.girder.capBar)
        painter.drawLine(stirrup.topLeft() + QPointF(0, kBarRadius), stirrup.topRight() + QPointF(0, kBarRadius));
    // Two bars in the top layer and two in the bottom one.
    for (const QPointF& corner : {stirrup.topLeft(), stirrup.topRight(), stirrup.bottomLeft(), stirrup.bottomRight()}) {
        const QPointF inward((corner.x() < stirrup.center().x() ? 1 : -1) * kBarRadius,
                             (corner.y() < stirrup.center().y() ? 1 : -1) * kBarRadius);
        DrawRoundBar(painter, corner + inward);
    }
    painter.restore();
}

void DrawWallSection(QPainter& painter, const QRectF& area, const MatStep& step, const StepLevels& levels)
{
    const double height = levels.stepHeight;
    if (!step.HasWall() || height <= 0)
        return;
    painter.save();
    const double width = std::max(step.width, 1);
    FrameSection(painter, area, width, height, levels, SectionFit::Section);
    const double thick = std::max(levels.upperThickness, levels.lowerThickness + static_cast<int>(height));
    const double side = std::max(width, thick);
    const double spacing = step.wall.spacing > 0 ? step.wall.spacing : kAutoWallSpacing;
    // One column up the face of the step from its lower corner, one down the other face from its upper one.
    for (double y = thick - kWallBarInset; y >= thick - height; y -= spacing)
        DrawRoundBar(painter, QPointF(side + width - kWallBarInset, y));
    for (double y = thick - height + kWallBarInset; y <= thick; y += spacing)
        DrawRoundBar(painter, QPointF(side + kWallBarInset, y));
    painter.restore();
}

} // namespace kestrane
