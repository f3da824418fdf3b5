/// The dark window onto a scene, with wheel zoom and middle-button pan. It needs no editor.
#pragma once

#include "host/database/object_id.h"
#include "host/display/camera.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace drafter {

class Scene;

class Canvas : public QWidget {
public:
    struct WheelZoom {
        /// The magnification of one notch away from the user, and of one towards them.
        double away = 1.25;
        double towards = 0.8;
        /// Otherwise about the middle of the window.
        bool aboutCursor = true;
    };

    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    /// Null shows nothing. A scene must be taken away before it is destroyed.
    void SetScene(Scene* scene);
    [[nodiscard]] Scene* CurrentScene() const { return scene_; }
    void SetWheelZoom(const WheelZoom& zoom) { wheelZoom_ = zoom; }

protected:
    /// What changes with every move of the mouse, painted over the kept picture of the drawing.
    virtual void PaintOverlay(QPainter& /*painter*/) {}
    [[nodiscard]] bool IsPanning() const { return panFrom_.has_value(); }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitCameraToWindow();
    void Navigate(const Camera& camera);
    void RefreshPictures();
    /// Where the kept picture belongs under the present camera.
    [[nodiscard]] QRectF PicturePlace() const;

    Scene* scene_ = nullptr;
    WheelZoom wheelZoom_;
    std::optional<QPointF> panFrom_;
    QCursor cursorBeforePan_;

    QImage picture_;
    Camera pictureCamera_;
    std::uint64_t pictureRevision_ = 0;
    QImage markedPicture_;
    ObjectIds pictureMarks_;
    /// A drawing that is slow to paint is only stretched while the user zooms and pans.
    bool slow_ = false;
    QTimer settle_;
};

} // namespace drafter
