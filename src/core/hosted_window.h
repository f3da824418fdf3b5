/// A member window's talk with the user and the host: while the window stands over the host, in the host's
/// message boxes and command context; in a window of the program, in the program's own.
#pragma once

#include "geometry/point.h"
#include "platform/endpoint_token.h"
#include "platform/prompts.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kestrane {

class HostedWindow {
public:
    HostedWindow(QWidget* window, bool overCad) : window_(window), overCad_(overCad) {}

    bool IsOverCad() const { return overCad_; }
    Answer AskYesNoCancel(const QString& text) const;
    bool AskYesNo(const QString& text) const;
    void ShowWarning(const QString& text) const;
    void ShowError(const QString& text) const;
    /// Over the host: gives it the keyboard.
    void FocusCad() const;
    /// In the host's command context over the host; at once in a window of the program.
    void RunInHost(std::function<void()> step) const;
    /// Over the host: whether it still shows `view`, the drawing of the window's opening; `warn` tells the
    /// user when it does not (message 266).
    bool CheckSameDrawing(EndpointToken view, bool warn) const;
    /// After a save by Apply: over the host the drawing is linked to the floor again; in a window of the
    /// program `apply` gives way to `editInCad` and the model view is drawn again.
    void ShowApplied(QWidget* apply, QWidget* editInCad) const;
    /// Zooms the host to the box from `min` to `max` with a quarter of its size around it, or only gives it
    /// the keyboard when the two are the same point.
    void ZoomTo(const UcPoint& min, const UcPoint& max) const;

private:
    /// Over the host: the answer to the question asked in its message box; none when it could not ask.
    std::optional<Answer> AskInHost(const MessagePrompt& question) const;

    QWidget* window_;
    bool overCad_;
};

} // namespace kestrane
