/*
 * Loads a drawing file into a database, builds a scene over it and hands that scene to a canvas
 * that fills the widget. The scene refers to the database and the canvas to the scene, so they are
 * taken apart in the reverse order, canvas first. Zooms push the present camera on a stack before
 * they move it, and the letters L and P pop it. The view also owns an endpoint, whose info repeats
 * the window's state and is refreshed only by `Publish`.
 */
#include "launchers/viewer/viewer_view.h"

#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "host/view/canvas.h"
#include "platform/endpoint_directory.h"
#include "platform/strings.h"

#include <QGuiApplication>
#include <QWindow>

namespace kestrane {
namespace {

constexpr double kZoomStep = 1.2;
constexpr QSize kViewSize{240, 180};

// 0 stands for "no native window"; the constructor places no view inside an owner that reports it.
qint64 NativeWindow(QWidget* widget)
{
    return QGuiApplication::platformName() == u"xcb" ? static_cast<qint64>(widget->winId()) : 0;
}

} // namespace

QoDrawView::QoDrawView(EndpointToken owner, int controlId, QWidget* parent)
    : QWidget(parent), controlId_(controlId), canvas_(new drafter::Canvas(this))
{
    setObjectName(u"viewer%1"_s.arg(controlId));
    resize(kViewSize);
    if (!parent) {
        const std::optional<EndpointInfo> info = GetEndpointInfo(owner);
        if (info && info->nativeWindow != 0 && QGuiApplication::platformName() == u"xcb") {
            // Called for its side effect: it creates the native window, without which
            // `windowHandle()` could be null below.
            winId();
            if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(info->nativeWindow)))
                windowHandle()->setParent(foreign);
        } else {
            setWindowFlag(Qt::Tool);
        }
    }
    endpoint_ = std::make_unique<Endpoint>(EndpointInfo{.title = objectName(), .parent = owner},
                                           [](const PeerMessage&) { return qint64{0}; });
    Publish();
}

QoDrawView::~QoDrawView()
{
    // The child canvas is deleted by the QWidget base, after `scene_` is already gone, so it must
    // let go of the scene here.
    canvas_->SetScene(nullptr);
}

void QoDrawView::Publish()
{
    // The info is replaced as a whole, so the parent is read back from the endpoint to keep it.
    endpoint_->SetInfo({.title = objectName(),
                        .parent = endpoint_->Info().parent,
                        .nativeWindow = NativeWindow(this),
                        .visible = isVisible(),
                        .enabled = isEnabled()});
}

bool QoDrawView::OpenDrawing(const QString& path)
{
    canvas_->SetScene(nullptr);
    scene_.reset();
    database_ = drafter::LoadDrawing(path).database;
    previous_.clear();
    // The former drawing is gone by now, so a failed load leaves an empty view. `path_` keeps its
    // old value, but saving is refused without a database.
    if (!database_)
        return false;
    path_ = path;
    scene_ = std::make_unique<drafter::Scene>(*database_);
    canvas_->SetScene(scene_.get());
    scene_->ZoomExtents();
    return true;
}

bool QoDrawView::SaveDrawing(const QString& path)
{
    const QString target = path.isEmpty() ? path_ : path;
    return database_ && !target.isEmpty() && drafter::SaveDrawing(*database_, target).isEmpty();
}

void QoDrawView::KeepCamera()
{
    // Needs a scene; the callers test for one first.
    previous_.push_back(scene_->Eye());
}

bool QoDrawView::ZoomByLetter(char letter)
{
    if (!scene_)
        return false;
    switch (letter) {
    case 'A':
    case 'E':
        KeepCamera();
        scene_->ZoomExtents();
        break;
    case 'I':
        KeepCamera();
        scene_->ZoomBy(kZoomStep);
        break;
    case 'O':
        KeepCamera();
        scene_->ZoomBy(1 / kZoomStep);
        break;
    case 'L':
    case 'P':
        if (previous_.empty())
            return false;
        scene_->SetEye(previous_.back());
        previous_.pop_back();
        break;
    default:
        return false;
    }
    canvas_->update();
    return true;
}

void QoDrawView::ZoomByScale(double scale)
{
    if (!scene_ || scale <= 0)
        return;
    KeepCamera();
    scene_->ZoomBy(scale);
    canvas_->update();
}

void QoDrawView::ZoomWindow(const UcPoint& corner, const UcPoint& opposite)
{
    if (!scene_)
        return;
    KeepCamera();
    scene_->ZoomWindow(corner, opposite);
    canvas_->update();
}

void QoDrawView::Regenerate()
{
    canvas_->update();
}

void QoDrawView::SetActive(bool active)
{
    setVisible(active);
    setEnabled(active);
    // Must follow both setters, since it publishes the state they leave.
    Publish();
}

void QoDrawView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    canvas_->setGeometry(rect());
}

} // namespace kestrane
