/// Draws thin lines fast: clipped to the window, dashed, and batched by colour. Units are pixels.
#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>

#include <span>
#include <vector>

class QPainter;

namespace drafter {

class Stroker {
public:
    Stroker(QPainter& painter, QSize window);
    ~Stroker();

    /// A pattern too fine to be seen gives an unbroken line.
    void SetPen(const QColor& color, int width = 1, std::span<const double> dashes = {},
                double dashScale = 1);
    /// The pattern runs on through the corners. A single point gives a dot.
    void Stroke(std::span<const QPointF> chain);
    /// Call it before painting in any other way.
    void Flush();

private:
    void AddSegment(QPointF from, QPointF to);
    void AddDashes(QPointF start, QPointF direction, double length, double phase);

    QPainter& painter_;
    QRectF window_;
    QColor color_;
    int width_ = 1;
    std::vector<double> dashes_;
    double period_ = 0;
    double travelled_ = 0;
    std::vector<QLineF> lines_;
    std::vector<QPointF> dots_;
};

} // namespace drafter
