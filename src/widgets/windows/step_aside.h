/// Stepping aside for the drawing host: a window that stands over the drawing hides while the user picks
/// or looks in the host, and comes back afterwards. A modal dialog keeps its run meanwhile, where hiding
/// it the usual way would end it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kestrane {

/// Hides the window that holds `widget`; a modal dialog's run goes on, and the window no longer blocks
/// the program's other windows until it shows again.
void HideKeepingRun(QWidget& widget);
/// Shows that window again in front, modal as before.
void ShowAfterStepAside(QWidget& widget);

/// For as long as it lives, the window that holds `widget` stands aside; a null widget changes nothing,
/// nor does one whose window was hidden already. The window comes back only if it still exists.
class StepAside {
public:
    explicit StepAside(QWidget* widget);
    ~StepAside();

    StepAside(const StepAside&) = delete;
    StepAside& operator=(const StepAside&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace kestrane
