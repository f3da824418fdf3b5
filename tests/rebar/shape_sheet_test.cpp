// Paints every shape of the catalogue on one sheet, to be looked at, and checks that each shows its bar.
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace kestrane {
namespace {

// The grid in pixels, 2400 wide for twelve cells. GetCellTransform and HasInk both work out a
// cell's place from these numbers.
constexpr int kColumns = 12;
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 100;
constexpr int kArcSteps = 16;
// HasInk compares pixels with this for equality. qRgb sets the alpha to 255, which is also what
// pixel() gives for an RGB32 image.
const QRgb kPaper = qRgb(255, 255, 255);

/// Points along a polyline, its bulged segments as short chords.
QPolygonF Trace(const BulgePolyline& line)
{
    QPolygonF traced;
    const auto& points = line.points;
    for (int i = 0; i < points.GetCount(); ++i) {
        const UcPoint& start = points[i];
        traced << QPointF(start.x, start.y);
        const double bulge = GetBulgeAt(line.bulges, i);
        // The last point starts no segment, and a zero bulge would make the sine in the radius
        // zero and divide by it.
        if (i + 1 == points.GetCount() || bulge == 0)
            continue;
        const UcPoint& end = points[i + 1];
        // The arc from start to end whose quarter sweep has the tangent `bulge`.
        const double sweep = 4 * std::atan(bulge);
        const double chord = std::hypot(end.x - start.x, end.y - start.y);
        // Signed like the bulge. A chord of 10 with bulge 1 has a sweep of pi and a radius of 5;
        // with bulge -1 the radius is -5, and the centre still comes out at the chord's middle.
        const double radius = chord / (2 * std::sin(sweep / 2));
        const double toEnd = std::atan2(end.y - start.y, end.x - start.x);
        const double toCentre = toEnd + std::numbers::pi / 2 - sweep / 2;
        const QPointF centre(start.x + radius * std::cos(toCentre), start.y + radius * std::sin(toCentre));
        const double first = std::atan2(start.y - centre.y(), start.x - centre.x());
        // Only the points between the ends: the start is already in, and the next round of the
        // outer loop adds the end.
        for (int step = 1; step < kArcSteps; ++step) {
            const double angle = first + sweep * step / kArcSteps;
            traced << centre +
                          QPointF(std::abs(radius) * std::cos(angle), std::abs(radius) * std::sin(angle));
        }
    }
    return traced;
}

/// Fitted into the cell, y upwards.
QTransform GetCellTransform(const XShapeCode& shape, int cell)
{
    const Extents box = shape.GetPictureExtents();
    // A straight bar's box may be flat; at least 1 keeps the divisions below finite.
    const double width = std::max(box.max.x - box.min.x, 1.0);
    const double height = std::max(box.max.y - box.min.y, 1.0);
    const double scale = 0.8 * std::min(kCellWidth / width, kCellHeight / height);
    // Cell 13 lies in column 1 of row 1, so its middle is at (300, 150).
    const QPointF origin((cell % kColumns + 0.5) * kCellWidth, (cell / kColumns + 0.5) * kCellHeight);
    // QTransform applies the last call first: the box's middle moves to the origin, then the
    // picture is scaled and flipped, then it moves to the cell's middle.
    QTransform transform;
    transform.translate(origin.x(), origin.y());
    transform.scale(scale, -scale);
    transform.translate(-(box.min.x + box.max.x) / 2, -(box.min.y + box.max.y) / 2);
    return transform;
}

/// Whether the bar's line lies within the picture's box.
bool IsInsideItsBox(const XShapeCode& shape)
{
    const Extents box = shape.GetPictureExtents();
    const QRectF bounds = Trace(shape.picture.outline).boundingRect();
    constexpr double kSlack = 1;
    return bounds.left() >= box.min.x - kSlack && bounds.right() <= box.max.x + kSlack &&
           bounds.top() >= box.min.y - kSlack && bounds.bottom() <= box.max.y + kSlack;
}

bool HasInk(const QImage& sheet, int cell)
{
    const int left = cell % kColumns * kCellWidth;
    const int top = cell / kColumns * kCellHeight;
    for (int y = top; y < top + kCellHeight; ++y) {
        for (int x = left; x < left + kCellWidth; ++x) {
            if (sheet.pixel(x, y) != kPaper)
                return true;
        }
    }
    return false;
}

TEST(ShapeSheet, EveryShapeShowsItsBar)
{
    const std::span<const XShapeCode> shapes = GetShapeCatalogue().GetShapes();
    ASSERT_FALSE(shapes.empty());
    // Rounds up: 13 shapes need (13 + 11) / 12 = 2 rows.
    const int rows = (static_cast<int>(shapes.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which HasInk would take for ink.
    sheet.fill(kPaper);
    {
        // The block ends the painter before the sheet is read and saved.
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int cell = 0; cell < std::ssize(shapes); ++cell) {
            const XShapeCode& shape = shapes[cell];
            painter.setTransform(GetCellTransform(shape, cell));
            // Width 0 is a cosmetic pen, one pixel wide whatever the cell's scale.
            painter.setPen(QPen(Qt::darkGray, 0));
            for (const ShapeLine& line : shape.picture.lines)
                painter.drawLine(QPointF(line.start.x, line.start.y), QPointF(line.end.x, line.end.y));
            for (const ShapePolyline& line : shape.picture.polylines)
                painter.drawPolyline(Trace(line));
            painter.setPen(QPen(Qt::black, 0));
            painter.drawPolyline(Trace(shape.picture.outline));
        }
    }
    for (int cell = 0; cell < std::ssize(shapes); ++cell) {
        EXPECT_TRUE(HasInk(sheet, cell)) << shapes[cell].GetCodeText().toStdString();
        EXPECT_TRUE(IsInsideItsBox(shapes[cell])) << shapes[cell].GetCodeText().toStdString();
    }
    // Beside the test program, out of the sources.
    ASSERT_TRUE(QCoreApplication::instance());
    // Saved after the checks, which do not stop the test, so a sheet with failures can be looked
    // at too.
    EXPECT_TRUE(
        sheet.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("shape_sheet.png"))));
}

} // namespace
} // namespace kestrane
