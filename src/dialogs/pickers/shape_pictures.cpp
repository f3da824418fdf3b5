/*
 * Draws one catalogue shape into a pixmap: the shape is looked up, its preview goes onto an
 * in-memory canvas, and that canvas is then fitted into the picture.
 */
#include "dialogs/pickers/shape_pictures.h"

#include "drafting/shape_preview.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/canvas/canvas.h"
#include "widgets/canvas/canvas_painter.h"

#include <QPainter>

namespace kestrane {

QPixmap RenderShapePicture(int shapeCode, QSize size, int labelPixels)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    const XShapeCode* shape = GetShapeCatalogue().FindPicturedShape(shapeCode);
    if (!shape)
        return picture;

    KtDrawLib canvas;
    // Canvas white is remapped to canvas black, as white lines would vanish on the white picture.
    canvas.SetColour(kCanvasWhite, canvas.ColourOf(kCanvasBlack));
    DrawPreview(*shape, canvas, picture.rect(), nullptr, ShapePreviewMode::Plain, labelPixels);
    if (labelPixels == 0)
        canvas.figures.texts.clear();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFittedCanvas(painter, canvas, size, 0);
    painter.end();
    return picture;
}

} // namespace kestrane
