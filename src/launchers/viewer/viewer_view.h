/// One drawing shown without a host: a canvas over a database of its own, placed in a window of the
/// main program where the window system allows it, and beside it elsewhere.
#pragma once

#include "host/display/camera.h"
#include "platform/messenger.h"

#include <QWidget>

#include <memory>

namespace drafter {
class Canvas;
class Database;
class Scene;
} // namespace drafter

namespace kestrane {

class QoDrawView : public QWidget {
public:
    QoDrawView(EndpointToken owner, int controlId, QWidget* parent = nullptr);
    ~QoDrawView() override;

    /// What the main program moves and enables.
    EndpointToken Token() const { return endpoint_->Token(); }

    bool OpenDrawing(const QString& path);
    /// To the drawing's own file without a path. False when nothing could be written.
    bool SaveDrawing(const QString& path = {});
    bool HasDrawing() const { return database_ != nullptr; }
    const drafter::Scene* ShownScene() const { return scene_.get(); }

    /// By the letter of a zoom: A and E everything, I in, O out, L and P the view before, W a window.
    bool ZoomByLetter(char letter);
    void ZoomByScale(double scale);
    void ZoomWindow(const UcPoint& corner, const UcPoint& opposite);
    /// Paints the drawing anew.
    void Regenerate();

    /// Shown and enabled, or hidden and disabled.
    void SetActive(bool active);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Publish();
    void KeepCamera();

    int controlId_;
    drafter::Canvas* canvas_;
    std::unique_ptr<drafter::Database> database_;
    std::unique_ptr<drafter::Scene> scene_;
    QString path_;
    std::unique_ptr<Endpoint> endpoint_;
    std::vector<drafter::Camera> previous_;
};

} // namespace kestrane
