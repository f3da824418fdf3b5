/*
 * Renders the database into an image off screen and saves it; the camera gets the picture's size
 * before the zoom fits the drawing.
 */
#include "sheet_preview.h"

#include "host/display/scene.h"
#include "host/view/pen.h"
#include "host/view/renderer.h"

#include <QImage>
#include <QPainter>

namespace kestrane {
namespace {

constexpr QSize kPreviewSize(420, 297);
constexpr double kPreviewMargin = 0.03;

} // namespace

bool WriteSheetPreview(drafter::Database& db, const QString& path)
{
    drafter::Scene scene(db);
    drafter::Camera camera = scene.Eye();
    camera.SetScreenSize(kPreviewSize);
    scene.SetEye(camera);
    scene.ZoomExtents(kPreviewMargin);
    QImage picture(kPreviewSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels.
    picture.fill(drafter::kCanvasColor);
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        drafter::Renderer(painter, scene).DrawEntities();
    }
    return picture.save(path);
}

} // namespace kestrane
