/*
 * Follows the mouse over the canvas, reports clicks as points in the drawing, and paints what
 * belongs to the cursor over the scene. Mouse moves and wheel turns lead to Track, which works out
 * the aim and the drag picture and asks for a repaint; PaintOverlay then uses those stored
 * results. Track must therefore run again whenever the prompt changes, or the overlay shows an
 * outdated aim.
 */
#include "host/window/drawing_view.h"

#include "host/editor/editor.h"
#include "host/view/renderer.h"
#include "host/window/snap_marker.h"

#include <QMouseEvent>
#include <QPainter>

namespace drafter {
namespace {

using Kind = Prompt::Kind;

constexpr int kSmallestDragPixels = 8;
constexpr QColor kWindowFill(60, 110, 230, 60);
constexpr QColor kCrossingFill(60, 200, 90, 60);

bool IsSelectingBox(const Prompt* prompt)
{
    return prompt != nullptr && prompt->kind == Kind::SelectionCorner;
}

} // namespace

DrawingView::DrawingView(Editor& editor, QWidget* parent) : Canvas(parent), editor_(editor)
{
    // Without this, Qt reports moves only while a button is held down.
    setMouseTracking(true);
}

UcPoint DrawingView::CursorPoint() const
{
    return CurrentScene() != nullptr ? CurrentScene()->Eye().ToWorld(mouse_) : UcPoint();
}

void DrawingView::Track()
{
    if (IsPanning()) {
        return;
    }
    // The system cursor is hidden over a drawing, since PaintCursor draws its own.
    setCursor(CurrentScene() != nullptr ? Qt::BlankCursor : Qt::ArrowCursor);
    const Prompt* prompt = CurrentScene() != nullptr ? editor_.OpenPrompt() : nullptr;
    aim_ = prompt != nullptr ? AimAt(editor_, *prompt, CursorPoint()) : Aim{CursorPoint()};
    // Sampled at the aimed point, not the raw mouse position, so the picture follows a snap. The
    // aim must be worked out first.
    drag_ = prompt != nullptr && prompt->sampler ? prompt->sampler(aim_.point) : DragPicture();
    emit Aimed(aim_.point);
    update();
}

void DrawingView::PaintOverlay(QPainter& painter)
{
    if (!mouseInside_ || IsPanning()) {
        return;
    }
    const Prompt* prompt = editor_.OpenPrompt();
    if (prompt != nullptr) {
        // Both calls below flush the renderer's lines, so the direct painting that follows lies on
        // top of them.
        Renderer renderer(painter, *CurrentScene());
        renderer.DrawMoved(prompt->dragged, drag_.transform);
        renderer.DrawVectors(drag_.vectors);
        PaintRubberBand(painter, *prompt);
    }
    PaintCursor(painter, prompt);
    if (aim_.snap) {
        PaintSnapMarker(painter, *aim_.snap, CurrentScene()->Eye().ToPixel(aim_.point));
    }
}

void DrawingView::PaintRubberBand(QPainter& painter, const Prompt& prompt) const
{
    if (!prompt.base || prompt.kind == Kind::Drag) {
        return;
    }
    const QPointF from = CurrentScene()->Eye().ToPixel(*prompt.base);
    const QPointF to = CurrentScene()->Eye().ToPixel(aim_.point);
    if (prompt.kind == Kind::Point) {
        Renderer(painter, *CurrentScene()).DrawVectors(std::array{TempVector{*prompt.base, aim_.point}});
        return;
    }
    // Clipping to one pixel beyond the widget keeps the coordinates small, while the edges it cuts
    // off stay out of sight.
    const QRectF box = QRectF(from, to).normalized() & QRectF(rect()).adjusted(-1, -1, 1, 1);
    // Dragging to the left makes a crossing box, green and dashed; to the right, or straight up or
    // down, a blue one with a solid edge.
    const bool crossing = IsSelectingBox(&prompt) && to.x() < from.x();
    if (IsSelectingBox(&prompt)) {
        painter.fillRect(box, crossing ? kCrossingFill : kWindowFill);
    }
    painter.setPen(QPen(Qt::white, 0, crossing ? Qt::DashLine : Qt::SolidLine));
    painter.drawRect(box);
}

void DrawingView::PaintCursor(QPainter& painter, const Prompt* prompt) const
{
    const bool picking = prompt != nullptr && prompt->kind == Kind::Pick;
    painter.setPen(QPen(Qt::white, 0));
    if (!picking) {
        const int percent = editor_.Variables().Int(variable::kCursorSize);
        // An arm is half of the whole hair: at 5 percent of 1000 pixels it is 25 long. At 100
        // percent it gets the full 1000, so that it reaches the edges wherever the mouse is.
        const double arm = std::max(width(), height()) * percent / (percent == 100 ? 100.0 : 200.0);
        painter.drawLine(mouse_ - QPointF(arm, 0), mouse_ + QPointF(arm, 0));
        painter.drawLine(mouse_ - QPointF(0, arm), mouse_ + QPointF(0, arm));
    }
    if (picking || prompt == nullptr) {
        const double half = std::max(editor_.Variables().Int(variable::kPickBox), 1);
        painter.drawRect(QRectF(mouse_ - QPointF(half, half), mouse_ + QPointF(half, half)));
    }
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    Canvas::mousePressEvent(event);
    mouse_ = event->position();
    if (CurrentScene() == nullptr) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Has to be noted before Clicked is emitted, while the prompt is still the one that the
        // press answers. If a box is already open, this press gives its second corner, and the
        // release must not give another.
        pressedAt_ = IsSelectingBox(editor_.OpenPrompt()) ? std::nullopt : std::optional(mouse_);
        emit Clicked(CursorPoint());
    } else if (event->button() == Qt::RightButton) {
        emit RightClicked(CursorPoint());
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    Canvas::mouseMoveEvent(event);
    mouse_ = event->position();
    mouseInside_ = true;
    Track();
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    Canvas::mouseReleaseEvent(event);
    mouse_ = event->position();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const std::optional<QPointF> start = std::exchange(pressedAt_, std::nullopt);
    // The press opened a box and the mouse has since moved more than 8 pixels, across and down
    // added up, so the release serves as the second corner. After a shorter move the box stays
    // open for another click.
    if (start && IsSelectingBox(editor_.OpenPrompt()) &&
        (mouse_ - *start).manhattanLength() > kSmallestDragPixels) {
        emit Clicked(CursorPoint());
    }
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        Canvas::mouseDoubleClickEvent(event);
    } else if (event->button() == Qt::LeftButton && !editor_.IsBusy()) {
        emit DoubleClicked(CursorPoint());
    } else {
        // Qt sends the second press of a quick pair as a double click. While the editor is busy it
        // counts as an ordinary press, so that fast picking loses no points.
        mousePressEvent(event);
    }
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    Canvas::wheelEvent(event);
    // The mouse has stayed on its pixel, but zooming may have put another point of the drawing
    // beneath it.
    Track();
}

void DrawingView::leaveEvent(QEvent*)
{
    // The position itself is kept, so CursorPoint still answers with the last place seen. The next
    // move brings the cursor back.
    mouseInside_ = false;
    update();
}

} // namespace drafter
