/// The pane titled "QTV" at the side of the host's window, into which the main program puts its command
/// window. Where the window system cannot embed another program's window, that window floats beside
/// the host and the pane only stands for it.
#pragma once

#include "platform/messenger.h"

#include <QPointer>

#include <memory>

class QDockWidget;
class QWindow;

namespace kestrane {

class XCommandWnd;

/// What the main program's command window is called among the pane's children; a last "0" says that its
/// commands are disabled.
inline const QString kHostedWindowPattern = QStringLiteral("QTV_COMMAND*");

class XCommandBar {
public:
    explicit XCommandBar(XCommandWnd& window);
    ~XCommandBar();

    bool Exists() const { return endpoint_ != nullptr; }
    /// None before `Create`.
    EndpointToken Token() const { return endpoint_ ? endpoint_->Token() : EndpointToken::None; }
    /// Hidden at first; starts the window's cursor guard, handle flush and palette watch.
    void CreatePalette();

    void PlaceWindow(EndpointToken hosted);
    bool HasHostedWindow() const;
    void ClearHostedWindow();

    bool IsVisible() const;
    bool IsFloating() const;
    /// Shows or hides it, unless the main program's commands are disabled; showing tells the main program.
    void ShowPalette(bool show);
    void TogglePalette() { ShowPalette(!IsVisible()); }
    /// The pane alone, without telling anybody.
    void ShowPane(bool show);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Tells the hosted window whether it is docked.
    void NotifyDockState();

private:
    void Publish();
    void Embed(qint64 nativeWindow);
    /// Lays the hosted window over its container again: one shown by its program after it was taken into a
    /// pane that was already showing keeps the size its program gave it.
    void FitHostedWindow();

    XCommandWnd& window_;
    std::unique_ptr<Endpoint> endpoint_;
    QPointer<QDockWidget> dock_;
    QPointer<QWindow> hostedWindow_;
    EndpointToken hosted_ = EndpointToken::None;
    bool visible_ = false;
    bool enabled_ = true;
};

} // namespace kestrane
