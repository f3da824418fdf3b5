/// The host's windows, as far as a plug-in may use them.
#pragma once

#include <QString>

#include <optional>

class QDockWidget;
class QWidget;

namespace drafter {

class Frame {
public:
    virtual ~Frame() = default;

    virtual QWidget* Window() = 0;
    /// The canvas; null while no drawing is open.
    virtual QWidget* View() = 0;
    /// A hidden pane docked at the left, which may move to the right or float. Delete it to remove it.
    virtual QDockWidget* AddPalette(const QString& title) = 0;
    /// Puts `bar` into the strip above the drawing and shows it. Delete it to remove it.
    virtual void AddCommandBar(QWidget* bar) = 0;
    /// Brings the keyboard to the command line.
    virtual void TakeFocus() = 0;
    /// Drops a syllable that is being composed, so that the next keys start afresh.
    virtual void ResetInputMethod() = 0;
    /// Lets the user choose from the 256-colour table; none when cancelled.
    virtual std::optional<int> ChooseColor(int initialIndex) = 0;
    virtual void Alert(const QString& message) = 0;
};

} // namespace drafter
