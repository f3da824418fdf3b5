/*
 * Shows one drawing on a canvas that fills the widget. LoadDrawing reads the file into a database,
 * builds a scene over it and hands the canvas a plain pointer to that scene, while the widget owns
 * both. The canvas is therefore detached before the scene goes, and the scene goes before the
 * database it was built from.
 */
#include "plugin/ui/preview_window.h"

#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "host/view/canvas.h"
#include "platform/endpoint_directory.h"

#include <QGuiApplication>
#include <QWindow>

namespace kestrane {
namespace {

constexpr double kZoomAway = 1.5;
constexpr double kZoomTowards = 0.5;
constexpr double kExtentsMargin = 0.1;

} // namespace

CPreviewWnd::CPreviewWnd(QWidget* parent) : QWidget(parent), canvas_(new drafter::Canvas(this))
{
    setObjectName(u"preview"_s);
    canvas_->setObjectName(u"control"_s);
    canvas_->SetWheelZoom({.away = kZoomAway, .towards = kZoomTowards, .aboutCursor = false});
    resize(kDefaultSize);
}

CPreviewWnd::~CPreviewWnd()
{
    // The canvas is a child widget, so the QWidget destructor deletes it after scene_ is already
    // gone; it must not still point there.
    canvas_->SetScene(nullptr);
}

std::unique_ptr<CPreviewWnd> CPreviewWnd::Place(EndpointToken dialog, int, QWidget* host)
{
    auto preview = std::make_unique<CPreviewWnd>();
    const std::optional<EndpointInfo> info = GetEndpointInfo(dialog);
    if (info && info->nativeWindow != 0 && QGuiApplication::platformName() == u"xcb") {
        preview->setWindowFlag(Qt::FramelessWindowHint);
        // Asking for the id creates the native window; before that, windowHandle() is null for a
        // widget not yet shown.
        preview->winId();
        if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(info->nativeWindow)))
            preview->windowHandle()->setParent(foreign);
    } else {
        preview->setWindowFlag(Qt::Tool);
        if (host)
            preview->move(host->geometry().topRight());
    }
    preview->show();
    return preview;
}

bool CPreviewWnd::LoadDrawing(const QString& path)
{
    canvas_->SetScene(nullptr);
    scene_.reset();
    database_.reset();
    if (!path.isEmpty()) {
        drafter::LoadedDrawing loaded = drafter::LoadDrawing(path);
        database_ = std::move(loaded.database);
    }
    if (database_) {
        scene_ = std::make_unique<drafter::Scene>(*database_);
        canvas_->SetScene(scene_.get());
        scene_->ZoomExtents(kExtentsMargin);
    }
    canvas_->update();
    return HasDrawing();
}

void CPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    canvas_->setGeometry(rect());
    // The fit depends on the widget's size, so it is worked out again.
    if (scene_)
        scene_->ZoomExtents(kExtentsMargin);
}

} // namespace kestrane
