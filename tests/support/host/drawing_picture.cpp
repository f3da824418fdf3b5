/*
 * Renders a drawing off screen into a PNG, and saves it as DXF on request, when an environment
 * variable names a folder; without one it reports success and writes nothing.
 */
#include "support/host/drawing_picture.h"

#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "host/view/renderer.h"

#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>

namespace drafter::test {

bool SaveDrawingPicture(Database& db, const QString& name, QSize size, double margin, bool withDrawing)
{
    const QString folder = QProcessEnvironment::systemEnvironment().value(QStringLiteral("KESTRANE_SCREENSHOTS"));
    if (folder.isEmpty())
        return true;
    const QString path = folder + u'/' + name;
    if (withDrawing && !SaveDrawing(db, path + QStringLiteral(".dxf")).isEmpty())
        return false;
    Scene scene(db);
    Camera camera = scene.Eye();
    // The eye gets the picture's size before the zoom, so that the extents are fitted to this
    // picture.
    camera.SetScreenSize(size);
    scene.SetEye(camera);
    scene.ZoomExtents(margin);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    Renderer(painter, scene).DrawEntities();
    // The painter must let go of the image before it is saved.
    painter.end();
    return picture.save(path + QStringLiteral(".png"));
}

} // namespace drafter::test
