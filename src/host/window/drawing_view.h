/// The editor's canvas: cross hairs, pick box, snap markers, rubber bands and drag pictures.
#pragma once

#include "host/editor/aim.h"
#include "host/view/canvas.h"

namespace drafter {

class Editor;

class DrawingView : public Canvas {
    Q_OBJECT

public:
    explicit DrawingView(Editor& editor, QWidget* parent = nullptr);

    /// Where the mouse was last seen, in the drawing.
    [[nodiscard]] kestrane::UcPoint CursorPoint() const;
    /// Works out again what the cursor shows, after the prompt or a variable has changed.
    void Track();

signals:
    void Clicked(const kestrane::UcPoint& point);
    void DoubleClicked(const kestrane::UcPoint& point);
    void RightClicked(const kestrane::UcPoint& point);
    void Aimed(const kestrane::UcPoint& point);

protected:
    void PaintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintRubberBand(QPainter& painter, const Prompt& prompt) const;
    void PaintCursor(QPainter& painter, const Prompt* prompt) const;

    Editor& editor_;
    QPointF mouse_;
    bool mouseInside_ = false;
    /// Where the left button went down, while that may start a box by dragging.
    std::optional<QPointF> pressedAt_;
    Aim aim_;
    DragPicture drag_;
};

} // namespace drafter
