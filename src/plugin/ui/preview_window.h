/// A live picture of a drawing file over a control of a main-program dialog, from a database of its own
/// that the host's open drawings never see. The wheel zooms by 1.5 and 0.5; the middle button pans.
#pragma once

#include "platform/endpoint_token.h"

#include <QWidget>

#include <memory>

namespace drafter {
class Canvas;
class Database;
class Scene;
} // namespace drafter

namespace kestrane {

class CPreviewWnd : public QWidget {
public:
    /// The size of the control that it covers, where the dialog's own cannot be known.
    static constexpr QSize kDefaultSize{270, 180};

    explicit CPreviewWnd(QWidget* parent = nullptr);
    ~CPreviewWnd() override;

    /// Inside the dialog where the window system allows it; elsewhere it floats beside `host`.
    static std::unique_ptr<CPreviewWnd> Place(EndpointToken dialog, int controlId, QWidget* host);

    /// False, and an empty picture, when the file does not read.
    bool LoadDrawing(const QString& path);
    bool HasDrawing() const { return database_ != nullptr; }
    drafter::Canvas& View() const { return *canvas_; }
    const drafter::Scene* ShownScene() const { return scene_.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    drafter::Canvas* canvas_;
    std::unique_ptr<drafter::Database> database_;
    std::unique_ptr<drafter::Scene> scene_;
};

} // namespace kestrane
