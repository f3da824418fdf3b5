/// The program's two displays of long work: the progress display, a window with a range and a Cancel
/// button or the bar of the status bar, and the process window, which shows what is being done. Work on
/// the user-interface thread steps them between its steps, which keeps the windows alive.
#pragma once

#include "widgets/progress/progress_windows.h"
#include "widgets/progress/status_progress_bar.h"

#include <QPointer>

#include <memory>

namespace kestrane {

struct ProgressRequest {
    /// "Status" takes the status bar's bar; empty takes the default text.
    QString text;
    int range = 100;
    bool allowCancel = true;
    /// The range starts at 0, else at -1.
    bool zeroBased = true;
    ProgressPlacement placement = ProgressPlacement::ScreenCorner;
    QWidget* parent = nullptr;
};

class ProgressDisplays {
public:
    ProgressDisplays();
    ~ProgressDisplays();
    ProgressDisplays(const ProgressDisplays&) = delete;
    ProgressDisplays& operator=(const ProgressDisplays&) = delete;

    /// The text that takes the status bar's bar.
    static inline const QString kStatusText = QStringLiteral("Status");
    static inline const QString kDefaultText =
        QStringLiteral("Process operation is being performed.\nPlease wait a moment.");

    /// Opens the progress window, or takes the open one with a new text and range.
    void BeginProgress(const ProgressRequest& request);
    /// One step; false once the user cancelled.
    bool StepProgress();
    /// A negative value starts a new range of that many steps; others advance by it.
    bool SetProgressValue(int value);
    void EndProgress();

    /// Closes an open process window first.
    void OpenProcessWindow(const QString& title, const QString& line, QWidget* parent = nullptr);
    /// Shows the text as the second line, when there is one, and pumps. Nothing without a window.
    void UpdateProcessWindow(const QString& text = {});
    void CloseProcessWindow();
    KtProcessWnd* GetProcessWindow() const { return process_.get(); }

private:
    std::unique_ptr<KtProgressWnd> progress_;
    std::unique_ptr<KtStatusProgressBar> statusBar_;
    std::unique_ptr<KtProcessWnd> process_;
    int range_ = 0;
    int position_ = 0;
};

/// The program's displays.
ProgressDisplays& GetProgressDisplays();

} // namespace kestrane
