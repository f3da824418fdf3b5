/*
 * Paints the figure lists of a canvas through a QPainter. DrawCanvas saves the painter's state,
 * makes one CanvasPainter for the pass and restores the state; the class walks the lists in a
 * fixed order and picks a Draw overload by figure type. Points go through the canvas's own
 * transform, so the canvas must be fitted before it is drawn, as DrawFittedCanvas does. Fonts are
 * made on demand and kept for the one pass.
 */
#include "widgets/canvas/canvas_painter.h"

#include "platform/strings.h"
#include "platform/text_metric.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {
namespace {

constexpr int kSmallestFontHeight = 4;
constexpr int kShadowWidth = 17;

QColor ToColor(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

class CanvasPainter {
public:
    CanvasPainter(QPainter& painter, const KtDrawLib& canvas, bool displayOnly)
        : painter_(painter), canvas_(canvas), displayOnly_(displayOnly)
    {
    }

    void DrawAll()
    {
        // The order is the stacking order, later lists covering earlier ones. Sheets come first,
        // as their white paper would hide whatever lay beneath.
        const CanvasFigures& figures = canvas_.figures;
        if (!canvas_.monochrome)
            DrawEach(figures.sheets);
        if (!canvas_.outlineOnly)
            DrawEach(figures.fills);
        DrawEach(figures.pictures);
        DrawEach(figures.lines);
        DrawEach(figures.polylines);
        DrawEach(figures.arcs);
        DrawEach(figures.texts);
        DrawEach(figures.curves);
    }

private:
    template <class Figure>
    void DrawEach(const FigureList<Figure>& figures)
    {
        for (const Figure& figure : figures) {
            // Without displayOnly_ tagged figures are drawn as well, not just the untagged ones.
            if (!displayOnly_ || (figure.tagged && figure.tagName == kDisplayTag))
                Draw(figure);
        }
    }

    QColor ColorOf(int index) const { return ToColor(canvas_.ColourOf(index)); }

    /// Light grey marks guide lines, which a monochrome print leaves out.
    bool IsLeftOut(const CanvasFigure& figure) const
    {
        return canvas_.monochrome && figure.colour == kCanvasLightGrey;
    }

    void SelectPen(const CanvasFigure& figure)
    {
        constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
        // The style array is indexed by penStyle and must keep the order of its enumerators.
        // Widths below 1 draw as 1.
        painter_.setPen(QPen(ColorOf(figure.colour), std::max(figure.penWidth, 1),
                             kStyles[static_cast<int>(figure.penStyle)], Qt::RoundCap, Qt::RoundJoin));
        // Clears the brush left by an earlier fill or sheet, which would otherwise fill circles
        // and curves.
        painter_.setBrush(Qt::NoBrush);
    }

    QPolygon ToDevice(PointSpan points) const
    {
        QPolygon polygon;
        for (const UcPoint& p : points)
            polygon.append(canvas_.ToDevice(p));
        return polygon;
    }

    void Fill(PointSpan points, int colour)
    {
        if (points.size() < 3)
            return;
        // No pen, so that a fill adds no edge of its own.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ColorOf(colour));
        painter_.drawPolygon(ToDevice(points));
    }

    void Draw(const CanvasSheet& sheet)
    {
        const QRectF paper(canvas_.ToDevice(sheet.corner1), canvas_.ToDevice(sheet.corner2));
        painter_.setPen(Qt::black);
        painter_.setBrush(Qt::white);
        painter_.drawRect(paper);
        // The two strips form a shadow shifted up and to the right. For paper from (0, 100) to
        // (200, 400) they cover x 200 to 217, y 83 to 383, and x 17 to 217, y 83 to 100.
        painter_.fillRect(QRectF(paper.right(), paper.top() - kShadowWidth, kShadowWidth, paper.height()),
                          Qt::black);
        painter_.fillRect(
            QRectF(paper.left() + kShadowWidth, paper.top() - kShadowWidth, paper.width(), kShadowWidth),
            Qt::black);
    }

    void Draw(const CanvasFill& fill) { Fill(fill.points, fill.colour); }

    void Draw(const CanvasPicture& picture)
    {
        // The small addition keeps truncation from losing a pixel to rounding: 0.29 * 100 comes
        // out just under 29 and would give 28.
        const auto pixels = [this](double length) { return static_cast<int>(length * canvas_.scale + 1e-6); };
        const QSize size(pixels(picture.width), pixels(picture.height));
        // The aligned point measured from the picture's top left; device y runs down, so the share
        // from the bottom is turned round. A 40 x 30 picture with both shares at a half gives (20,
        // 15).
        const QPoint anchor(static_cast<int>(size.width() * ShareFromLeft(picture.alignment)),
                            static_cast<int>(size.height() * (1 - ShareFromBottom(picture.alignment))));
        const QRect rect(canvas_.ToDevice(picture.position) - anchor, size);
        // A stored image goes before the drawing callback; with neither, nothing is drawn.
        if (!picture.image.isNull())
            painter_.drawImage(rect, picture.image);
        else if (picture.draw)
            picture.draw(painter_, rect);
    }

    void Draw(const CanvasLine& line)
    {
        if (IsLeftOut(line) || line.start == line.end)
            return;
        SelectPen(line);
        painter_.drawLine(canvas_.ToDevice(line.start), canvas_.ToDevice(line.end));
    }

    void Draw(const CanvasPolyline& polyline)
    {
        // The fill goes first so that the outline lies over it, and before the grey test, so a
        // left-out outline still keeps its fill. kCurrentColour as the fill colour stands for the
        // outline's colour.
        if (polyline.fill)
            Fill(polyline.points,
                 polyline.fillColour == kCurrentColour ? polyline.colour : polyline.fillColour);
        if (IsLeftOut(polyline))
            return;
        QPolygon outline = ToDevice(polyline.points);
        // Ends are compared after conversion to pixels, so a figure whose ends already meet on the
        // device gets no extra point.
        if (polyline.closed && outline.size() >= 3 && outline.first() != outline.last())
            outline.append(outline.first());
        SelectPen(polyline);
        painter_.drawPolyline(outline);
    }

    void Draw(const CanvasArc& arc)
    {
        // Qt measures arcs in sixteenths of a degree: a quarter turn is passed as 1440.
        constexpr double kSixteenthDegree = kDegree / 16;
        const QPointF centre = canvas_.ToDevice(arc.centre);
        const QPointF reach(arc.Radius() * canvas_.scale, arc.Radius() * canvas_.scale);
        const QRectF box(centre - reach, centre + reach);
        SelectPen(arc);
        if (!arc.IsFullCircle())
            return painter_.drawArc(box, qRound(arc.StartAngle() / kSixteenthDegree),
                                    qRound(arc.Sweep() / kSixteenthDegree));
        // Must follow SelectPen, which clears the brush. Partial arcs have returned by now and are
        // not filled.
        if (arc.fill)
            painter_.setBrush(ColorOf(arc.colour));
        painter_.drawEllipse(box);
    }

    void Draw(const CanvasText& text)
    {
        const double size = text.height * canvas_.textFactor * canvas_.scale;
        const int fontHeight = static_cast<int>(size * KtDrawLib::kFontHeightFactor);
        if (fontHeight < kSmallestFontHeight)
            return;
        // Moves the point to the text's bottom edge along the text's own downward direction, which
        // is (0, 1) at angle 0 and (1, 0) at a quarter turn, as device y runs down. The distance
        // comes from the text height, not from the taller or shorter line of the font.
        const double drop = std::trunc(size * ShareFromBottom(text.alignment));
        const QPoint down = (QPointF(std::sin(text.angle), std::cos(text.angle)) * drop).toPoint();
        // The vertical share is used up by the shift, so only the column of the alignment remains:
        // 5 becomes 2, 9 becomes 3.
        const auto onBottom = static_cast<Keypad>((static_cast<int>(text.alignment) - 1) % 3 + 1);
        DrawTextAt(painter_, canvas_.ToDevice(text.position) + down, text.text, ColorOf(text.colour),
                   onBottom, FindOrCreateFont(text, fontHeight), text.angle);
    }

    void Draw(const CanvasCurve& curve)
    {
        const QPolygon points = ToDevice(curve.points);
        QPainterPath path(points.value(0));
        // One start point, then three points for each cubic piece: 7 points give 2 pieces, and an
        // incomplete last group is ignored. value(0) allows an empty list.
        for (qsizetype i = 1; i + 2 < points.size(); i += 3)
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
        SelectPen(curve);
        painter_.drawPath(path);
    }

    const QFont& FindOrCreateFont(const CanvasText& text, int height)
    {
        // A new entry starts as a default font and is filled below. References into the map stay
        // valid when others are added.
        const auto [entry, isNew] = fonts_.try_emplace({height, text.underline, text.bold, text.face});
        if (isNew)
            entry->second = CreateTextFont(height, text.underline, text.bold, text.face);
        return entry->second;
    }

    QPainter& painter_;
    const KtDrawLib& canvas_;
    bool displayOnly_;
    std::map<std::tuple<int, bool, bool, QString>, QFont> fonts_;
};

} // namespace

void DrawCanvas(QPainter& painter, const KtDrawLib& canvas, bool displayOnly)
{
    painter.save();
    CanvasPainter(painter, canvas, displayOnly).DrawAll();
    painter.restore();
}

void DrawFittedCanvas(QPainter& painter, KtDrawLib& canvas, QSize size, int margin)
{
    // Changes the transform held by the canvas, which keeps it after the call.
    canvas.FitToRect({QPoint(), size}, margin);
    DrawCanvas(painter, canvas, false);
    DrawCanvas(painter, canvas, true);
}

QColor CanvasBackground(const KtDrawLib& canvas)
{
    // On white paper the white index draws black, which must not turn the paper black as well.
    return canvas.backgroundColour == kCanvasWhite ? Qt::white
                                                   : ToColor(canvas.ColourOf(canvas.backgroundColour));
}

QFont CreateTextFont(int height, bool underline, bool bold, const QString& face)
{
    constexpr double kLinePerEm = 1.15;
    QFont font;
    font.setFamilies({face.isEmpty() ? u"Arial"_s : face, GetTextFont().family()});
    // Turns line height into em size, 23 giving 20; Qt needs a pixel size above 0.
    font.setPixelSize(std::max(qRound(height / kLinePerEm), 1));
    font.setUnderline(underline);
    font.setBold(bold);
    return font;
}

void DrawTextAt(QPainter& painter, QPoint at, const QString& text, const QColor& colour, Keypad alignment,
                const QFont& font, double angle)
{
    // Measured for the painter's device, whose resolution may differ from the screen's.
    const QFontMetricsF metrics(font, painter.device());
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.translate(at);
    // QPainter turns clockwise and in degrees, hence the sign and the division.
    painter.rotate(-angle / kDegree);
    // Qt places text by its baseline. With ascent 16 and descent 4, a share of 0 from the bottom
    // puts the baseline 4 above the point, and a share of 1 puts it 16 below.
    painter.drawText(QPointF(-metrics.horizontalAdvance(text) * ShareFromLeft(alignment),
                             metrics.height() * ShareFromBottom(alignment) - metrics.descent()),
                     text);
    painter.restore();
}

} // namespace kestrane
