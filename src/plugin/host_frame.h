/// The host's main window and drawing view as other programs see them: endpoints that they find, dock into
/// and enable.
#pragma once

#include "platform/messenger.h"

#include <memory>

namespace drafter {
class Document;
class Editor;
} // namespace drafter

class QWidget;

namespace kestrane {

inline constexpr QStringView kHostFrameTitle = u"Drafter";
inline constexpr QStringView kDrawingViewTitle = u"Drawing";

class HostFrame {
public:
    explicit HostFrame(drafter::Editor& editor);
    ~HostFrame();

    EndpointToken Token() const { return frame_.Token(); }
    /// None while no drawing is open; each drawing's view has a token of its own, so that a window of the
    /// main program can tell that the user went to another drawing.
    EndpointToken ViewToken() const { return view_ ? view_->Token() : EndpointToken::None; }

    /// The host's own window; null when it runs without one.
    QWidget* Window() const;
    bool IsEnabled() const { return frame_.Info().enabled; }
    void SetEnabled(bool enabled);
    /// Raises the window and gives it the keyboard.
    void BringToFront();

    /// Keeps the view's endpoint in step with the open drawings.
    void Refresh();

private:
    EndpointInfo FrameInfo(bool enabled) const;

    drafter::Editor& editor_;
    Endpoint frame_;
    std::unique_ptr<Endpoint> view_;
    /// The drawing that `view_` stands for.
    const drafter::Document* viewDocument_ = nullptr;
};

/// The native window behind a widget, for docking; 0 where the window system has none to share.
qint64 ShareableWindow(QWidget* widget);

} // namespace kestrane
