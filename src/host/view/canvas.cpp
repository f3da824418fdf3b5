/*
 * Paints a scene from two kept images: the entities alone, and a copy with the marked ones on top.
 * Wheel and pan change the scene's camera through Navigate, and the next paint either redraws the
 * images or, for a slow drawing, moves and stretches the old ones until the settle timer runs out.
 * The scene holds a callback into this widget, so SetScene clears it before letting a scene go.
 */
#include "host/view/canvas.h"

#include "host/view/renderer.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>

namespace drafter {
namespace {

constexpr int kSlowPaintMs = 40;
constexpr int kSettleMs = 120;
constexpr double kWheelNotch = 120.0;

} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // Qt then leaves the background alone, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // Each Navigate restarts the timer, so it fires once, 120 ms after the last movement, and that
    // update redraws at the present camera.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

Canvas::~Canvas()
{
    SetScene(nullptr);
}

void Canvas::SetScene(Scene* scene)
{
    if (scene_ != nullptr) {
        scene_->Watch({});
    }
    scene_ = scene;
    // Another scene may have the same revision and camera as the last one; the null image forces a
    // redraw.
    picture_ = {};
    if (scene_ != nullptr) {
        scene_->Watch([this] { update(); });
        FitCameraToWindow();
    }
    update();
}

void Canvas::FitCameraToWindow()
{
    Camera camera = scene_->Eye();
    camera.SetScreenSize(size());
    scene_->SetEye(camera);
}

void Canvas::Navigate(const Camera& camera)
{
    // Started before the camera changes, so a paint that follows finds the timer active and keeps
    // the old picture.
    if (slow_) {
        settle_.start();
    }
    scene_->SetEye(camera);
}

void Canvas::RefreshPictures()
{
    const bool moved = !(pictureCamera_ == scene_->Eye());
    // A new revision redraws even during a movement; a moved camera alone waits for the timer.
    const bool stale =
        picture_.isNull() || pictureRevision_ != scene_->Revision() || (moved && !settle_.isActive());
    if (stale) {
        QElapsedTimer clock;
        clock.start();
        picture_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(devicePixelRatio());
        picture_.fill(kCanvasColor);
        QPainter painter(&picture_);
        Renderer(painter, *scene_).DrawEntities();
        pictureCamera_ = scene_->Eye();
        pictureRevision_ = scene_->Revision();
        slow_ = clock.elapsed() > kSlowPaintMs;
    }
    // Marks are added only to a picture made under the present camera. During a stretched movement
    // a change of marks waits for the redraw.
    if (stale || (!moved && pictureMarks_ != scene_->Marked())) {
        pictureMarks_ = scene_->Marked();
        // The copy shares its pixels until it is painted on, so picture_ stays free of marks and
        // can serve the next set.
        markedPicture_ = picture_;
        if (!pictureMarks_.empty()) {
            QPainter painter(&markedPicture_);
            Renderer(painter, *scene_).DrawMarked();
        }
    }
}

QRectF Canvas::PicturePlace() const
{
    const Camera& now = scene_->Eye();
    // PixelSize is drawing units per pixel. Going from 2 to 1 draws an 800 pixel wide picture 1600
    // wide. A centre moved 100 units right then shifts it 100 pixels left; y is negated because it
    // grows downwards on screen.
    const QPointF shift = (pictureCamera_.Center() - now.Center()) / now.PixelSize();
    QRectF place(QPointF(),
                 QSizeF(pictureCamera_.ScreenSize()) * (pictureCamera_.PixelSize() / now.PixelSize()));
    place.moveCenter(QRectF(rect()).center() + QPointF(shift.x(), -shift.y()));
    return place;
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kCanvasColor);
    if (scene_ == nullptr) {
        return;
    }
    RefreshPictures();
    painter.drawImage(PicturePlace(), markedPicture_);
    Renderer(painter, *scene_).DrawVectors(scene_->TempVectors());
    PaintOverlay(painter);
}

void Canvas::resizeEvent(QResizeEvent*)
{
    if (scene_ != nullptr) {
        FitCameraToWindow();
    }
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    if (scene_ == nullptr) {
        return;
    }
    // Fractions count: half a notch away zooms by 1.25^0.5, about 1.12, and two notches by 1.5625.
    // A purely sideways scroll gives exponent 0 and so factor 1.
    const double notches = event->angleDelta().y() / kWheelNotch;
    Camera camera = scene_->Eye();
    camera.ZoomAbout(wheelZoom_.aboutCursor ? event->position() : QRectF(rect()).center(),
                     std::pow(notches > 0 ? wheelZoom_.away : wheelZoom_.towards, std::abs(notches)));
    Navigate(camera);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    // A second press during a pan would otherwise save the closed hand as the cursor to restore.
    if (event->button() == Qt::MiddleButton && !panFrom_) {
        panFrom_ = event->position();
        cursorBeforePan_ = cursor();
        setCursor(Qt::ClosedHandCursor);
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (panFrom_ && scene_ != nullptr) {
        Camera camera = scene_->Eye();
        // exchange stores the new position and returns the previous one, so each event pans only
        // by the step since the last.
        camera.Pan(event->position() - *std::exchange(panFrom_, event->position()));
        Navigate(camera);
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && panFrom_) {
        panFrom_.reset();
        setCursor(cursorBeforePan_);
        update();
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && scene_ != nullptr) {
        scene_->ZoomExtents();
    }
}

} // namespace drafter
