#include "plugin/cad/editor/views.h"

#include "geometry/path.h"
#include "host/editor/document.h"

namespace kestrane {
namespace {

constexpr double kPickPixels = 5;
/// Negative: only arcs are divided.
constexpr double kTempArcSpacing = -100;

} // namespace

double GetPickTolerance(const Editor& editor)
{
    return editor.Doc().View().Eye().PixelSize() * kPickPixels;
}

Extents GetViewCorners(const Editor& editor)
{
    const drafter::Camera& eye = editor.Doc().View().Eye();
    const UcPoint center = eye.Unproject(eye.Center());
    const QSizeF half = eye.VisibleArea().size() / 2;
    return {{center.x - half.width(), center.y - half.height()},
            {center.x + half.width(), center.y + half.height()}};
}

void ZoomToInclude(Editor& editor, const UcPoint& a, const UcPoint& b)
{
    Extents view = GetViewCorners(editor);
    if (IsPointInRect(a, view.min, view.max) && IsPointInRect(b, view.min, view.max))
        return;
    UpdateExtents(view, std::array{a, b});
    const UcPoint margin = UcPoint(1, 1) * GetPickTolerance(editor);
    editor.Doc().View().ZoomWindow(view.min - margin, view.max + margin);
}

void DrawTempPolyline(Editor& editor, PointSpan points, int color, int width)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        editor.Doc().View().DrawTempVector({points[i - 1], points[i], color, false, width});
}

void DrawTempBulgePolyline(Editor& editor, PointSpan points, BulgeSpan bulges, int color)
{
    DrawTempPolyline(
        editor, HasArcs(bulges) ? DividePolyline(points, bulges, kTempArcSpacing) : PointList(points), color);
}

WriterContext MakeWriterContext(Editor& editor)
{
    return {.pickTolerance = GetPickTolerance(editor),
            .groupMade = [&editor] { editor.Variables().Set(drafter::variable::kPickStyle, 1); }};
}

} // namespace kestrane
